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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>자막 파일의 텍스트 인코딩을 읽을 수 없습니다</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>자막 파일이 없습니다: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>자막 파일이 너무 큽니다: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>잘못된 자막 URL: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>자막 다운로드가 완료되지 않았습니다: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>자막 다운로드 실패: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>자막 다운로드에서 데이터가 반환되지 않았습니다</translation>
    </message>
</context>
</TS>
