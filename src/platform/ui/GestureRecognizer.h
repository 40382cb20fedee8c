#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace corvale {

// The common part of the tap, long-press and pan recognisers: it watches presses on its view and everything inside
// it (through one application-wide event filter), moves through the platform's states and calls its action on
// each change worth reporting. Positions are kept in window coordinates and mapped on request.
// GUI thread only; the recogniser is owned by its view.
class GestureRecognizer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GestureRecognizer)
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(GestureRecognizer& recognizer)>;

    ~GestureRecognizer() override;

    [[nodiscard]] QWidget* view() const { return view_; }
    [[nodiscard]] State state() const { return state_; }
    void setAction(Action action) { action_ = std::move(action); }
    // Asked on every press with the widget the press hit; false leaves the press alone.
    void setShouldReceiveTouch(std::function<bool(QWidget* hitView)> predicate) {
        shouldReceive_ = std::move(predicate);
    }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    // Where the gesture is now, in `widget`'s coordinates (the view's when null).
    [[nodiscard]] QPointF location(const QWidget* widget = nullptr) const;

    // Whether a recogniser that wants drags (a pan) follows the press now under way on `hit`, on a view inside
    // `container`: a scroll view around such a view leaves that drag to it, as a pan on a player inside a page
    // wins over the page's scroll.
    [[nodiscard]] static bool isDragTakenInside(const QWidget* hit, const QWidget* container);

protected:
    explicit GestureRecognizer(QWidget* view);
    void setState(State state);
    // Each recogniser's reading of the press, the moves and the release; positions in window coordinates.
    virtual void pressed(const QPointF& windowPosition) = 0;
    virtual void moved(const QPointF& windowPosition) = 0;
    virtual void released(const QPointF& windowPosition) = 0;
    virtual void reset() {}
    // A recogniser that reads drags claims them from the scroll views around its view.
    [[nodiscard]] virtual bool wantsDrags() const { return false; }
    [[nodiscard]] QPointF startPosition() const { return start_; }
    [[nodiscard]] qint64 elapsedMs() const { return clock_.elapsed(); }
    void setCurrentPosition(const QPointF& windowPosition) { current_ = windowPosition; }

private:
    friend class GestureRouter;
    bool handle(QObject* receiver, QMouseEvent* event);

    QPointer<QWidget> view_;
    State state_ = State::possible;
    Action action_;
    std::function<bool(QWidget*)> shouldReceive_;
    bool enabled_ = true;
    bool tracking_ = false;
    QPointF start_;
    QPointF current_;
    QElapsedTimer clock_;
    quint64 lastEventStamp_ = 0;
    int lastEventType_ = 0;
};

} // namespace corvale
