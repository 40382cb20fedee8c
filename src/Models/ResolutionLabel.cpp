/*
 * Two fixed mappings share 540p with code 3 as their fallback, so codes 2 to 5 survive a round
 * trip while code 7 becomes "540p" and then 3.
 */
#include "Models/ResolutionLabel.h"

namespace corvale::ResolutionLabel {

QString label(int code) {
    switch (code) {
    case 2:
        return QStringLiteral("360p");
    case 4:
        return QStringLiteral("720p");
    case 5:
        return QStringLiteral("1080p");
    default:
        return QStringLiteral("540p");
    }
}

int code(const QString& label) {
    const QString lower = label.toLower();
    if (lower == QLatin1String("360p"))
        return 2;
    if (lower == QLatin1String("720p"))
        return 4;
    if (lower == QLatin1String("1080p"))
        return 5;
    return 3;
}

} // namespace corvale::ResolutionLabel
