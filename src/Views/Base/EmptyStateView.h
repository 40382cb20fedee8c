#pragma once

#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>

namespace corvale {

class Button;
class ImageView;
class Label;

// The placeholder over an empty or failed list: a large tinted icon, a centred message under it and an optional
// outlined refresh button under that. The owner fills icon and message, shows the button when a retry makes sense,
// may move the group through iconCenterYConstraint(), and receives the button's tap. GUI thread only.
class EmptyStateView : public View {
    Q_OBJECT
public:
    explicit EmptyStateView(QWidget* parent = nullptr);
    ~EmptyStateView() override;

    std::function<void()> onRefreshButtonTapped;
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] Label* messageLabel() const { return messageLabel_; }
    [[nodiscard]] Button* refreshButton() const { return refreshButton_; }
    // The icon's vertical-centre offset from the view's centre (−60 at first).
    [[nodiscard]] LayoutConstraint* iconCenterYConstraint() const { return iconCenterY_.get(); }

    // The refresh button's action.
    void refreshButtonTapped();
    void setVisible(bool visible) override;

protected:
    virtual void setupUI();
    void layoutSubviews() override;

private:
    ImageView* iconImageView_;
    Label* messageLabel_;
    Button* refreshButton_;
    std::unique_ptr<LayoutConstraint> iconCenterY_;
    bool hiddenByOwner_ = false;
    bool layoutDeferred_ = false;
};

} // namespace corvale
