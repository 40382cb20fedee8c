#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

class ImageView;
class Label;

// The search-box look-alike at the top of the category tab: a rounded box with a magnifying glass and a
// placeholder. It has no text field; its owner sets the placeholder and opens the search screen on a tap, or on
// Space or Return while it has the focus (`activated`). GUI thread only.
class CategorySearchCell final : public CollectionViewCell {
    Q_OBJECT
public:
    explicit CategorySearchCell(QWidget* parent = nullptr);

    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] Label* placeholderLabel() const { return placeholderLabel_; }

signals:
    void activated();

protected:
    void layoutSubviews() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    View* containerView_;
    ImageView* iconImageView_;
    Label* placeholderLabel_;
};

} // namespace corvale
