// Relative times and day titles in the app's languages: English reads as it always has, the others in their own
// words and plural forms, and dates in the language's own order and month names.
#include "platform/core/DateFormatting.h"

#include "platform/core/Localization.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

class DateFormattingTest : public testing::Test {
protected:
    void TearDown() override { Localization::apply(QStringLiteral("en")); }
};

const QDateTime kNow(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc());
constexpr qint64 kDay = 86400;

} // namespace

TEST_F(DateFormattingTest, RelativeTimesInEveryUnitAndDirection) {
    struct Case {
        const char* language;
        qint64 secondsAgo; // negative: in the future
        const char* text;
    };
    const std::vector<Case> cases{
        {"en", 0, "now"},
        {"en", 5, "5 sec. ago"},
        {"en", -300, "in 5 min."},
        {"en", 72000, "20 hr. ago"},
        {"en", kDay, "1 day ago"},
        {"en", 3 * kDay, "3 days ago"},
        {"en", -2 * kDay, "in 2 days"},
        {"en", 8 * kDay, "1 wk. ago"},
        {"en", 40 * kDay, "1 mo. ago"},
        {"en", 400 * kDay, "1 yr. ago"},
        {"de-DE", 0, "jetzt"},
        {"de-DE", 72000, "vor 20 Std."},
        {"de-DE", kDay, "vor 1 Tag"},
        {"de-DE", 3 * kDay, "vor 3 Tagen"},
        {"de-DE", -3 * kDay, "in 3 Tagen"},
        {"ru-RU", 2 * kDay, "2 дня назад"},
        {"ru-RU", 5 * kDay, "5 дней назад"},
        {"ru-RU", 21 * 365 * kDay, "21 год назад"},
        {"ru-RU", -60, "через 1 мин."},
        {"pl-PL", 22 * 365 * kDay, "22 lata temu"},
        {"pl-PL", 12 * 365 * kDay, "12 lat temu"},
        {"ar-AR", 2 * kDay, "منذ 2 يومين"},
        {"ar-AR", 3 * kDay, "منذ 3 أيام"},
        {"ja-JP", 72000, "20時間前"},
        {"ja-JP", -72000, "20時間後"},
        {"zh-Hans", 3 * kDay, "3天前"},
        {"zh-Hans", -3 * kDay, "3天后"},
        {"zh-Hans", 0, "现在"},
        {"fr-FR", 2 * 7 * kDay, "il y a 2 sem."},
    };
    for (const auto& c : cases) {
        Localization::apply(QString::fromUtf8(c.language));
        EXPECT_EQ(DateFormatting::relativeShort(kNow.addSecs(-c.secondsAgo), kNow), QString::fromUtf8(c.text))
            << c.language << " " << c.secondsAgo;
    }
}

TEST_F(DateFormattingTest, DayTitlesSayTodayAndYesterdayAndOtherwiseTheDate) {
    struct Case {
        const char* language;
        QDate day;
        const char* text;
    };
    const QDate today = kNow.date();
    const std::vector<Case> cases{
        {"en", today, "Today"},
        {"en", today.addDays(-1), "Yesterday"},
        {"en", QDate(2026, 12, 14), "Dec 14, 2026"},
        {"de-DE", today, "Heute"},
        {"de-DE", today.addDays(-1), "Gestern"},
        {"de-DE", QDate(2026, 12, 14), "14. Dez. 2026"},
        {"ja-JP", today.addDays(-1), "昨日"},
        {"ja-JP", QDate(2026, 12, 14), "2026年12月14日"},
        {"zh-Hans", today, "今天"},
        {"zh-Hans", QDate(2026, 3, 4), "2026年3月4日"},
        {"ar-AR", today.addDays(-1), "أمس"},
        {"th-TH", QDate(2026, 12, 14), "14 ธ.ค. 2026"},
        {"tr-TR", QDate(2026, 12, 14), "14 Ara 2026"},
    };
    for (const auto& c : cases) {
        Localization::apply(QString::fromUtf8(c.language));
        EXPECT_EQ(DateFormatting::relativeDayTitle(c.day, today), QString::fromUtf8(c.text))
            << c.language << " " << c.day.toString(Qt::ISODate).toStdString();
    }
}

// Every app language names the month in its own words and leaves the weekday out.
TEST_F(DateFormattingTest, MediumDatesOfEveryLanguageLeaveOutTheWeekday) {
    const QDate day(2026, 12, 14); // a Monday
    for (const auto& language : Localization::availableLanguages()) {
        Localization::apply(language);
        const auto locale = Localization::locale();
        const auto text = DateFormatting::mediumDate(day, locale);
        SCOPED_TRACE(language.toStdString() + ": " + text.toStdString());
        EXPECT_FALSE(text.contains(locale.dayName(1, QLocale::LongFormat)));
        EXPECT_TRUE(text.contains(locale.toString(day, QStringLiteral("yyyy"))));
        EXPECT_FALSE(text.startsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(',')));
    }
}
