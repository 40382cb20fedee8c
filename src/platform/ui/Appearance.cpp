#include "platform/ui/Appearance.h"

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
    if (self.style_ == style) {
        return;
    }
    self.style_ = style;
    emit self.changed(style);
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        widget->update();
    }
}

} // namespace corvale
