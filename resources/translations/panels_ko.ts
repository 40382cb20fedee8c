<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>글자 크기</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>글자 색</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>싱크</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>자막 없음</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>이 에피소드에는 아직 자막이 없습니다.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>번역 실패</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>이 에피소드는 번역할 수 없습니다.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>번역할 원본 자막이 없습니다.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>자막 파일이 없습니다.</translation>
    </message>
</context>
</TS>
