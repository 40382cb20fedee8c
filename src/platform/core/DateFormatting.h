#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace corvale {

// The date texts the platform's formatters give: a relative date-time in short units ("5 min. ago", "3 days ago")
// and a day title that says "Today" and "Yesterday" where they apply and the medium date elsewhere, in the words
// of the locale's language (English and Chinese; other languages read English). Any thread.
namespace DateFormatting {

[[nodiscard]] QString relativeShort(const QDateTime& date, const QDateTime& now, const QLocale& locale = QLocale());
[[nodiscard]] QString relativeDayTitle(const QDate& day, const QDate& today, const QLocale& locale = QLocale());

} // namespace DateFormatting
} // namespace corvale
