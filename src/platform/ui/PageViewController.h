#pragma once

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace corvale {

class PageViewController;
class ScrollView;

// Where a pager gets the screens around the one it shows; none ends the pages in that direction.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    [[nodiscard]] virtual ViewController* viewControllerBefore(PageViewController* pager,
                                                               ViewController* controller) = 0;
    [[nodiscard]] virtual ViewController* viewControllerAfter(PageViewController* pager,
                                                              ViewController* controller) = 0;
};

// What a pager tells about the viewer's swipes: the swipe ended, on which page it started and whether it moved.
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    virtual void didFinishAnimating(PageViewController* pager, bool finished,
                                    const QList<ViewController*>& previousViewControllers, bool completed) {
        (void)pager;
        (void)finished;
        (void)previousViewControllers;
        (void)completed;
    }
};

// A vertical pager of full-size screens: one screen shows, the screens before and after it wait above and below
// (asked from the data source once a page settles), and a swipe, the wheel or the keys (Up, Down, Page Up, Page
// Down, Space) move one page. Only the screen that shows appears; the waiting ones are made but never appear. The
// pager does not own its screens: their owner deletes them, and a deleted one simply drops out. GUI thread only.
class PageViewController : public ViewController {
    Q_OBJECT
public:
    enum class NavigationDirection { forward, reverse };

    explicit PageViewController(QWidget* parent = nullptr);
    ~PageViewController() override;

    void setDataSource(PageViewControllerDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(PageViewControllerDelegate* delegate) { delegate_ = delegate; }
    // Shows the first of `controllers` in place of the current screen, without a swipe (no delegate call).
    void setViewControllers(const QList<ViewController*>& controllers, NavigationDirection direction, bool animated);
    // The screen that shows (one at most).
    [[nodiscard]] QList<ViewController*> viewControllers() const;
    [[nodiscard]] ViewController* pageBefore() const { return before_; }
    [[nodiscard]] ViewController* pageAfter() const { return after_; }
    [[nodiscard]] ScrollView* scrollView() const;

    // Asks the data source again for the screens around the one that shows (more pages arrived); a swipe under way
    // gets them when it ends.
    void reloadNeighbours();
    // Moves one page as a finished swipe does; false when there is no page that way.
    bool goToNextPage(bool animated);
    bool goToPreviousPage(bool animated);

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void layoutSubviews() override;

private:
    class Scroller;
    friend class Scroller;
    void settle();
    void refreshNeighbours();
    void adopt(ViewController* controller);
    void release(ViewController* controller);
    void layoutPages();
    [[nodiscard]] qreal currentSlotOffset() const;

    Scroller* scroll_;
    PageViewControllerDataSource* dataSource_ = nullptr;
    PageViewControllerDelegate* delegate_ = nullptr;
    QPointer<ViewController> before_;
    QPointer<ViewController> current_;
    QPointer<ViewController> after_;
};

} // namespace corvale
