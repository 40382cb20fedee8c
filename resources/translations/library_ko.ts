<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>아직 다운로드한 항목이 없습니다</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>다운로드 삭제</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>이 다운로드를 삭제할까요? 다운로드한 파일이 제거됩니다.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>다운로드 %n개를 삭제할까요? 다운로드한 파일이 제거됩니다.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>총 %n화</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>다운로드 실패, 탭하여 다시 시도</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>다운로드한 파일을 찾을 수 없습니다. 다시 다운로드하세요.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n개 선택됨</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>다운로드에 추가했습니다</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>다운로드를 추가하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>이미 다운로드에 있는 에피소드입니다</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>이 작품에는 다운로드할 에피소드가 없습니다</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>아직 찜한 작품이 없습니다</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>이 작품을 찜 목록에서 삭제할까요?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>작품 %n개를 찜 목록에서 삭제할까요?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>찜 목록 모두 지우기</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>찜 목록의 모든 작품을 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>찜 해제</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>시청 기록</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>아직 시청 기록이 없습니다</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>이어보기</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>기록 삭제</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>이 항목을 시청 기록에서 삭제할까요?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>항목 %n개를 시청 기록에서 삭제할까요?</numerusform>
        </translation>
    </message>
</context>
</TS>
