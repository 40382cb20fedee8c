/*
 * Holds the application's light or dark style and its accent colour, and on a change of style
 * tells listeners, then repaints every widget.
 */
#include "platform/ui/Appearance.h"

#include "platform/ui/DynamicColor.h"

#include <QApplication>
#include <QWidget>

namespace corvale {

Appearance& Appearance::shared() {
    static Appearance* instance = new Appearance;
    return *instance;
}

Appearance::Style Appearance::current() {
    return shared().style_;
}

void Appearance::setCurrent(Style style) {
    auto& self = shared();
    // The same style again causes neither a signal nor a repaint.
    if (self.style_ == style) {
        return;
    }
    self.style_ = style;
    // The new style is stored before this, so a listener that asks current() gets it.
    emit self.changed(style);
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        widget->update();
    }
}

namespace {
DynamicColor& accent() {
    // The platform's default tint until the app names its own.
    static DynamicColor color(QColor(0, 122, 255), QColor(10, 132, 255));
    return color;
}
} // namespace

DynamicColor Appearance::accentColor() {
    return accent();
}

void Appearance::setAccentColor(const DynamicColor& color) {
    accent() = color;
}

} // namespace corvale
