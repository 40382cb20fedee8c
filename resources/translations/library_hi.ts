<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>डाउनलोड हो रहा है</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>डाउनलोड हो गया</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>अभी कोई डाउनलोड नहीं</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>डाउनलोड हटाएँ</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>यह डाउनलोड हटाएँ? डाउनलोड की गई फ़ाइलें हटा दी जाएँगी।</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>यह %n डाउनलोड हटाएँ? डाउनलोड की गई फ़ाइल हटा दी जाएगी।</numerusform>
            <numerusform>ये %n डाउनलोड हटाएँ? डाउनलोड की गई फ़ाइलें हटा दी जाएँगी।</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n एपिसोड</numerusform>
            <numerusform>%n एपिसोड</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>प्रतीक्षा में</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>रोका गया</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>डाउनलोड विफल, फिर से कोशिश के लिए टैप करें</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>डाउनलोड की गई फ़ाइल नहीं मिली। कृपया इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n चुना गया</numerusform>
            <numerusform>%n चुने गए</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>डाउनलोड में जोड़ा गया</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>डाउनलोड नहीं जोड़े जा सके। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>ये एपिसोड पहले से आपके डाउनलोड में हैं</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>इस शो में डाउनलोड करने के लिए कोई एपिसोड नहीं है</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>अभी कोई पसंदीदा नहीं</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>इस शो को पसंदीदा से हटाएँ?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>इन %n शो को पसंदीदा से हटाएँ?</numerusform>
            <numerusform>इन %n शो को पसंदीदा से हटाएँ?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>सभी पसंदीदा हटाएँ</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>सभी शो पसंदीदा से हटाएँ? इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>देखने का इतिहास</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>अभी देखने का कोई इतिहास नहीं</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>इतिहास हटाएँ</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>इस प्रविष्टि को देखने के इतिहास से हटाएँ?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>इस %n प्रविष्टि को देखने के इतिहास से हटाएँ?</numerusform>
            <numerusform>इन %n प्रविष्टियों को देखने के इतिहास से हटाएँ?</numerusform>
        </translation>
    </message>
</context>
</TS>
