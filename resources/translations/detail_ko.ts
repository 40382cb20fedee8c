<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>총 %n화</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>아직 소개가 없습니다</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>더보기</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>에피소드</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>찜하기</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>불러오기 실패</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>이 작품에는 유효한 ID가 없습니다.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>화질</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>다운로드한 영상을 재생할 수 없어 온라인으로 재생합니다</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (오프라인)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>작품 정보를 가져올 수 없습니다.</translation>
    </message>
</context>
</TS>
