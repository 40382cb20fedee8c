<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Let op</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Beeld-in-beeld is nu niet beschikbaar.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Andere versies zoeken</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Toegevoegd aan favorieten</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Verwijderd uit favorieten</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Aanbevolen voor jou</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Uit dezelfde reeks</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Vergelijkbare series</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>In andere talen</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
</TS>
