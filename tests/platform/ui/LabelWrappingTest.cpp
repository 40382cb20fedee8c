// Where a wrapping label breaks its lines, in the languages the app speaks: an over-long word divided by its
// language's rules with a hyphen, a word that fits never divided, and no lone character of Japanese on a last line.
#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

TEST(LabelWrappingTest, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        const char* language;
        const char* text;
        qreal width;
        QStringList lines; // as drawn; empty: only that they read well
    };
    const std::vector<Case> cases = {
        // A menu caption on its narrow tile: "Wiederga/betempo" before.
        {"de-DE", "Wiedergabetempo", 66, {QStringLiteral("Wiederga-"), QStringLiteral("betempo")}},
        {"tr-TR", "Çözünürlük", 60, {QStringLiteral("Çözünür-"), QStringLiteral("lük")}},
        {"es-ES", "Resolución", 66, {}},
        // A word that fits on a line of its own moves there whole.
        {"pl-PL", "Szybkość odtwarzania", 90, {QStringLiteral("Szybkość "), QStringLiteral("odtwarzania")}},
        // "ありませ" / "ん。" before: the last line takes one more character.
        {"ja-JP", "このエピソードにはまだ字幕がありません。", 80, {}},
        {"ja-JP", "このエピソードにはまだ字幕がありません。", 70, {}},
        {"ja-JP", "ダウンロード", 66, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text + " " + std::to_string(c.width));
        Localization::apply(QString::fromUtf8(c.language));
        Label label;
        label.setFont(Font::system(13, Font::Weight::medium));
        label.setNumberOfLines(0);
        label.setText(QString::fromUtf8(c.text));
        label.resize(int(c.width), int(std::ceil(label.sizeThatFits(c.width).height())));
        const QStringList lines = label.displayedLines();
        EXPECT_GE(lines.size(), 2);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        }
        EXPECT_EQ(test::brokenLines(&label).join(QLatin1Char('\n')).toStdString(), "") << lines.join('/').toStdString();
        for (const QString& line : lines)
            EXPECT_LE(QFontMetricsF(label.labelFont()).horizontalAdvance(line), c.width) << line.toStdString();
        EXPECT_EQ(std::ceil(Label::textHeight(label.text(), label.labelFont(), c.width)),
                  label.sizeThatFits(c.width).height())
            << "measured as drawn";
    }
    Localization::apply(QStringLiteral("en"));
}
