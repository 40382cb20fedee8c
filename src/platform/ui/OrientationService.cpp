#include "platform/ui/OrientationService.h"

#include "platform/core/NotificationCenter.h"

#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace corvale {

OrientationService& OrientationService::shared() {
    static auto* service = new OrientationService();
    return *service;
}

OrientationService::OrientationService(QObject* parent)
    : QObject(parent) {}

OrientationService::~OrientationService() {
    if (window_) {
        window_->removeEventFilter(this);
    }
    delete clockwise_.data();
    delete anticlockwise_.data();
}

bool OrientationService::isLandscape() const {
    return orientation_ == DeviceOrientation::landscapeLeft || orientation_ == DeviceOrientation::landscapeRight;
}

void OrientationService::setOrientation(DeviceOrientation orientation) {
    if (orientation == orientation_) {
        return;
    }
    orientation_ = orientation;
    emit orientationChanged(orientation_);
    NotificationCenter::defaultCenter().post(QString::fromLatin1(didChangeNotification));
}

void OrientationService::turn(bool clockwise) {
    using O = DeviceOrientation;
    static const O order[] = {O::portrait, O::landscapeRight, O::portraitUpsideDown, O::landscapeLeft};
    int index = 0;
    for (int i = 0; i < 4; ++i) {
        if (order[i] == orientation_) {
            index = i;
        }
    }
    setOrientation(order[(index + (clockwise ? 1 : 3)) % 4]);
}

void OrientationService::attach(QWidget* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    delete clockwise_.data();
    delete anticlockwise_.data();
    window_ = window;
    if (!window) {
        return;
    }
    window->installEventFilter(this);
    clockwise_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), window);
    anticlockwise_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), window);
    connect(clockwise_, &QShortcut::activated, this, [this] { turn(true); });
    connect(anticlockwise_, &QShortcut::activated, this, [this] { turn(false); });
}

bool OrientationService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        const bool wide = window_->width() > window_->height();
        // A shape change settles the axis; the side the device was turned to is kept when it still fits.
        if (wide && !isLandscape()) {
            setOrientation(DeviceOrientation::landscapeRight);
        } else if (!wide && isLandscape()) {
            setOrientation(DeviceOrientation::portrait);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvale
