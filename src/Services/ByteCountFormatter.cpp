/*
 * Scales a byte count by powers of 1000 and writes it in the default locale's number format;
 * negative counts show as zero.
 */
#include "Services/ByteCountFormatter.h"

#include <QLocale>

#include <cmath>

namespace corvale::ByteCountFormatter {

QString fileSize(qint64 bytes) {
    const double value = double(qMax<qint64>(0, bytes));
    const QLocale locale;
    if (value < 999500) // below what rounds to 1000 KB
        return QStringLiteral("%1 KB").arg(locale.toString(qint64(std::llround(value / 1000))));
    // At one decimal 999,950,000 bytes would round to 1000.0 MB, so from there on the size reads
    // 1.00 GB.
    if (value < 999950000)
        return QStringLiteral("%1 MB").arg(locale.toString(value / 1e6, 'f', 1));
    return QStringLiteral("%1 GB").arg(locale.toString(value / 1e9, 'f', 2));
}

} // namespace corvale::ByteCountFormatter
