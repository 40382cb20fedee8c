<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Este episodio aún no tiene subtítulos.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Error en la traducción</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Este episodio no se puede traducir.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>No hay subtítulos desde los que traducir.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Falta el archivo de subtítulos.</translation>
    </message>
</context>
</TS>
