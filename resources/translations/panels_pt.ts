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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>Não foi possível ler a codificação do arquivo de legendas</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>O arquivo de legendas não existe: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>O arquivo de legendas é grande demais: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>URL de legendas inválido: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>O download das legendas está incompleto: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>Falha no download das legendas: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>O download das legendas não retornou dados</translation>
    </message>
</context>
</TS>
