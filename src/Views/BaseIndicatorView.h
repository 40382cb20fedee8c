#pragma once

#include "platform/ui/View.h"

namespace corvale {

class ImageView;

// A dark rounded badge with an icon at the top, the base of the seek and fast-playback badges. GUI thread only.
class BaseIndicatorView : public View {
    Q_OBJECT
public:
    explicit BaseIndicatorView(QWidget* parent = nullptr);
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }

protected:
    void layoutSubviews() override;

    ImageView* iconImageView_ = nullptr;
    qreal iconTop_ = 20;
    qreal iconSize_ = 40;
};

} // namespace corvale
