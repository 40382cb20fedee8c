<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>لون النص</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>لا توجد ترجمة</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>لا تتوفر ترجمة لهذه الحلقة بعد.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>فشلت الترجمة</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>لا يمكن ترجمة هذه الحلقة.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>لا توجد ترجمة يمكن الترجمة منها.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>ملف الترجمة غير موجود.</translation>
    </message>
</context>
</TS>
