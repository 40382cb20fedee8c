<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>추천</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>한국</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>미국</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>일본</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>태국</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>애니</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>숏드라마</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>오늘의 추천</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>더 볼거리</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>전체 보기</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>동영상이 없습니다</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>인기 검색어</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>최근 검색어</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>검색 기록 지우기</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>최근 검색어를 모두 삭제할까요?</translation>
    </message>
</context>
</TS>
