<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Imagem na imagem</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>A imagem na imagem não está disponível agora.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Procurar outras versões</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Removido dos favoritos</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Recomendado para si</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Da mesma série</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Séries semelhantes</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Noutros idiomas</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Sinopse</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
</TS>
