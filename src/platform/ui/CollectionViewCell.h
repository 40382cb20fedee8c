#pragma once

#include "platform/ui/CollectionReusableView.h"

namespace corvale {

// A collection-view cell: subclasses put their subviews into contentView(), lay them out in layoutSubviews()
// (after calling the base, which sizes the content view), fill them in their own configure operation and blank
// them in prepareForReuse(). GUI thread only.
class CollectionViewCell : public CollectionReusableView {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    [[nodiscard]] View* contentView() const { return contentView_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

protected:
    void layoutSubviews() override;

private:
    View* contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace corvale
