#pragma once

#include "platform/ui/CollectionReusableView.h"

#include <functional>
#include <optional>

namespace corvale {

class Button;
class Label;

// The header of a list section: a title on the left, an optional text button on the right and a hairline along the
// bottom, with a settable inset under the title. Subclasses change the font and bottomInset and then call
// rebuildConstraints(); until then the layout keeps the inset it was built with. GUI thread only.
class BaseSectionHeaderView : public CollectionReusableView {
    Q_OBJECT
public:
    explicit BaseSectionHeaderView(QWidget* parent = nullptr);

    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Button* actionButton() const { return actionButton_; }
    [[nodiscard]] View* separatorView() const { return separatorView_; }
    std::function<void()> onActionTap;
    qreal titleFontSize = 14;
    std::optional<DynamicColor> titleTextColor;
    qreal bottomInset = -4;

    // Lays the header out again with the current bottomInset.
    virtual void rebuildConstraints();
    // The button's action.
    void handleActionTap();

protected:
    virtual void setupUI();
    void layoutSubviews() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Label* titleLabel_;
    Button* actionButton_;
    View* separatorView_;
    qreal activeBottomInset_ = -4;
};

} // namespace corvale
