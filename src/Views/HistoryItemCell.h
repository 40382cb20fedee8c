#pragma once

#include "Views/Base/BaseCollectionViewCell.h"

namespace corvale {

class GradientLayer;
class ImageView;
class Label;
struct LocalHistoryVideo;

// A card of the continue-watching row: the show's landscape thumbnail darkened toward the bottom, the title over it
// and a thin bar along the bottom edge filled to the watched fraction. GUI thread only.
class HistoryItemCell final : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal progressHeight = 4;

    explicit HistoryItemCell(QWidget* parent = nullptr);

    void configure(const LocalHistoryVideo& entry);
    void prepareForReuse() override;

    [[nodiscard]] ImageView* thumbnailImageView() const { return thumbnailImageView_; }
    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] GradientLayer* gradientOverlay() const { return gradientOverlay_; }
    // The watched fraction the bar shows, 0…1.
    [[nodiscard]] float progress() const { return progress_; }
    // The filled part of the bar, in the thumbnail's coordinates.
    [[nodiscard]] QRectF progressFillFrame() const;

protected:
    void setupUI() override;
    void layoutSubviews() override;

private:
    void setProgress(float progress);

    ImageView* thumbnailImageView_ = nullptr;
    View* containerView_ = nullptr;
    View* progressTrack_ = nullptr;
    View* progressFill_ = nullptr;
    Label* titleLabel_ = nullptr;
    GradientLayer* gradientOverlay_ = nullptr;
    float progress_ = 0;
};

} // namespace corvale
