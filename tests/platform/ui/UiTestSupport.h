#pragma once

#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>

namespace corvale::test {

// Writes `widget` as <name>.png into $CORVALE_SCREENSHOTS when it is set (the look of a component, for people).
inline void saveScreenshot(QWidget* widget, const QString& name) {
    const QString dir = screenshotsDirectory();
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Mouse input as the window would deliver it: to the deepest widget under the point, through the application's
// event filters, climbing to the parents while ignored.
class Finger final {
public:
    explicit Finger(QWidget* window)
        : window_(window) {}

    void press(const QPointF& at) {
        target_ = window_->childAt(at.toPoint());
        if (!target_) {
            target_ = window_;
        }
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void move(const QPointF& at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF& at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void tap(const QPointF& at) {
        press(at);
        release(at);
    }
    void drag(const QPointF& from, const QPointF& to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (qreal(i) / steps));
        }
        release(to);
    }

private:
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* target = target_ ? target_.data() : window_;
        const QPointF local = QPointF(target->mapFrom(window_, at.toPoint())) + (at - QPointF(at.toPoint()));
        QMouseEvent event(type, local, window_->mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(++stamp_);
        QApplication::sendEvent(target, &event);
        if (type == QEvent::MouseButtonRelease) {
            target_ = nullptr;
        }
    }

    QWidget* window_;
    QPointer<QWidget> target_;
    static inline quint64 stamp_ = 1000;
};

} // namespace corvale::test
