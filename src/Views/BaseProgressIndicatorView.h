#pragma once

#include "platform/ui/View.h"

#include <QList>

namespace corvale {

class ImageView;

// A level shown while the viewer drags (brightness, volume): an icon over a row of 16 bars, lit up to the level.
// The owners position it and fade it. GUI thread only.
class BaseProgressIndicatorView : public View {
    Q_OBJECT
public:
    static constexpr int barCount = 16;

    explicit BaseProgressIndicatorView(QWidget* parent = nullptr);

    // Lights ceil(level × 16) bars; levels above 1 light all, and a level that is not a number lights none.
    virtual void setProgress(float level);
    [[nodiscard]] int litBarCount() const { return lit_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }

protected:
    void layoutSubviews() override;
    // The frosted look of the brightness and volume levels.
    void applyGlassLook();

    ImageView* iconImageView_ = nullptr;
    View* progressBackgroundView_ = nullptr;
    QList<View*> progressBars_;

private:
    int lit_ = 0;
};

} // namespace corvale
