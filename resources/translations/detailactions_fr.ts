<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Image dans l'image</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Signaler</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>L'image dans l'image n'est pas disponible pour le moment.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Chercher d'autres versions</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Recommandé pour vous</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>De la même série</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Séries similaires</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Dans d'autres langues</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Résumé</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
</TS>
