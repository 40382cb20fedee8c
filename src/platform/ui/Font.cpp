#include "platform/ui/Font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFuture>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <fontconfig/fontconfig.h>

#include <array>
#include <utility>

namespace corvale::Font {

namespace {

// The sizes and weights the app's screens set their text in.
constexpr std::array<std::pair<int, Weight>, 30> warmFonts = {{
    {12, Weight::regular},  {13, Weight::regular},  {14, Weight::regular},  {15, Weight::regular},
    {16, Weight::regular},  {17, Weight::regular},  {10, Weight::medium},   {11, Weight::medium},
    {12, Weight::medium},   {13, Weight::medium},   {14, Weight::medium},   {15, Weight::medium},
    {16, Weight::medium},   {12, Weight::semibold}, {13, Weight::semibold}, {14, Weight::semibold},
    {15, Weight::semibold}, {16, Weight::semibold}, {17, Weight::semibold}, {18, Weight::semibold},
    {11, Weight::bold},     {12, Weight::bold},     {13, Weight::bold},     {14, Weight::bold},
    {16, Weight::bold},     {18, Weight::bold},     {20, Weight::bold},     {22, Weight::bold},
    {24, Weight::bold},     {28, Weight::bold},
}};

std::size_t fontsWarmed = 0;

QFuture<void>& fontConfiguration() {
    static QFuture<void> future;
    return future;
}

constexpr std::size_t warmFontCount = warmFonts.size() + 1;

void warmNextFont() {
    // The players' running time last, in its fixed-width font.
    const QFont font = fontsWarmed < warmFonts.size()
                           ? system(warmFonts[fontsWarmed].first, warmFonts[fontsWarmed].second)
                           : monospaced(12);
    // Latin, digits and a Chinese and Japanese title: the main face and both fallbacks a title can need.
    (void)QFontMetricsF(font).horizontalAdvance(QStringLiteral("Corvale 0123 短剧 ドラマ"));
    if (++fontsWarmed < warmFontCount) {
        QTimer::singleShot(0, QCoreApplication::instance(), warmNextFont);
    }
}

// The system's and the viewer's font configuration, but without the faces the app never sets text in: the narrow
// widths and the weights outside regular to bold. The Noto families installed with the CJK and emoji fonts come to
// about 1,970 faces, two thirds of them such; Qt reads every face listed into its font database before the first
// text (three times the time for all of them), and picks among the rest the same faces for every weight the screens
// ask for and every script's fallback.
constexpr char textFacesOnly[] = R"(<fontconfig><selectfont><rejectfont>
<pattern><patelt name="width"><const>extracondensed</const></patelt></pattern>
<pattern><patelt name="width"><const>condensed</const></patelt></pattern>
<pattern><patelt name="width"><const>semicondensed</const></patelt></pattern>
<pattern><patelt name="weight"><const>thin</const></patelt></pattern>
<pattern><patelt name="weight"><const>extralight</const></patelt></pattern>
<pattern><patelt name="weight"><const>light</const></patelt></pattern>
<pattern><patelt name="weight"><const>extrabold</const></patelt></pattern>
<pattern><patelt name="weight"><const>black</const></patelt></pattern>
</rejectfont></selectfont></fontconfig>)";

} // namespace

bool useTextFacesOnly() {
    FcConfig* configuration = FcInitLoadConfig();
    if (!configuration) {
        return false;
    }
    // Added to the configuration before its fonts are listed, so that the list is built once.
    const bool narrowed =
        FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(textFacesOnly), FcTrue);
    const bool built = FcConfigBuildFonts(configuration) && FcConfigSetCurrent(configuration);
    FcConfigDestroy(configuration);
    return narrowed && built;
}

QFont system(qreal pointSize, Weight weight) {
    QFont font(QStringLiteral("Noto Sans"));
    // Emoji come last and by name: left to the system's fallback they are drawn from a font of black outlines.
    font.setFamilies(QStringList() << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans CJK SC")
                                   << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(qMax(1, qRound(pointSize)));
    switch (weight) {
    case Weight::regular:
        font.setWeight(QFont::Normal);
        break;
    case Weight::medium:
        font.setWeight(QFont::Medium);
        break;
    case Weight::semibold:
        font.setWeight(QFont::DemiBold);
        break;
    case Weight::bold:
        font.setWeight(QFont::Bold);
        break;
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont forText(const QFont& font, const QString& text) {
    static const std::array<std::pair<QChar::Script, const char*>, 10> shapedScripts = {{
        {QChar::Script_Devanagari, "Noto Sans Devanagari"},
        {QChar::Script_Bengali, "Noto Sans Bengali"},
        {QChar::Script_Gurmukhi, "Noto Sans Gurmukhi"},
        {QChar::Script_Gujarati, "Noto Sans Gujarati"},
        {QChar::Script_Oriya, "Noto Sans Oriya"},
        {QChar::Script_Tamil, "Noto Sans Tamil"},
        {QChar::Script_Telugu, "Noto Sans Telugu"},
        {QChar::Script_Kannada, "Noto Sans Kannada"},
        {QChar::Script_Malayalam, "Noto Sans Malayalam"},
        {QChar::Script_Sinhala, "Noto Sans Sinhala"},
    }};
    for (const QChar c : text) {
        // The Indic blocks and their extensions all lie in the basic plane, from U+0900 on.
        if (c.unicode() < 0x0900) {
            continue;
        }
        const QChar::Script script = c.script();
        for (const auto& [shaped, family] : shapedScripts) {
            if (script != shaped) {
                continue;
            }
            QStringList families = font.families();
            const QString face = QString::fromLatin1(family);
            families.removeAll(face);
            families.prepend(face);
            QFont result = font;
            result.setFamilies(families);
            return result;
        }
    }
    return font;
}

QFont monospaced(qreal pointSize) {
    QFont font = system(pointSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

void warmUp() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    QTimer::singleShot(0, QCoreApplication::instance(), warmNextFont);
}

void readFontConfiguration() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    fontConfiguration() = QtConcurrent::run([] { useTextFacesOnly(); });
}

void prepareDatabase() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    QThreadPool::globalInstance()->start([configuration = fontConfiguration()]() mutable {
        // After fontconfig's own start, not beside it: two threads starting it at once would both read it all.
        configuration.waitForFinished();
        // The font list, read under Qt's font database lock: the GUI thread's first font waits there for what is
        // left of it. Only the list: a font set in here would be kept for this thread alone, and would keep the GUI
        // thread waiting for the lock longer.
        (void)QFontDatabase::families();
    });
}

bool isWarm() {
    return fontsWarmed == warmFontCount;
}

} // namespace corvale::Font
