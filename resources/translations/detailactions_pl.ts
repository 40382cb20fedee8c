<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Informacja</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Obraz w obrazie jest teraz niedostępny.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Szukaj innych wersji</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Dodano do ulubionych</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Polecane dla ciebie</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Z tej samej serii</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Podobne seriale</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>W innych językach</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
</TS>
