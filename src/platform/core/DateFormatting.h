#pragma once

#include "platform/core/Localization.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace corvale {

// The date texts the platform's formatters give: a relative date-time in short units ("5 min. ago", "3 days ago",
// "in 2 hr.") and a day title that says "Today" and "Yesterday" where they apply and the medium date elsewhere.
// The words come from the applied language's tables, with its plural forms; the date from `locale`, in its own
// order and month names. Any thread.
namespace DateFormatting {

[[nodiscard]] QString relativeShort(const QDateTime& date, const QDateTime& now);
[[nodiscard]] QString relativeDayTitle(const QDate& day, const QDate& today,
                                       const QLocale& locale = Localization::locale());
// The locale's date with the month abbreviated and without the weekday ("Dec 14, 2026", "14. Dez. 2026",
// "2026年12月14日").
[[nodiscard]] QString mediumDate(const QDate& day, const QLocale& locale = Localization::locale());

} // namespace DateFormatting
} // namespace corvale
