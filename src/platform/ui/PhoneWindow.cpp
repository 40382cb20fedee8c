#include "platform/ui/PhoneWindow.h"

#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/ViewController.h"

#include <QKeyEvent>

namespace corvale {

PhoneWindow::PhoneWindow(QWidget* parent)
    : View(parent) {
    setBackgroundColor(SystemColor::systemBackground());
    setWindowTitle(QStringLiteral("Corvale"));
    resize(int(Screen::defaultWidth), int(Screen::defaultHeight));
    setMinimumSize(320, 320);
    Screen::setMainWindow(this);
    KeyboardNavigation::install(this);
}

PhoneWindow::~PhoneWindow() {
    if (Screen::mainWindow() == this) {
        Screen::setMainWindow(nullptr);
    }
}

void PhoneWindow::setRootViewController(ViewController* controller) {
    if (root_ && root_ != controller) {
        root_->deleteLater();
    }
    root_ = controller;
    if (controller) {
        controller->setParent(this);
        controller->setFrame(QRectF(rect()));
        controller->show();
        controller->lower();
    }
}

PhoneWindow::Orientation PhoneWindow::orientation() const {
    return width() > height() ? Orientation::landscape : Orientation::portrait;
}

void PhoneWindow::setOrientation(Orientation target) {
    if (target == orientation()) {
        return;
    }
    takeHiddenChildPlacements();
    resize(height(), width());
    emit orientationChanged(target);
}

bool PhoneWindow::focusNextPrevChild(bool next) {
    return KeyboardNavigation::focusNext(this, next);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(KeyboardNavigation::routeUnhandledKey(this, event));
}

void PhoneWindow::layoutSubviews() {
    if (root_) {
        root_->setFrame(QRectF(rect()));
    }
}

} // namespace corvale
