#pragma once

#include "platform/ui/TableViewCell.h"

namespace corvale {

class GradientLayer;
class ImageView;
class Label;

// A row of the hot keywords: a rank badge (gold for the top three, the accent tint below), a flame and the keyword
// on a rounded card. GUI thread only.
class HotSearchCell final : public TableViewCell {
    Q_OBJECT
public:
    explicit HotSearchCell(QWidget* parent = nullptr);

    void configure(int rank, const QString& keyword);
    void updateRankStyle();
    void prepareForReuse() override;

    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] View* rankContainerView() const { return rankContainerView_; }
    [[nodiscard]] Label* rankLabel() const { return rankLabel_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] GradientLayer* rankLabelGradientLayer() const { return rankLabelGradientLayer_; }
    [[nodiscard]] int currentRank() const { return currentRank_; }

protected:
    void layoutSubviews() override;

private:
    void applyRankGradient();

    View* containerView_;
    View* rankContainerView_;
    Label* rankLabel_;
    GradientLayer* rankLabelGradientLayer_ = nullptr;
    int currentRank_ = 0;
    Label* titleLabel_;
    ImageView* hotIcon_;
};

} // namespace corvale
