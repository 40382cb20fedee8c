<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>चलाने की गति</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>पिक्चर-इन-पिक्चर</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>प्रतिक्रिया</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>सूचना</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>पिक्चर-इन-पिक्चर अभी उपलब्ध नहीं है।</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>दूसरे संस्करण खोजें</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>पसंदीदा में जोड़ा गया</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>पसंदीदा से हटाया गया</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>पहले से आख़िर तक</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>आख़िर से पहले तक</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>आपके लिए सुझाए गए</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>इसी सीरीज़ से</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>मिलते-जुलते शो</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>दूसरी भाषाओं में</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>और</translation>
    </message>
</context>
</TS>
