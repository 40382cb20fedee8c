/*
 * Turns the application's mouse events into gesture callbacks. One filter offers each press, move
 * and release to the registered recognisers; handle() rejects what does not concern its view,
 * keeps the start and current window positions, and passes the rest to pressed(), moved() and
 * released(). An accepted press sets tracking_, without which moves and releases are ignored, and
 * the release clears it. The filter does not consume events, so the widgets still receive them.
 */
#include "platform/ui/GestureRecognizer.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

namespace corvale {

// One filter on the application delivers presses to the recognisers of the hit widget and its ancestors.
class GestureRouter final : public QObject {
public:
    // Made on first use, so the QApplication must exist by then; it is not deleted, so a
    // recogniser destroyed late can still reach remove().
    static GestureRouter& shared() {
        static GestureRouter* router = [] {
            auto* r = new GestureRouter;
            qApp->installEventFilter(r);
            return r;
        }();
        return *router;
    }
    void add(GestureRecognizer* recognizer) { recognizers_.push_back(recognizer); }
    void remove(GestureRecognizer* recognizer) { std::erase(recognizers_, recognizer); }
    [[nodiscard]] const std::vector<GestureRecognizer*>& recognizers() const { return recognizers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
            return false;
        }
        // handle() casts the receiver to QWidget unchecked, so other objects must be stopped here.
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A handler may create or delete recognisers, which changes recognizers_ during the loop.
        // The copy keeps the iteration valid, and the lookup skips pointers removed since;
        // recognisers added now first see the next event.
        const auto snapshot = recognizers_;
        for (GestureRecognizer* recognizer : snapshot) {
            if (std::find(recognizers_.begin(), recognizers_.end(), recognizer) != recognizers_.end()) {
                recognizer->handle(watched, mouse);
            }
        }
        return false;
    }

private:
    std::vector<GestureRecognizer*> recognizers_;
};

GestureRecognizer::GestureRecognizer(QWidget* view)
    : QObject(view)
    , view_(view) {
    GestureRouter::shared().add(this);
}

GestureRecognizer::~GestureRecognizer() {
    GestureRouter::shared().remove(this);
}

bool GestureRecognizer::isDragTakenInside(const QWidget* hit, const QWidget* container) {
    if (!hit || !container) {
        return false;
    }
    for (const GestureRecognizer* recognizer : GestureRouter::shared().recognizers()) {
        const QWidget* view = recognizer->view_;
        // isAncestorOf() is false for the widget itself, so a pan on `container` does not count as
        // inside it.
        if (recognizer->tracking_ && recognizer->enabled_ && recognizer->wantsDrags() && view &&
            (view == hit || view->isAncestorOf(hit)) && container->isAncestorOf(view)) {
            return true;
        }
    }
    return false;
}

void GestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && tracking_) {
        tracking_ = false;
        // A gesture that was never reported as begun ends without a callback.
        if (state_ == State::began || state_ == State::changed) {
            setState(State::cancelled);
        }
        state_ = State::possible;
        reset();
    }
}

QPointF GestureRecognizer::location(const QWidget* widget) const {
    const QWidget* target = widget ? widget : view_.data();
    if (!target) {
        return current_;
    }
    // mapFrom() is given whole pixels, so the rounding error is added back: for a view at (20, 10)
    // in its window, (100.4, 50.6) rounds to (100, 51), maps to (80, 41) and becomes (80.4, 40.6).
    return QPointF(target->mapFrom(target->window(), current_.toPoint())) + (current_ - QPointF(current_.toPoint()));
}

void GestureRecognizer::setState(State state) {
    state_ = state;
    if (state == State::failed) {
        return;
    }
    if (action_ && state != State::possible) {
        QPointer<GestureRecognizer> self(this);
        action_(*this);
        if (!self) {
            return;
        }
    }
}

bool GestureRecognizer::handle(QObject* receiver, QMouseEvent* event) {
    if (!enabled_ || !view_ || !view_->isVisible()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->window() != view_->window()) {
        return false;
    }
    // An ignored event climbs to the parent with the same time stamp: handle it once.
    const quint64 stamp = event->timestamp();
    // A stamp of 0 cannot identify an event, so such events are not treated as repeats.
    if (stamp == lastEventStamp_ && lastEventType_ == int(event->type()) && stamp != 0) {
        return false;
    }
    const QPointF windowPos = QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) + event->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (event->button() != Qt::LeftButton) {
            return false;
        }
        if (widget != view_ && !view_->isAncestorOf(widget)) {
            return false;
        }
        // The first receiver is the hit view; the same press climbing to ancestors is not a new touch.
        lastEventStamp_ = stamp;
        lastEventType_ = int(event->type());
        if (shouldReceive_ && !shouldReceive_(widget)) {
            return false;
        }
        tracking_ = true;
        state_ = State::possible;
        start_ = windowPos;
        current_ = windowPos;
        clock_.start();
        pressed(windowPos);
        return false;
    }
    // The position is not tested against the view, so a drag goes on after leaving it.
    case QEvent::MouseMove:
        if (!tracking_) {
            return false;
        }
        lastEventStamp_ = stamp;
        lastEventType_ = int(event->type());
        current_ = windowPos;
        moved(windowPos);
        return false;
    case QEvent::MouseButtonRelease: {
        if (!tracking_) {
            return false;
        }
        lastEventStamp_ = stamp;
        lastEventType_ = int(event->type());
        // Cleared before released(), so that disabling the recogniser from its action does not
        // also report a cancellation.
        tracking_ = false;
        current_ = windowPos;
        // The action run by released() may delete this recogniser; no member may be touched then.
        QPointer<GestureRecognizer> self(this);
        released(windowPos);
        if (self) {
            state_ = State::possible;
            reset();
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace corvale
