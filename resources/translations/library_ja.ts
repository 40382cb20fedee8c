<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>ダウンロードはまだありません</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>ダウンロードを削除</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>このダウンロードを削除しますか？ダウンロードしたファイルは消去されます。</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>この%n件のダウンロードを削除しますか？ダウンロードしたファイルは消去されます。</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>全%n話</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>失敗しました。タップして再試行</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>ダウンロードしたファイルが見つかりません。もう一度ダウンロードしてください。</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n件選択中</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>ダウンロードに追加しました</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>ダウンロードを追加できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>これらのエピソードはすでにダウンロードに入っています</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>この作品にはダウンロードできるエピソードがありません</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>お気に入りはまだありません</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>この作品をお気に入りから削除しますか？</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>この%n作品をお気に入りから削除しますか？</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>お気に入りをすべて消去</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>すべての作品をお気に入りから削除しますか？この操作は取り消せません。</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>視聴履歴</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>視聴履歴はまだありません</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>続きを見る</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>履歴を削除</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>この項目を視聴履歴から削除しますか？</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>この%n件を視聴履歴から削除しますか？</numerusform>
        </translation>
    </message>
</context>
</TS>
