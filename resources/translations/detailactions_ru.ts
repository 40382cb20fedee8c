<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Внимание</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Режим «картинка в картинке» сейчас недоступен.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Искать другие версии</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Добавлено в избранное</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Удалено из избранного</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>По порядку</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>В обратном порядке</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Рекомендуем вам</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Из той же серии</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Похожие сериалы</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>На других языках</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
</TS>
