<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Desativadas</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Este episódio ainda não tem legendas.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>A tradução falhou</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Não é possível traduzir este episódio.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Não há legendas a partir das quais traduzir.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>O ficheiro de legendas não existe.</translation>
    </message>
</context>
</TS>
