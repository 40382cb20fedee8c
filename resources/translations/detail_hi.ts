<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n एपिसोड</numerusform>
            <numerusform>%n एपिसोड</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>अभी कोई विवरण नहीं</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>और देखें</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>डाउनलोड</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>लोड नहीं हो सका</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>इस शो की कोई मान्य आईडी नहीं है।</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>डाउनलोड की गई कॉपी नहीं चल सकी; ऑनलाइन चलाया जा रहा है</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (ऑफ़लाइन)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>शो की जानकारी नहीं मिल सकी।</translation>
    </message>
</context>
</TS>
