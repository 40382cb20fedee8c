<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Wiedergabetempo</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Bild-in-Bild ist gerade nicht verfügbar.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Andere Fassungen suchen</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Für dich empfohlen</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Aus derselben Reihe</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Ähnliche Serien</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>In anderen Sprachen</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
</TS>
