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
</context>
</TS>
