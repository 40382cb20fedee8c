<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>क्रम</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>टीवी सीरीज़</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>एनीमे</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>शॉर्ट ड्रामा</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>और</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>अज्ञात शीर्षक</translation>
    </message>
</context>
</TS>
