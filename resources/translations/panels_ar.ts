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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>تعذّرت قراءة ترميز نص ملف الترجمة</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>ملف الترجمة غير موجود: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>ملف الترجمة كبير جدًا: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>عنوان URL للترجمة غير صالح: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>تنزيل الترجمة غير مكتمل: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>فشل تنزيل الترجمة: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>لم يُرجع تنزيل الترجمة أي بيانات</translation>
    </message>
</context>
</TS>
