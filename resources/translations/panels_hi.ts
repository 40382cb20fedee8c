<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>ऊँचाई</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>टेक्स्ट का रंग</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>कोई सबटाइटल नहीं</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>इस एपिसोड के लिए अभी कोई सबटाइटल नहीं है।</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>अनुवाद विफल रहा</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>इस एपिसोड का अनुवाद नहीं किया जा सकता।</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>अनुवाद के लिए कोई सबटाइटल नहीं है।</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>सबटाइटल फ़ाइल मौजूद नहीं है।</translation>
    </message>
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>सबटाइटल फ़ाइल का टेक्स्ट एन्कोडिंग पढ़ा नहीं जा सका</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>सबटाइटल फ़ाइल मौजूद नहीं है: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>सबटाइटल फ़ाइल बहुत बड़ी है: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>अमान्य सबटाइटल URL: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>सबटाइटल डाउनलोड अधूरा है: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>सबटाइटल डाउनलोड विफल रहा: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>सबटाइटल डाउनलोड से कोई डेटा नहीं मिला</translation>
    </message>
</context>
</TS>
