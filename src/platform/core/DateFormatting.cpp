#include "platform/core/DateFormatting.h"

#include <QRegularExpression>

#include <limits>

namespace corvale::DateFormatting {

namespace {

struct RelativeUnit {
    qint64 seconds;
    const char* ago;
    const char* ahead;
};

// Largest first: a span is told in the largest unit it fills at least once.
const RelativeUnit kRelativeUnits[] = {
    {365 * 86400, "dateYearsAgo", "dateInYears"}, {30 * 86400, "dateMonthsAgo", "dateInMonths"},
    {7 * 86400, "dateWeeksAgo", "dateInWeeks"},   {86400, "dateDaysAgo", "dateInDays"},
    {3600, "dateHoursAgo", "dateInHours"},        {60, "dateMinutesAgo", "dateInMinutes"},
    {1, "dateSecondsAgo", "dateInSeconds"},
};

} // namespace

QString relativeShort(const QDateTime& date, const QDateTime& now) {
    const qint64 seconds = date.secsTo(now);
    const bool future = seconds < 0;
    const qint64 span = qAbs(seconds);
    if (span == 0)
        return Localization::text("dateNow");
    for (const auto& unit : kRelativeUnits) {
        if (span < unit.seconds)
            continue;
        const qint64 count = qMin<qint64>(span / unit.seconds, std::numeric_limits<int>::max());
        return Localization::text(future ? unit.ahead : unit.ago, int(count));
    }
    return {};
}

QString relativeDayTitle(const QDate& day, const QDate& today, const QLocale& locale) {
    const qint64 difference = day.daysTo(today);
    if (difference == 0)
        return Localization::text("dateToday");
    if (difference == 1)
        return Localization::text("dateYesterday");
    return mediumDate(day, locale);
}

QString mediumDate(const QDate& day, const QLocale& locale) {
    // The locale's long date names the weekday and spells the month out; the medium date has neither, whichever
    // side of the date the weekday stands on ("dddd, MMMM d, yyyy", "d MMMM yyyy dddd", "yyyy年M月d日dddd"), with
    // the word that ties it to the date in Thai ("ddddที่ d MMMM yyyy").
    static const QRegularExpression weekday(QString::fromUtf8("\\s*[,،]?\\s*dddd(?:ที่)?\\s*[,،]?\\s*"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(weekday, QString());
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(day, format.trimmed());
}

} // namespace corvale::DateFormatting
