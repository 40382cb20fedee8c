<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>PIP 모드</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>지금은 PIP 모드를 사용할 수 없습니다.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>다른 버전 찾기</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>즐겨찾기에 추가했습니다</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>즐겨찾기에서 삭제했습니다</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>오름차순</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>내림차순</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>추천 작품</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>같은 시리즈</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>비슷한 작품</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>다른 언어 버전</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>줄거리</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>더보기</translation>
    </message>
</context>
</TS>
