#include "platform/core/DateFormatting.h"

namespace corvale::DateFormatting {

namespace {

bool isChinese(const QLocale& locale) {
    return locale.language() == QLocale::Chinese;
}

} // namespace

QString relativeShort(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    const qint64 seconds = date.secsTo(now);
    const bool future = seconds < 0;
    const qint64 s = qAbs(seconds);
    struct Unit {
        qint64 seconds;
        const char* english;
        const char* chinese;
    };
    static const Unit units[] = {
        {365 * 86400, "%1 yr.", "%1年"}, {30 * 86400, "%1 mo.", "%1个月"}, {7 * 86400, "%1 wk.", "%1周"},
        {86400, "%1 day", "%1天"},       {3600, "%1 hr.", "%1小时"},       {60, "%1 min.", "%1分钟"},
        {1, "%1 sec.", "%1秒"},
    };
    if (s == 0)
        return isChinese(locale) ? QStringLiteral("现在") : QStringLiteral("now");
    for (const auto& unit : units) {
        if (s < unit.seconds)
            continue;
        const qint64 count = s / unit.seconds;
        if (isChinese(locale))
            return QString::fromUtf8(unit.chinese).arg(count) + (future ? QStringLiteral("后") : QStringLiteral("前"));
        QString amount = QString::fromUtf8(unit.english).arg(count);
        if (unit.seconds == 86400 && count != 1)
            amount += QLatin1Char('s');
        return future ? QStringLiteral("in ") + amount : amount + QStringLiteral(" ago");
    }
    return {};
}

QString relativeDayTitle(const QDate& day, const QDate& today, const QLocale& locale) {
    const qint64 difference = day.daysTo(today);
    if (difference == 0)
        return isChinese(locale) ? QStringLiteral("今天") : QStringLiteral("Today");
    if (difference == 1)
        return isChinese(locale) ? QStringLiteral("昨天") : QStringLiteral("Yesterday");
    if (isChinese(locale))
        return locale.toString(day, QStringLiteral("yyyy年M月d日"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d, yyyy"));
}

} // namespace corvale::DateFormatting
