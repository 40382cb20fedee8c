<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>我的下载</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>已完成</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>暂无下载内容</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>删除下载</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>确定删除该下载吗？已下载的文件将被移除。</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>确定删除这 %n 项下载吗？已下载的文件将被移除。</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>共%n集</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>下载失败，点击重试</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>未找到下载文件，请重新下载。</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选 %n 集</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>开始下载</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>已加入下载列表</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>添加下载失败，请重试</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>所选剧集已在下载列表中</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>该剧暂无可下载的剧集</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>暂无收藏</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>确定取消收藏该剧吗？</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>确定取消收藏这 %n 部剧吗？</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>清空全部</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>清空收藏</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>确定清空全部收藏吗？此操作无法撤销。</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>取消收藏</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>观看历史</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>暂无观看历史</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>继续观看</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>删除历史</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>确定删除这条观看记录吗？</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>确定删除这 %n 条观看记录吗？</numerusform>
        </translation>
    </message>
</context>
</TS>
