#pragma once

#include "platform/ui/View.h"

#include <optional>

namespace corvale {

class GradientLayer;

// The loading placeholder: a grey surface with a lighter band sweeping across it every 1.5 s. The sweep restarts
// on every layout pass that gives it a width, with a travel matching that width. All sweeps move on the one shared
// ShimmerClock. GUI thread only.
class ShimmerLoadingView final : public View {
    Q_OBJECT
public:
    explicit ShimmerLoadingView(QWidget* parent = nullptr);
    ~ShimmerLoadingView() override;

    [[nodiscard]] bool hasStartedAnimation() const { return hasStartedAnimation_; }
    void setHasStartedAnimation(bool started) { hasStartedAnimation_ = started; }
    [[nodiscard]] GradientLayer* shimmerLayer() const { return shimmerLayer_; }
    [[nodiscard]] View* baseLayer() const { return baseLayer_; }
    // The running sweep ("shimmer"): the band's travel along x and when it started on the shared clock.
    struct Sweep {
        qreal from = 0;
        qreal to = 0;
        qint64 startedAt = 0;
    };
    [[nodiscard]] std::optional<Sweep> sweep() const { return sweep_; }
    void removeShimmerAnimation();

    void setupLayers();
    void startAnimating();
    // Moves the band to where the sweep stands at `now` on the shared clock.
    void advance(qint64 now);

protected:
    void layoutSubviews() override;

private:
    GradientLayer* shimmerLayer_;
    View* baseLayer_;
    bool hasStartedAnimation_ = false;
    std::optional<Sweep> sweep_;
};

// Puts a shimmer overlay over `view` (never two), styled like it (corner radius and rounded corners), its sweep
// starting afresh. A host's overlay is made once and reused.
void showShimmer(QWidget* view);
// Hides the overlay of `view`, if there is one, and stops its sweep.
void hideShimmer(QWidget* view);
// The overlay on `view`, if any.
[[nodiscard]] ShimmerLoadingView* shimmerOverlay(const QWidget* view);
[[nodiscard]] ShimmerLoadingView* makeShimmerOverlay(QWidget* host);

} // namespace corvale
