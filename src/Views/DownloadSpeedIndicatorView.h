#pragma once

#include "platform/ui/View.h"

#include <QPointer>

class QVariantAnimation;

namespace corvale {

class ActivityIndicatorView;
class Label;

// Shown while playback waits for data: a small spinner over the measured download speed ("1.2 MB/s", "350 KB/s",
// or "-- KB/s" when nothing is measured).
class DownloadSpeedIndicatorView final : public View {
    Q_OBJECT
public:
    explicit DownloadSpeedIndicatorView(QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return isAnimating_; }
    // Megabits per second.
    void updateSpeed(double megabitsPerSecond);
    [[nodiscard]] static QString speedText(double megabitsPerSecond);
    [[nodiscard]] Label* speedLabel() const { return speedLabel_; }
    [[nodiscard]] ActivityIndicatorView* loadingIndicator() const { return loadingIndicator_; }

protected:
    void layoutSubviews() override;

private:
    void fitSpeedFont();

    ActivityIndicatorView* loadingIndicator_ = nullptr;
    Label* speedLabel_ = nullptr;
    QPointer<QVariantAnimation> pulse_;
    bool isAnimating_ = false;
};

} // namespace corvale
