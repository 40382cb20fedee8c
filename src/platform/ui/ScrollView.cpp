#include "platform/ui/ScrollView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/RefreshControl.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/SystemColor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace corvale {

namespace {

constexpr qreal kDragSlop = 8;
constexpr int kPageSnapMs = 300;
constexpr int kGlideMs = 650;
constexpr int kBounceBackMs = 300;
constexpr int kAnimatedScrollMs = 350;
constexpr qreal kGlideFactor = 0.35;
constexpr qreal kPagingVelocity = 300;
constexpr int kIndicatorMs = 700;

// Draws the thin scroll indicators for a moment after each movement.
class IndicatorOverlay final : public View {
public:
    explicit IndicatorOverlay(ScrollView* owner)
        : View(owner)
        , owner_(owner) {
        setUserInteractionEnabled(false);
        fade_.setSingleShot(true);
        QObject::connect(&fade_, &QTimer::timeout, this, [this] { update(); });
    }
    void flash(bool horizontal, bool vertical) {
        showH_ = horizontal;
        showV_ = vertical;
        fade_.start(kIndicatorMs);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!fade_.isActive()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor color = SystemColor::systemGray().resolved();
        color.setAlphaF(0.6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const QSizeF content = owner_->contentSize();
        const QPointF offset = owner_->contentOffset();
        if (showV_ && content.height() > height()) {
            const qreal len = qMax<qreal>(36, height() * height() / content.height());
            const qreal pos = (height() - len) * qBound<qreal>(0, offset.y() / (content.height() - height()), 1);
            painter.drawRoundedRect(QRectF(width() - 5, pos + 2, 3, len - 4), 1.5, 1.5);
        }
        if (showH_ && content.width() > width()) {
            const qreal len = qMax<qreal>(36, width() * width() / content.width());
            const qreal pos = (width() - len) * qBound<qreal>(0, offset.x() / (content.width() - width()), 1);
            painter.drawRoundedRect(QRectF(pos + 2, height() - 5, len - 4, 3), 1.5, 1.5);
        }
    }

private:
    ScrollView* owner_;
    QTimer fade_;
    bool showH_ = false;
    bool showV_ = false;
};

} // namespace

// One application filter turns mouse drags into scroll-view drags: a press is left to its target until it moves
// beyond the slop; then the innermost scroll view that can move that way takes it, and the target sees its press
// end away from it (so a button does not fire).
class ScrollDragRouter final : public QObject {
public:
    static ScrollDragRouter& shared() {
        static ScrollDragRouter* router = [] {
            auto* r = new ScrollDragRouter;
            qApp->installEventFilter(r);
            return r;
        }();
        return *router;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType() || synthesizing_) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF global = mouse->globalPosition();
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() != Qt::LeftButton || claimed_) {
                return false;
            }
            if (pressTarget_ && widget->isAncestorOf(pressTarget_) && mouse->timestamp() == pressStamp_) {
                return false; // the same press climbing to a parent: the deepest widget is the target
            }
            pressStamp_ = mouse->timestamp();
            pressTarget_ = widget;
            pressGlobal_ = global;
            samples_.clear();
            clock_.start();
            return false;
        }
        if (!pressTarget_ && !claimed_) {
            return false;
        }
        if (event->type() == QEvent::MouseMove) {
            if (!(mouse->buttons() & Qt::LeftButton)) {
                return false;
            }
            samples_.push_back({global, clock_.elapsed()});
            while (samples_.size() > 2 && samples_.back().ms - samples_.front().ms > 100) {
                samples_.pop_front();
            }
            if (!claimed_) {
                const QPointF travel = global - pressGlobal_;
                if (std::hypot(travel.x(), travel.y()) <= kDragSlop) {
                    return false;
                }
                const bool horizontal = std::abs(travel.x()) > std::abs(travel.y());
                ScrollView* owner = findOwner(pressTarget_, horizontal);
                if (!owner) {
                    pressTarget_ = nullptr;
                    return false;
                }
                claimed_ = owner;
                horizontal_ = horizontal;
                cancelPress();
                owner->beginDrag();
            }
            if (claimed_) {
                QPointF travel = global - pressGlobal_;
                if (claimed_->canScrollHorizontally() != claimed_->canScrollVertically()) {
                    // A one-way scroller moves only along its axis.
                    travel = claimed_->canScrollHorizontally() ? QPointF(travel.x(), 0) : QPointF(0, travel.y());
                }
                claimed_->dragBy(travel);
            }
            return claimed_ != nullptr;
        }
        // Release.
        if (claimed_) {
            QPointF velocity;
            if (samples_.size() >= 2 && samples_.back().ms > samples_.front().ms) {
                velocity = (samples_.back().position - samples_.front().position) *
                           (1000.0 / qreal(samples_.back().ms - samples_.front().ms));
            }
            QPointer<ScrollView> owner = claimed_;
            claimed_ = nullptr;
            pressTarget_ = nullptr;
            if (owner) {
                owner->endDrag(velocity);
            }
            return true;
        }
        pressTarget_ = nullptr;
        return false;
    }

private:
    struct Sample {
        QPointF position;
        qint64 ms;
    };

    static ScrollView* findOwner(QWidget* target, bool horizontal) {
        for (QWidget* w = target; w; w = w->parentWidget()) {
            auto* scroll = qobject_cast<ScrollView*>(w);
            if (!scroll || !scroll->isScrollEnabled()) {
                continue;
            }
            const bool can = horizontal ? scroll->canScrollHorizontally()
                                        : (scroll->canScrollVertically() ||
                                           (scroll->alwaysBounceVertical_ && !scroll->canScrollHorizontally()));
            if (can) {
                return scroll;
            }
        }
        return nullptr;
    }

    void cancelPress() {
        if (!pressTarget_) {
            return;
        }
        // The pressed widget sees its press end far outside itself, so no click and no tap follows.
        synthesizing_ = true;
        const QPointF away(-100000, -100000);
        QMouseEvent release(QEvent::MouseButtonRelease, away, pressTarget_->mapToGlobal(away), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pressTarget_, &release);
        synthesizing_ = false;
    }

    QPointer<QWidget> pressTarget_;
    QPointer<ScrollView> claimed_;
    QPointF pressGlobal_;
    bool horizontal_ = false;
    bool synthesizing_ = false;
    quint64 pressStamp_ = 0;
    std::deque<Sample> samples_;
    QElapsedTimer clock_;
};

ScrollView::ScrollView(QWidget* parent)
    : View(parent)
    , content_(new View(this)) {
    ScrollDragRouter::shared();
    indicators_ = new IndicatorOverlay(this);
    setClipsToBounds(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

ScrollView::~ScrollView() {
    stopAnimation();
}

void ScrollView::setContentSize(const QSizeF& size) {
    contentSize_ = size;
    content_->setFrame(
        QRectF(-offset_, QSizeF(qMax(size.width(), qreal(width())), qMax(size.height(), qreal(height())))));
    contentOffsetDidChange();
}

void ScrollView::setContentInset(const QMarginsF& inset) {
    // A view resting at its start stays at the start of the new insets.
    const bool atStart = offset_ == minimumContentOffset();
    inset_ = inset;
    applyOffset(atStart ? minimumContentOffset() : offset_);
}

QPointF ScrollView::minimumContentOffset() const {
    return {-inset_.left(), -inset_.top()};
}

QPointF ScrollView::maximumContentOffset() const {
    const QPointF min = minimumContentOffset();
    return {qMax(min.x(), contentSize_.width() + inset_.right() - width()),
            qMax(min.y(), contentSize_.height() + inset_.bottom() - height())};
}

QRectF ScrollView::visibleRect() const {
    return {offset_, QSizeF(size())};
}

bool ScrollView::canScrollHorizontally() const {
    return contentSize_.width() + inset_.left() + inset_.right() > width() + 0.5;
}

bool ScrollView::canScrollVertically() const {
    return contentSize_.height() + inset_.top() + inset_.bottom() > height() + 0.5;
}

QPointF ScrollView::clamped(const QPointF& offset) const {
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    return {qBound(min.x(), offset.x(), max.x()), qBound(min.y(), offset.y(), max.y())};
}

QPointF ScrollView::rubberBanded(const QPointF& offset) const {
    if (!bounces_) {
        return clamped(offset);
    }
    const QPointF c = clamped(offset);
    const auto band = [](qreal over, qreal dimension) {
        // The further past the edge, the less the content follows the finger.
        const qreal sign = over < 0 ? -1 : 1;
        const qreal d = std::abs(over);
        return sign * (1.0 - 1.0 / (d * 0.55 / qMax<qreal>(1, dimension) + 1.0)) * dimension;
    };
    return {c.x() + band(offset.x() - c.x(), width()), c.y() + band(offset.y() - c.y(), height())};
}

void ScrollView::applyOffset(const QPointF& offset) {
    offset_ = offset;
    content_->setFrame(QRectF(
        -offset_, QSizeF(qMax(contentSize_.width(), qreal(width())), qMax(contentSize_.height(), qreal(height())))));
    updateRefreshControl();
    contentOffsetDidChange();
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffsetProperty(const QPointF& offset) {
    applyOffset(offset);
}

void ScrollView::stopAnimation() {
    if (animation_) {
        animation_->disconnect(this);
        animation_->stop();
        animation_->deleteLater();
        animation_ = nullptr;
    }
    decelerating_ = false;
}

void ScrollView::animateTo(const QPointF& target, int durationMs, bool fromDrag) {
    stopAnimation();
    const auto finish = [this, fromDrag] {
        animation_ = nullptr;
        const bool wasDecelerating = decelerating_;
        decelerating_ = false;
        if (fromDrag || wasDecelerating) {
            if (delegate_) {
                delegate_->scrollViewDidEndDecelerating(this);
            }
        } else if (delegate_) {
            delegate_->scrollViewDidEndScrollingAnimation(this);
        }
    };
    decelerating_ = fromDrag;
    if (!Animator::isEnabled() || target == offset_) {
        applyOffset(target);
        finish();
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(offset_);
    animation->setEndValue(target);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyOffset(value.toPointF()); });
    connect(animation, &QVariantAnimation::finished, this, finish);
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated) {
    if (!animated) {
        stopAnimation();
        applyOffset(offset);
        return;
    }
    animateTo(offset, kAnimatedScrollMs, false);
}

void ScrollView::beginDrag() {
    stopAnimation();
    dragging_ = true;
    dragStartOffset_ = offset_;
    if (delegate_) {
        delegate_->scrollViewWillBeginDragging(this);
    }
}

void ScrollView::dragBy(const QPointF& travel) {
    if (!dragging_) {
        return;
    }
    QPointF wanted = dragStartOffset_ - travel;
    if (!canScrollHorizontally() && !bounces_) {
        wanted.setX(offset_.x());
    }
    applyOffset(rubberBanded(wanted));
    flashIndicators();
}

QPointF ScrollView::pageTarget(const QPointF& velocity) const {
    const qreal pageW = qMax<qreal>(1, width());
    const qreal pageH = qMax<qreal>(1, height());
    const auto page = [](qreal start, qreal offset, qreal length, qreal v) {
        const qreal startPage = std::round(start / length);
        qreal target = std::round(offset / length);
        if (v < -kPagingVelocity) {
            target = startPage + 1;
        } else if (v > kPagingVelocity) {
            target = startPage - 1;
        }
        return qBound(startPage - 1, target, startPage + 1) * length;
    };
    QPointF target(page(dragStartOffset_.x(), offset_.x(), pageW, velocity.x()),
                   page(dragStartOffset_.y(), offset_.y(), pageH, velocity.y()));
    if (!canScrollHorizontally()) {
        target.setX(offset_.x());
    }
    if (!canScrollVertically()) {
        target.setY(offset_.y());
    }
    return clamped(target);
}

void ScrollView::endDrag(const QPointF& velocity) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (refresh_ && !refresh_->isRefreshing() && offset_.y() < -inset_.top() - RefreshControl::triggerDistance) {
        refresh_->beginRefreshing();
        emit refresh_->valueChanged();
    }
    QPointF target;
    if (paging_) {
        target = pageTarget(velocity);
    } else {
        target = clamped(offset_ - velocity * kGlideFactor);
        if (clamped(offset_) != offset_) {
            target = clamped(offset_);
        }
    }
    const bool glides = (target - offset_).manhattanLength() > 0.5;
    if (delegate_) {
        delegate_->scrollViewDidEndDragging(this, glides);
    }
    if (glides) {
        animateTo(target, paging_ ? kPageSnapMs : (clamped(offset_) != offset_ ? kBounceBackMs : kGlideMs), true);
    }
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    if (!scrollEnabled_) {
        event->ignore();
        return;
    }
    QPointF delta =
        event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * 60.0 : QPointF(event->pixelDelta());
    if (!canScrollVertically() && canScrollHorizontally() && delta.x() == 0) {
        delta = QPointF(delta.y(), 0);
    }
    const bool usable = (canScrollVertically() && delta.y() != 0) || (canScrollHorizontally() && delta.x() != 0);
    if (!usable) {
        event->ignore();
        return;
    }
    stopAnimation();
    applyOffset(clamped(offset_ - delta));
    flashIndicators();
    event->accept();
    if (paging_ && !wheelSnapPending_) {
        // Pages snap once the wheel rests.
        wheelSnapPending_ = true;
        dragStartOffset_ = offset_;
        QPointer<ScrollView> self(this);
        QTimer::singleShot(180, this, [self] {
            if (!self) {
                return;
            }
            self->wheelSnapPending_ = false;
            self->animateTo(self->pageTarget({}), kPageSnapMs, true);
        });
    }
}

void ScrollView::flashIndicators() {
    static_cast<IndicatorOverlay*>(indicators_)->flash(showsHorizontal_, showsVertical_);
}

void ScrollView::setRefreshControl(RefreshControl* control) {
    if (refresh_) {
        refresh_->deleteLater();
    }
    refresh_ = control;
    if (control) {
        control->setParent(this);
        control->show();
        connect(control, &RefreshControl::refreshingChanged, this, [this](bool refreshing) {
            // While refreshing the spinner keeps its place above the content.
            QMarginsF inset = inset_;
            inset.setTop(qMax<qreal>(
                0, inset.top() + (refreshing ? RefreshControl::controlHeight : -RefreshControl::controlHeight)));
            inset_ = inset;
            if (!dragging_) {
                animateTo(
                    clamped(offset_.y() < minimumContentOffset().y() || refreshing ? minimumContentOffset() : offset_),
                    kBounceBackMs, false);
            }
        });
    }
    alwaysBounceVertical_ = alwaysBounceVertical_ || control;
    updateRefreshControl();
}

void ScrollView::updateRefreshControl() {
    if (!refresh_) {
        return;
    }
    const qreal baseInset = inset_.top() - (refresh_->isRefreshing() ? RefreshControl::controlHeight : 0);
    const qreal pulled = -offset_.y() - baseInset;
    const qreal top = baseInset + qMax<qreal>(0, pulled - RefreshControl::controlHeight);
    refresh_->setFrame(QRectF(0, top, width(), RefreshControl::controlHeight));
    refresh_->setPullProgress(pulled / RefreshControl::triggerDistance);
    refresh_->setVisible(pulled > 1 || refresh_->isRefreshing());
    refresh_->raise();
}

void ScrollView::layoutSubviews() {
    content_->setFrame(QRectF(
        -offset_, QSizeF(qMax(contentSize_.width(), qreal(width())), qMax(contentSize_.height(), qreal(height())))));
    indicators_->setFrame(QRectF(rect()));
    indicators_->raise();
    contentOffsetDidChange();
}

} // namespace corvale
