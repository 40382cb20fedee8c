#include "Views/Base/ResolutionUtil.h"

#include "Services/ConfigService.h"

namespace corvale::ResolutionUtil {

int resolutionCode(const QString& label) {
    const QString lower = label.toLower();
    if (lower == QLatin1String("360p")) {
        return 2;
    }
    if (lower == QLatin1String("540p")) {
        return 3;
    }
    if (lower == QLatin1String("720p")) {
        return 4;
    }
    if (lower == QLatin1String("1080p")) {
        return 5;
    }
    return 3;
}

QString buttonTitle(int code, int defaultResolution) {
    if (code == defaultResolution) {
        return qtTrId("resolutionButtonText");
    }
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

QString buttonTitle(int code) {
    return buttonTitle(code, ConfigService::shared().defaultResolution());
}

} // namespace corvale::ResolutionUtil
