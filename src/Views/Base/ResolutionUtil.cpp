#include "Views/Base/ResolutionUtil.h"

#include "Models/ResolutionLabel.h"
#include "Services/ConfigService.h"

namespace corvale::ResolutionUtil {

int resolutionCode(const QString& label) {
    return ResolutionLabel::code(label);
}

QString buttonTitle(int code, int defaultResolution) {
    if (code == defaultResolution) {
        return qtTrId("resolutionButtonText");
    }
    return ResolutionLabel::label(code);
}

QString buttonTitle(int code) {
    return buttonTitle(code, ConfigService::shared().defaultResolution());
}

} // namespace corvale::ResolutionUtil
