<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Velocità</translation>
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
        <translation>Avviso</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Picture in picture non è disponibile ora.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Cerca altre versioni</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Aggiunto ai preferiti</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Rimosso dai preferiti</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Consigliati per te</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Della stessa serie</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Serie simili</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>In altre lingue</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Trama</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
</TS>
