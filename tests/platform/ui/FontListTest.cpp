#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace corvale;

namespace {

// The faces a line of each script comes out in, for every weight the screens set text in.
QStringList facesOfTheScreensText() {
    static const char* const samples[] = {
        "Today Korean 0123", "短剧 ドラマ", "드라마", "مسلسل قصير", "नाटक", "ละคร", "Драма", "Ñandú 😀",
    };
    QStringList faces;
    for (const Font::Weight weight :
         {Font::Weight::regular, Font::Weight::medium, Font::Weight::semibold, Font::Weight::bold}) {
        for (const char* sample : samples) {
            const QString text = QString::fromUtf8(sample);
            QTextLayout layout(text, Font::forText(Font::system(15, weight), text));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList line;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont font = run.rawFont();
                line << font.familyName() + QLatin1Char('/') + font.styleName();
            }
            // Runs come in no fixed order.
            line.sort();
            faces << QString::number(int(weight)) + QLatin1Char(' ') + text + QStringLiteral(": ") +
                         line.join(QLatin1Char(','));
        }
    }
    return faces;
}

// Qt reads fontconfig's list again at the next font once an application font goes (any face will do).
void rereadFontList() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    ASSERT_TRUE(match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch);
    const int handle = QFontDatabase::addApplicationFont(QString::fromUtf8(reinterpret_cast<const char*>(file)));
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(handle));
}

int narrowOrExtremeStyles() {
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Noto Sans"));
    return int(std::count_if(styles.begin(), styles.end(), [](const QString& style) {
        return style.contains(QLatin1String("Condensed")) || style.contains(QLatin1String("Thin")) ||
               style.contains(QLatin1String("Light")) || style.contains(QLatin1String("Black"));
    }));
}

} // namespace

// The font list the app has Qt read leaves out the faces no screen sets text in, and the screens' text comes out in
// the same faces as with the whole list, in every weight and script.
TEST(FontListTest, TheScreensTextComesOutInTheSameFacesFromTheShorterList) {
    const QStringList whole = facesOfTheScreensText();
    ASSERT_GT(narrowOrExtremeStyles(), 0) << "the machine has no narrow Noto faces: nothing to leave out";
    FcConfig* system = FcConfigReference(nullptr);

    ASSERT_TRUE(Font::useTextFacesOnly());
    ASSERT_NO_FATAL_FAILURE(rereadFontList());
    EXPECT_EQ(narrowOrExtremeStyles(), 0) << "Qt read faces no screen sets text in";
    const QStringList shorter = facesOfTheScreensText();
    EXPECT_EQ(shorter, whole);

    // The other cases of this process keep the system's list.
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    rereadFontList();
}
