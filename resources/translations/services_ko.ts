<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>이어보기</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>%1, 보던 곳부터 이어서 보세요</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2을(를) 오프라인으로 볼 수 있습니다</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>%1화</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>로그인되어 있지 않습니다</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>서버가 잘못된 응답을 보냈습니다</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>스토어 페이지를 열 수 없습니다</translation>
    </message>
</context>
</TS>
