<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>आपके लिए</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>अमेरिकी</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>थाई</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>एनीमे</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>शॉर्ट ड्रामा</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>आज की पसंद</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>देखने को और भी</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>सभी देखें</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>कोई वीडियो नहीं मिला</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>ट्रेंडिंग खोजें</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>हाल की खोजें</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>कोई परिणाम नहीं मिला</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>खोज इतिहास साफ़ करें</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>सभी हाल की खोजें हटाएँ?</translation>
    </message>
</context>
</TS>
