#pragma once

namespace corvale {

class ScrollView;

// What a scroll view tells its delegate, in the platform's order: did-scroll on every offset change; will-begin-
// dragging when a drag takes hold; did-end-dragging (with whether it decelerates); did-end-decelerating when the
// glide (or the page snap) after a drag stops; did-end-scrolling-animation after an animated setContentOffset.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(ScrollView* scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDragging(ScrollView* scrollView, bool willDecelerate) {
        (void)scrollView;
        (void)willDecelerate;
    }
    virtual void scrollViewDidEndDecelerating(ScrollView* scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(ScrollView* scrollView) { (void)scrollView; }
};

} // namespace corvale
