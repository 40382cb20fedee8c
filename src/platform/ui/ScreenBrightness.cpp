#include "platform/ui/ScreenBrightness.h"

#include "platform/ui/Screen.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {

// The darkest setting still leaves the picture visible, as a backlight at its minimum does.
constexpr double maximumDimming = 0.8;

class DimmingOverlay final : public QWidget {
public:
    explicit DimmingOverlay(QWidget* window)
        : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        setGeometry(window->rect());
    }
    double dimming = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (watched == parentWidget() && event->type() == QEvent::ChildAdded) {
            // Screens presented later are added above; the dimming stays on top of all of them.
            raise();
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(std::lround(dimming * 255))));
    }
};

} // namespace

ScreenBrightness& ScreenBrightness::shared() {
    static auto* brightness = new ScreenBrightness();
    return *brightness;
}

ScreenBrightness::ScreenBrightness(QObject* parent)
    : QObject(parent) {}

ScreenBrightness::~ScreenBrightness() {
    delete overlay_.data();
}

double ScreenBrightness::dimming() const {
    return (1.0 - brightness_) * maximumDimming;
}

void ScreenBrightness::setBrightness(double brightness) {
    if (!std::isfinite(brightness)) {
        return;
    }
    brightness = std::clamp(brightness, 0.0, 1.0);
    if (brightness == brightness_) {
        return;
    }
    brightness_ = brightness;
    updateOverlay();
    emit brightnessChanged(brightness_);
}

void ScreenBrightness::updateOverlay() {
    QWidget* window = Screen::mainWindow();
    if (overlay_ && overlay_->parentWidget() != window) {
        delete overlay_.data();
    }
    if (!window) {
        return;
    }
    if (!overlay_) {
        overlay_ = new DimmingOverlay(window);
    }
    auto* overlay = static_cast<DimmingOverlay*>(overlay_.data());
    overlay->dimming = dimming();
    overlay->setVisible(overlay->dimming > 0);
    overlay->raise();
    overlay->update();
}

} // namespace corvale
