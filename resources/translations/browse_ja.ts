<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>映画</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>ドラマ</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>ショートドラマ</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>もっと見る</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>不明なタイトル</translation>
    </message>
</context>
</TS>
