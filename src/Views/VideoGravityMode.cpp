/*
 * Maps each picture mode to its stored text, its title key and the player's gravity, and finds the
 * mode again from the stored text.
 */
#include "Views/VideoGravityMode.h"

#include "platform/core/Localization.h"

namespace corvale {

// Compares with each mode's own rawValue(), so reading and writing cannot drift apart. The match
// is exact and case-sensitive: "aspectfill" gives no mode.
std::optional<VideoGravityMode> VideoGravityMode::fromRawValue(const QString& rawValue) {
    for (const auto mode : allCases()) {
        if (mode.rawValue() == rawValue) {
            return mode;
        }
    }
    return std::nullopt;
}

QList<VideoGravityMode> VideoGravityMode::allCases() {
    return {aspectFit, aspectFill, resize};
}

QString VideoGravityMode::rawValue() const {
    switch (value_) {
    case aspectFit:
        return QStringLiteral("aspect");
    case aspectFill:
        return QStringLiteral("aspectFill");
    case resize:
        return QStringLiteral("resize");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new mode lacks its case.
    return {};
}

const char* VideoGravityMode::titleKey() const {
    switch (value_) {
    case aspectFit:
        return "videoGravityAspect";
    case aspectFill:
        return "videoGravityAspectFill";
    case resize:
        return "videoGravityResize";
    }
    return "";
}

QString VideoGravityMode::title() const {
    return Localization::text(titleKey());
}

VideoGravity VideoGravityMode::layerGravity() const {
    switch (value_) {
    case aspectFit:
        return VideoGravity::resizeAspect;
    case aspectFill:
        return VideoGravity::resizeAspectFill;
    case resize:
        return VideoGravity::resize;
    }
    return VideoGravity::resizeAspect;
}

} // namespace corvale
