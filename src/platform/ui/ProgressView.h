#pragma once

#include "platform/ui/View.h"

namespace corvale {

// A thin progress bar: a rounded track with the done part filled in the progress tint. The value is kept within
// 0 to 1. GUI thread only.
class ProgressView final : public View {
    Q_OBJECT
public:
    explicit ProgressView(QWidget* parent = nullptr);

    [[nodiscard]] double progress() const { return progress_; }
    void setProgress(double progress);
    void setProgressTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& progressTintColor() const { return tint_; }
    void setTrackTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& trackTintColor() const { return track_; }

    [[nodiscard]] QSize sizeHint() const override { return {100, 4}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0;
    DynamicColor tint_;
    DynamicColor track_;
};

} // namespace corvale
