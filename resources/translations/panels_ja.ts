<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>文字サイズ</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>文字色</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>タイミング</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>字幕はありません</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>このエピソードにはまだ字幕がありません。</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>翻訳に失敗しました</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>このエピソードは翻訳できません。</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>翻訳元の字幕がありません。</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>字幕ファイルが見つかりません。</translation>
    </message>
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>字幕ファイルの文字コードを読み取れませんでした</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>字幕ファイルが存在しません: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>字幕ファイルが大きすぎます: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>無効な字幕 URL: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>字幕のダウンロードが不完全です: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>字幕のダウンロードに失敗しました: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>字幕のダウンロードでデータが返されませんでした</translation>
    </message>
</context>
</TS>
