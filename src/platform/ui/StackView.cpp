/*
 * Arranges child widgets along one axis, working from a list of guarded pointers. Changes to the
 * list or the settings request a layout; layoutSubviews() then measures the views that are not
 * hidden, settles their lengths along the axis and places them one after another. An event filter
 * on each arranged view reports when it is shown, hidden or needs a layout. sizeHint() and
 * heightThatFits() measure through the same naturalSize() as the layout, which keeps their answers
 * in step with it.
 */
#include "platform/ui/StackView.h"

#include <QEvent>

namespace corvale {

StackView::StackView(Axis axis, QWidget* parent)
    : View(parent)
    , axis_(axis) {
    // The comma expression gives the static a value to hold, so the call runs once, when the first
    // stack is built.
    static const bool drawable = (markPaintsThroughSelf(&staticMetaObject), true);
    Q_UNUSED(drawable);
}

void StackView::addArrangedSubview(QWidget* view) {
    insertArrangedSubview(view, int(arranged_.size()));
}

void StackView::insertArrangedSubview(QWidget* view, int index) {
    // A view taken out of the row earlier is still a child: setting the same parent again would hide it, remove it
    // and add it back, which a refilled cell would pay for every item.
    if (view->parentWidget() != this) {
        view->setParent(this);
    }
    view->installEventFilter(this);
    // The index counts hidden views and emptied entries too; one out of range goes to the nearer
    // end.
    arranged_.insert(qBound(0, index, int(arranged_.size())), QPointer<QWidget>(view));
    view->show();
    setNeedsLayout();
    updateGeometry();
}

void StackView::removeArrangedSubviewFromTree(QWidget* view) {
    arranged_.removeAll(QPointer<QWidget>(view));
    // The filter goes before hide(), so hiding the view does not come back through eventFilter().
    view->removeEventFilter(this);
    view->hide();
    view->setParent(nullptr);
    // Deletion waits for the event loop, so a view can be removed from a handler of its own
    // signal.
    view->deleteLater();
    setNeedsLayout();
    updateGeometry();
}

// The view stays a child of the stack, which still destroys it unless it gets another parent.
// Inserting it again skips setParent().
void StackView::takeArrangedSubview(QWidget* view) {
    arranged_.removeAll(QPointer<QWidget>(view));
    view->removeEventFilter(this);
    view->hide();
    setNeedsLayout();
    updateGeometry();
}

void StackView::removeAllArrangedSubviewsFromTree() {
    // Works on a copy, since each removal changes arranged_.
    const auto views = arrangedSubviews();
    for (QWidget* view : views) {
        removeArrangedSubviewFromTree(view);
    }
}

QList<QWidget*> StackView::arrangedSubviews() const {
    QList<QWidget*> result;
    for (const auto& view : arranged_) {
        // An entry turns null when its view is destroyed elsewhere; it stays in the list and is
        // skipped.
        if (view) {
            result << view.data();
        }
    }
    return result;
}

QList<QWidget*> StackView::visibleViews() const {
    QList<QWidget*> result;
    for (const auto& view : arranged_) {
        // isHidden() is true only for a view that is itself hidden. isVisible() would also fail
        // while the stack is not on screen, and the size hint would then collapse to nothing.
        if (view && !view->isHidden()) {
            result << view.data();
        }
    }
    return result;
}

void StackView::setSpacing(qreal spacing) {
    spacing_ = spacing;
    setNeedsLayout();
}

void StackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    setNeedsLayout();
}

void StackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

QSizeF StackView::naturalSize(QWidget* view, qreal crossLimit, Axis axis) {
    QSize hint = view->sizeHint();
    // Equal non-zero minimum and maximum mean a fixed size, which overrides the hint.
    if (view->minimumHeight() > 0 && view->minimumHeight() == view->maximumHeight()) {
        hint.setHeight(view->minimumHeight());
    }
    if (view->minimumWidth() > 0 && view->minimumWidth() == view->maximumWidth()) {
        hint.setWidth(view->minimumWidth());
    }
    // Comes last, so in a column a height that depends on the width replaces the one found above.
    // A limit of -1 turns this off.
    if (axis == Axis::vertical && crossLimit > 0 && view->hasHeightForWidth()) {
        hint.setHeight(view->heightForWidth(int(crossLimit)));
    }
    // A widget without a hint reports -1, which counts as 0.
    return QSizeF(qMax(0, hint.width()), qMax(0, hint.height()));
}

QSize StackView::sizeHint() const {
    const auto views = visibleViews();
    qreal main = 0;
    qreal cross = 0;
    for (QWidget* view : views) {
        const QSizeF s = naturalSize(view, -1, axis_);
        main += axis_ == Axis::horizontal ? s.width() : s.height();
        cross = qMax(cross, axis_ == Axis::horizontal ? s.height() : s.width());
    }
    if (!views.isEmpty()) {
        // Gaps lie between views only; without the test an empty stack would get a negative
        // length.
        main += spacing_ * (views.size() - 1);
    }
    return axis_ == Axis::horizontal ? QSizeF(main, cross).toSize() : QSizeF(cross, main).toSize();
}

qreal StackView::heightThatFits(qreal width) const {
    const auto views = visibleViews();
    // A row needs the height of its tallest view, whatever the width.
    if (axis_ == Axis::horizontal) {
        qreal h = 0;
        for (QWidget* view : views) {
            h = qMax(h, naturalSize(view, -1, axis_).height());
        }
        return h;
    }
    qreal h = 0;
    for (QWidget* view : views) {
        h += naturalSize(view, width, axis_).height();
    }
    if (!views.isEmpty()) {
        h += spacing_ * (views.size() - 1);
    }
    return h;
}

void StackView::layoutSubviews() {
    const auto views = visibleViews();
    if (views.isEmpty()) {
        return;
    }
    const bool horizontal = axis_ == Axis::horizontal;
    const qreal mainLength = horizontal ? width() : height();
    const qreal crossLength = horizontal ? height() : width();
    const qreal gaps = spacing_ * (views.size() - 1);
    QList<qreal> lengths;
    for (QWidget* view : views) {
        const QSizeF s = naturalSize(view, crossLength, axis_);
        lengths << (horizontal ? s.width() : s.height());
    }
    if (distribution_ == Distribution::fillEqually) {
        // A length of 300 with three views and a spacing of 6 gives (300 - 12) / 3 = 96 each.
        const qreal each = qMax<qreal>(0, (mainLength - gaps) / views.size());
        for (auto& length : lengths) {
            length = each;
        }
    } else {
        // Natural sizes; when they do not fit, the views shrink from the end (later tags clip first).
        qreal available = mainLength - gaps;
        for (auto& length : lengths) {
            // With 100 available, natural lengths of 60, 50 and 30 become 60, 40 and 0. Space left
            // over stays empty after the last view.
            length = qMin(length, qMax<qreal>(0, available));
            available -= length;
        }
    }
    qreal position = 0;
    for (int i = 0; i < views.size(); ++i) {
        QWidget* view = views[i];
        const QSizeF natural = naturalSize(view, crossLength, axis_);
        qreal crossSize = horizontal ? natural.height() : natural.width();
        qreal crossOrigin = 0;
        switch (alignment_) {
        case Alignment::fill:
            crossSize = crossLength;
            break;
        case Alignment::leading:
            break;
        case Alignment::center:
            // Negative when the view is larger than the stack: 120 in 100 starts at -10 and
            // overhangs both sides equally.
            crossOrigin = (crossLength - crossSize) / 2;
            break;
        case Alignment::trailing:
            crossOrigin = crossLength - crossSize;
            break;
        }
        const QRectF r = horizontal ? QRectF(position, crossOrigin, lengths[i], crossSize)
                                    : QRectF(crossOrigin, position, crossSize, lengths[i]);
        // A View receives the fractional rectangle; other widgets take whole pixels only.
        if (auto* v = qobject_cast<View*>(view)) {
            v->setFrame(r);
        } else {
            view->setGeometry(r.toRect());
        }
        position += lengths[i] + spacing_;
    }
}

bool StackView::event(QEvent* event) {
    // An arranged label that changed its text asks its parent (this stack) for a layout; while the stack is hidden
    // nobody is asked, so showing it lays the views out again as well.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        setNeedsLayout();
    }
    return View::event(event);
}

bool StackView::eventFilter(QObject* watched, QEvent* event) {
    // The ToParent events arrive even while the stack itself is hidden, matching the isHidden()
    // test in visibleViews().
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
        event->type() == QEvent::LayoutRequest) {
        setNeedsLayout();
        // The stack's own size hint depends on its views, so its parent has to hear of the change
        // too.
        updateGeometry();
    }
    return View::eventFilter(watched, event);
}

} // namespace corvale
