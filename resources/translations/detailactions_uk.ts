<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Швидкість</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Картинка в картинці</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Увага</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Режим «картинка в картинці» зараз недоступний.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Шукати інші версії</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Додано до обраного</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Видалено з обраного</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>За порядком</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>У зворотному порядку</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Рекомендуємо вам</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>З тієї ж серії</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Схожі серіали</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Іншими мовами</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Ще</translation>
    </message>
</context>
</TS>
