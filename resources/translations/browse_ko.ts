<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>영화</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>TV 시리즈</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>숏드라마</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>더보기</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>알 수 없는 제목</translation>
    </message>
</context>
</TS>
