#pragma once

#include "platform/ui/View.h"

#include <QPointer>

namespace corvale {

// A kept layout relation whose offset the owner may change later (the icon's centre offset of an empty state).
// Changing it asks the view that laid it out for a layout pass. GUI thread only.
class LayoutConstraint final {
public:
    LayoutConstraint(View* view, qreal offset)
        : view_(view)
        , offset_(offset) {}

    [[nodiscard]] qreal offset() const { return offset_; }
    void setOffset(qreal offset) {
        offset_ = offset;
        if (view_) {
            view_->setNeedsLayout();
        }
    }

private:
    QPointer<View> view_;
    qreal offset_;
};

} // namespace corvale
