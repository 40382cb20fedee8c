<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>قيد التنزيل</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>تم التنزيل</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>لا توجد تنزيلات بعد</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>حذف التنزيلات</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>هل تريد حذف هذا التنزيل؟ ستُزال الملفات المنزّلة.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
            <numerusform>هل تريد حذف هذه التنزيلات (%n)؟ ستُزال الملفات المنزّلة.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقتان</numerusform>
            <numerusform>%n حلقات</numerusform>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقة</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>فشل التنزيل، اضغط لإعادة المحاولة</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>تعذّر العثور على الملف المنزّل. يُرجى تنزيله مرة أخرى.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>تم تحديد %n</numerusform>
            <numerusform>تم تحديد %n</numerusform>
            <numerusform>تم تحديد %n</numerusform>
            <numerusform>تم تحديد %n</numerusform>
            <numerusform>تم تحديد %n</numerusform>
            <numerusform>تم تحديد %n</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>تمت الإضافة إلى التنزيلات</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>تعذّرت إضافة التنزيلات. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>هذه الحلقات موجودة بالفعل في تنزيلاتك</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>لا توجد حلقات لتنزيلها في هذا المسلسل</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>لا توجد مفضلة بعد</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>هل تريد إزالة هذا المسلسل من المفضلة؟</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
            <numerusform>هل تريد إزالة هذه المسلسلات (%n) من المفضلة؟</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>مسح كل المفضلة</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>هل تريد إزالة كل المسلسلات من المفضلة؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>سجل المشاهدة</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>لا يوجد سجل مشاهدة بعد</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>تابع المشاهدة</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>حذف السجل</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>هل تريد حذف هذا العنصر من سجل المشاهدة؟</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
            <numerusform>هل تريد حذف هذه العناصر (%n) من سجل المشاهدة؟</numerusform>
        </translation>
    </message>
</context>
</TS>
