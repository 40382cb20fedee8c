<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Cet épisode n’a pas encore de sous-titres.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Échec de la traduction</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Impossible de traduire cet épisode.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Aucun sous-titre à traduire.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Le fichier de sous-titres est introuvable.</translation>
    </message>
</context>
</TS>
