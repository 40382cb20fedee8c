/*
 * Builds each named colour as a light and dark pair, made anew on every call with no shared state.
 * Callers keep the pair and resolve it when they paint, as the slider and the switch do.
 */
#include "platform/ui/SystemColor.h"

namespace corvale::SystemColor {

namespace {
// Light comes first. Both arguments have the same type, so a swapped pair would still compile.
DynamicColor pair(QColor light, QColor dark) {
    return {light, dark};
}
} // namespace

DynamicColor label() {
    return pair(QColor(0, 0, 0), QColor(255, 255, 255));
}
// The fourth number is alpha: 153 of 255 is 60%, so the text takes on some of what lies behind it.
DynamicColor secondaryLabel() {
    return pair(QColor(60, 60, 67, 153), QColor(235, 235, 245, 153));
}
DynamicColor tertiaryLabel() {
    return pair(QColor(60, 60, 67, 76), QColor(235, 235, 245, 76));
}
// Translucent in both variants, but denser in the dark one: 153 against 74.
DynamicColor separator() {
    return pair(QColor(60, 60, 67, 74), QColor(84, 84, 88, 153));
}
DynamicColor systemBackground() {
    return pair(QColor(255, 255, 255), QColor(0, 0, 0));
}
DynamicColor secondarySystemBackground() {
    return pair(QColor(242, 242, 247), QColor(28, 28, 30));
}
// Equals systemBackground() in the light variant; only the dark one sets it apart.
DynamicColor tertiarySystemBackground() {
    return pair(QColor(255, 255, 255), QColor(44, 44, 46));
}
// With the next-level colour below, light shows white on grey and dark shows grey on black.
DynamicColor systemGroupedBackground() {
    return pair(QColor(242, 242, 247), QColor(0, 0, 0));
}
DynamicColor secondarySystemGroupedBackground() {
    return pair(QColor(255, 255, 255), QColor(28, 28, 30));
}
// The one grey here with equal variants.
DynamicColor systemGray() {
    return pair(QColor(142, 142, 147), QColor(142, 142, 147));
}
// From here to systemGray6() the greys get lighter in the light variant and darker in the dark
// one, moving towards the background in both.
DynamicColor systemGray2() {
    return pair(QColor(174, 174, 178), QColor(99, 99, 102));
}
DynamicColor systemGray3() {
    return pair(QColor(199, 199, 204), QColor(72, 72, 74));
}
DynamicColor systemGray4() {
    return pair(QColor(209, 209, 214), QColor(58, 58, 60));
}
DynamicColor systemGray5() {
    return pair(QColor(229, 229, 234), QColor(44, 44, 46));
}
DynamicColor systemGray6() {
    return pair(QColor(242, 242, 247), QColor(28, 28, 30));
}
DynamicColor systemBlue() {
    return pair(QColor(0, 122, 255), QColor(10, 132, 255));
}
DynamicColor systemOrange() {
    return pair(QColor(255, 149, 0), QColor(255, 159, 10));
}
DynamicColor systemRed() {
    return pair(QColor(255, 59, 48), QColor(255, 69, 58));
}
DynamicColor systemGreen() {
    return pair(QColor(52, 199, 89), QColor(48, 209, 88));
}
DynamicColor systemYellow() {
    return pair(QColor(255, 204, 0), QColor(255, 214, 10));
}
DynamicColor systemPink() {
    return pair(QColor(255, 45, 85), QColor(255, 55, 95));
}
DynamicColor systemPurple() {
    return pair(QColor(175, 82, 222), QColor(191, 90, 242));
}
DynamicColor systemTeal() {
    return pair(QColor(48, 176, 199), QColor(64, 200, 224));
}
DynamicColor systemIndigo() {
    return pair(QColor(88, 86, 214), QColor(94, 92, 230));
}

} // namespace corvale::SystemColor
