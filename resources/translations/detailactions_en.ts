<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Picture in picture</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Picture in picture is not available right now.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Search other versions</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Added to favorites</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Removed from favorites</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Recommended for you</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>From the same series</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Similar shows</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Other language versions</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
</TS>
