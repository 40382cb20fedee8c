<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>library</name>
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
    <message id="downloadDeleteGroupMessage">
        <source>Delete these %1 downloads? The downloaded files will be removed.</source>
        <translation>Видалити завантаження (%1)? Завантажені файли буде стерто.</translation>
    </message>
    <message id="videoDetailEpisodeCount">
        <source>%1 episodes</source>
        <translation>Серій: %1</translation>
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
    <message id="downloadSelectedCount">
        <source>%1 selected</source>
        <translation>Вибрано: %1</translation>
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
    <message id="favoritesDeleteMultipleMessage">
        <source>Remove these %1 shows from your favorites?</source>
        <translation>Прибрати серіали (%1) з обраного?</translation>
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
    <message id="historyDeleteMultipleMessage">
        <source>Delete these %1 entries from your watch history?</source>
        <translation>Видалити записи (%1) з історії переглядів?</translation>
    </message>
</context>
</TS>
