#include "platform/ui/PageViewController.h"

#include "platform/ui/ScrollView.h"

#include <QKeyEvent>

#include <cmath>

namespace corvale {

// The paging scroll view: whole-page keys animate to the next page (so the move ends like a swipe), and the end of
// every move (a swipe's snap, the wheel's snap, an animated move) settles the pager.
class PageViewController::Scroller final : public ScrollView, public ScrollViewDelegate {
public:
    explicit Scroller(PageViewController* pager)
        : ScrollView(pager)
        , pager_(pager) {
        setPagingEnabled(true);
        setShowsVerticalScrollIndicator(false);
        setShowsHorizontalScrollIndicator(false);
        setDelegate(this);
        setFocusPolicy(Qt::StrongFocus);
    }

    void scrollViewDidEndDragging(ScrollView*, bool willDecelerate) override {
        if (!willDecelerate)
            pager_->settle();
    }
    void scrollViewDidEndDecelerating(ScrollView*) override { pager_->settle(); }
    void scrollViewDidEndScrollingAnimation(ScrollView*) override { pager_->settle(); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            pager_->goToNextPage(true);
            event->accept();
            return;
        case Qt::Key_Space:
            if (event->modifiers() & Qt::ShiftModifier)
                pager_->goToPreviousPage(true);
            else
                pager_->goToNextPage(true);
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            pager_->goToPreviousPage(true);
            event->accept();
            return;
        default:
            ScrollView::keyPressEvent(event);
        }
    }

private:
    PageViewController* pager_;
};

PageViewController::PageViewController(QWidget* parent)
    : ViewController(parent)
    , scroll_(new Scroller(this)) {}

PageViewController::~PageViewController() {
    // The screens belong to their owner; they leave the pager's view tree before it goes.
    for (auto* controller : {before_.data(), current_.data(), after_.data()})
        if (controller && controller->parentWidget() == scroll_->contentView())
            controller->setParent(nullptr);
}

ScrollView* PageViewController::scrollView() const {
    return scroll_;
}

QList<ViewController*> PageViewController::viewControllers() const {
    if (!current_)
        return {};
    return {current_.data()};
}

void PageViewController::adopt(ViewController* controller) {
    if (!controller)
        return;
    controller->setAppearanceManaged(true);
    controller->loadViewIfNeeded();
    if (controller->parentWidget() != scroll_->contentView())
        controller->setParent(scroll_->contentView());
    controller->show();
}

void PageViewController::release(ViewController* controller) {
    if (!controller || controller == before_ || controller == current_ || controller == after_)
        return;
    controller->hide();
}

void PageViewController::setViewControllers(const QList<ViewController*>& controllers, NavigationDirection direction,
                                            bool animated) {
    Q_UNUSED(direction)
    Q_UNUSED(animated)
    ViewController* next = controllers.value(0);
    if (next == current_)
        return;
    ViewController* previous = current_;
    const bool shown = isVisibleOnScreen();
    current_ = next;
    adopt(next);
    if (previous && shown)
        previous->beginAppearanceTransition(false, false);
    if (next && shown)
        next->beginAppearanceTransition(true, false);
    if (previous && shown)
        previous->endAppearanceTransition();
    if (next && shown)
        next->endAppearanceTransition();
    release(previous);
    refreshNeighbours();
}

void PageViewController::refreshNeighbours() {
    ViewController* oldBefore = before_;
    ViewController* oldAfter = after_;
    before_ = nullptr;
    after_ = nullptr;
    if (current_ && dataSource_) {
        before_ = dataSource_->viewControllerBefore(this, current_);
        adopt(before_);
        after_ = dataSource_->viewControllerAfter(this, current_);
        adopt(after_);
    }
    release(oldBefore);
    release(oldAfter);
    layoutPages();
}

void PageViewController::reloadNeighbours() {
    if (scroll_->isDragging() || scroll_->isDecelerating())
        return;
    refreshNeighbours();
}

qreal PageViewController::currentSlotOffset() const {
    return before_ ? height() : 0;
}

void PageViewController::layoutPages() {
    const qreal w = width();
    const qreal h = height();
    qreal y = 0;
    if (before_) {
        before_->setFrame(QRectF(0, y, w, h));
        y += h;
    }
    if (current_) {
        current_->setFrame(QRectF(0, y, w, h));
        y += h;
    }
    if (after_) {
        after_->setFrame(QRectF(0, y, w, h));
        y += h;
    }
    scroll_->setContentSize(QSizeF(w, y));
    if (!scroll_->isDragging() && !scroll_->isDecelerating())
        scroll_->setContentOffset(QPointF(0, currentSlotOffset()));
}

void PageViewController::layoutSubviews() {
    ViewController::layoutSubviews();
    scroll_->setFrame(bounds());
    layoutPages();
}

void PageViewController::settle() {
    const qreal h = qMax<qreal>(1, height());
    const qreal offset = scroll_->contentOffset().y();
    const qreal currentOffset = currentSlotOffset();
    ViewController* target = current_;
    if (after_ && offset >= currentOffset + h / 2)
        target = after_;
    else if (before_ && offset <= currentOffset - h / 2)
        target = before_;
    if (!target || target == current_) {
        // A swipe that went back where it started.
        layoutPages();
        return;
    }
    ViewController* previous = current_;
    // The page that was on screen stays next to the new one until the data source says otherwise.
    if (target == after_) {
        before_ = previous;
        after_ = nullptr;
    } else {
        after_ = previous;
        before_ = nullptr;
    }
    current_ = target;
    const bool shown = isVisibleOnScreen();
    if (shown) {
        if (previous)
            previous->beginAppearanceTransition(false, true);
        current_->beginAppearanceTransition(true, true);
        if (previous)
            previous->endAppearanceTransition();
        if (current_)
            current_->endAppearanceTransition();
    }
    layoutPages();
    if (delegate_) {
        QList<ViewController*> previousControllers;
        if (previous)
            previousControllers << previous;
        delegate_->didFinishAnimating(this, true, previousControllers, true);
    }
    refreshNeighbours();
}

bool PageViewController::goToNextPage(bool animated) {
    if (!after_ || scroll_->isDragging())
        return false;
    scroll_->setContentOffset(QPointF(0, currentSlotOffset() + height()), animated);
    if (!animated)
        settle();
    return true;
}

bool PageViewController::goToPreviousPage(bool animated) {
    if (!before_ || scroll_->isDragging())
        return false;
    scroll_->setContentOffset(QPointF(0, currentSlotOffset() - height()), animated);
    if (!animated)
        settle();
    return true;
}

void PageViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (current_)
        current_->beginAppearanceTransition(true, animated);
}

void PageViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (current_)
        current_->endAppearanceTransition();
    scroll_->setFocus();
}

void PageViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (current_)
        current_->beginAppearanceTransition(false, animated);
}

void PageViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (current_)
        current_->endAppearanceTransition();
}

} // namespace corvale
