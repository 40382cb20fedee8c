<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Завантажується</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Завантажень ще немає</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Видалення завантажень</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Видалити це завантаження? Завантажені файли буде стерто.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Видалити завантаження (%n)? Завантажені файли буде стерто.</numerusform>
            <numerusform>Видалити завантаження (%n)? Завантажені файли буде стерто.</numerusform>
            <numerusform>Видалити завантаження (%n)? Завантажені файли буде стерто.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n серія</numerusform>
            <numerusform>%n серії</numerusform>
            <numerusform>%n серій</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>У черзі</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Помилка, торкніться, щоб повторити</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Завантажений файл не знайдено. Завантажте його ще раз.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>Вибрано: %n</numerusform>
            <numerusform>Вибрано: %n</numerusform>
            <numerusform>Вибрано: %n</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Додано до завантажень</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Не вдалося додати завантаження. Спробуйте ще раз.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Ці серії вже є в завантаженнях</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>У цьому серіалі немає серій для завантаження</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>В обраному ще порожньо</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Прибрати цей серіал з обраного?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Прибрати серіали (%n) з обраного?</numerusform>
            <numerusform>Прибрати серіали (%n) з обраного?</numerusform>
            <numerusform>Прибрати серіали (%n) з обраного?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Очистити все обране</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Прибрати всі серіали з обраного? Цю дію не можна скасувати.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Прибрати з обраного</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Історія переглядів</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Історія переглядів порожня</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Видалення історії</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Видалити цей запис з історії переглядів?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Видалити записи (%n) з історії переглядів?</numerusform>
            <numerusform>Видалити записи (%n) з історії переглядів?</numerusform>
            <numerusform>Видалити записи (%n) з історії переглядів?</numerusform>
        </translation>
    </message>
</context>
</TS>
