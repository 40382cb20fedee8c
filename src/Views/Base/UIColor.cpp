#include "Views/Base/UIColor.h"

#include "platform/ui/Appearance.h"

namespace corvale::UIColor {

namespace {
using C = DynamicColor;
}

const DynamicColor& appPrimary();

namespace {
// The app's primary colour is the window's accent: focus rings and other system marks follow the app's colour.
[[maybe_unused]] const bool accentInstalled = [] {
    Appearance::setAccentColor(appPrimary());
    return true;
}();
} // namespace

const DynamicColor& appPrimary() {
    static const C color(C::rgb(0.55, 0.36, 0.96));
    return color;
}

const DynamicColor& appPrimaryTint() {
    static const C color(C::rgb(0.55, 0.36, 0.96, 0.12));
    return color;
}

const DynamicColor& appIndigo() {
    static const C color(C::rgb(0.42, 0.35, 0.80));
    return color;
}

const DynamicColor& appBlue() {
    static const C color(C::rgb(0.29, 0.56, 0.89));
    return color;
}

const DynamicColor& appCyan() {
    static const C color(C::rgb(0.35, 0.82, 0.94));
    return color;
}

const DynamicColor& appBackground() {
    static const C color(C::white(0.97), C::white(0.08));
    return color;
}

const DynamicColor& appCardBackground() {
    static const C color(C::white(1.0), C::white(0.12));
    return color;
}

const DynamicColor& appFill() {
    static const C color(C::white(0.95), C::white(1.0, 0.12));
    return color;
}

const DynamicColor& appBorder() {
    static const C color(C::white(0.0, 0.08), C::white(1.0, 0.25));
    return color;
}

} // namespace corvale::UIColor
