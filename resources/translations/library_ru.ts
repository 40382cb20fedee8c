<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Загружается</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Загрузок пока нет</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Удаление загрузок</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Удалить эту загрузку? Загруженные файлы будут стёрты.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Удалить загрузки (%n)? Загруженные файлы будут стёрты.</numerusform>
            <numerusform>Удалить загрузки (%n)? Загруженные файлы будут стёрты.</numerusform>
            <numerusform>Удалить загрузки (%n)? Загруженные файлы будут стёрты.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n серия</numerusform>
            <numerusform>%n серии</numerusform>
            <numerusform>%n серий</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>В очереди</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Ошибка загрузки, нажмите для повтора</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Загруженный файл не найден. Скачайте его снова.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>Выбрано: %n</numerusform>
            <numerusform>Выбрано: %n</numerusform>
            <numerusform>Выбрано: %n</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Добавлено в загрузки</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Не удалось добавить загрузки. Повторите попытку.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Эти серии уже в загрузках</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>В этом сериале нет серий для загрузки</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>В избранном пока пусто</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Удалить этот сериал из избранного?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Удалить сериалы (%n) из избранного?</numerusform>
            <numerusform>Удалить сериалы (%n) из избранного?</numerusform>
            <numerusform>Удалить сериалы (%n) из избранного?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Очистить избранное</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Удалить все сериалы из избранного? Это действие нельзя отменить.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>История просмотра</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>История просмотра пуста</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Удаление истории</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Удалить эту запись из истории просмотра?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Удалить записи (%n) из истории просмотра?</numerusform>
            <numerusform>Удалить записи (%n) из истории просмотра?</numerusform>
            <numerusform>Удалить записи (%n) из истории просмотра?</numerusform>
        </translation>
    </message>
</context>
</TS>
