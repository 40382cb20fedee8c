#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace corvale {

namespace {
struct ScreenState {
    QPointer<QWidget> window;
    qreal scaleOverride = 0;
    bool insetsOverridden = false;
    QMarginsF insets;
};
ScreenState& screenState() {
    static ScreenState s;
    return s;
}
} // namespace

void Screen::setMainWindow(QWidget* window) {
    screenState().window = window;
}
QWidget* Screen::mainWindow() {
    return screenState().window;
}
void Screen::setScaleOverride(qreal scale) {
    screenState().scaleOverride = scale;
}

void Screen::setSafeAreaInsetsOverride(const QMarginsF& insets, bool enabled) {
    screenState().insets = insets;
    screenState().insetsOverridden = enabled;
}

QRectF Screen::bounds() {
    if (QWidget* window = screenState().window) {
        return {0, 0, qreal(window->width()), qreal(window->height())};
    }
    return {0, 0, defaultWidth, defaultHeight};
}

qreal Screen::scale() {
    if (screenState().scaleOverride > 0) {
        return screenState().scaleOverride;
    }
    if (QWidget* window = screenState().window) {
        return window->devicePixelRatioF();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool Screen::isLandscape() {
    const QRectF b = bounds();
    return b.width() > b.height();
}

QMarginsF Screen::safeAreaInsets() {
    if (screenState().insetsOverridden) {
        return screenState().insets;
    }
    // A notched phone: status bar and home indicator in portrait, the notch sides in landscape.
    return isLandscape() ? QMarginsF(47, 0, 47, 21) : QMarginsF(0, 47, 0, 34);
}

} // namespace corvale
