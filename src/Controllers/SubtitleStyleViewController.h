#pragma once

#include "Controllers/SubtitleStyleBaseViewController.h"

namespace corvale {

// The portrait subtitle panel: grouped controls on the system background inside a navigation controller, with a
// grid that grows to its content. Opened from the fullscreen player it floats a live preview of the subtitle over
// its host view at the chosen size, colour and height. Choices keep it open. GUI thread only.
class SubtitleStyleViewController final : public SubtitleStyleBaseViewController {
    Q_OBJECT
public:
    static constexpr qreal initialGridHeight = 200;
    static constexpr qreal previewBottomMargin = 40;

    using SubtitleStyleBaseViewController::SubtitleStyleBaseViewController;

    void cancelTapped();

    [[nodiscard]] Label* subtitlePreviewLabel() const { return subtitlePreviewLabel_; }
    // The preview's distance from the bottom of its host view (negative: above it), once it is placed.
    [[nodiscard]] std::optional<qreal> subtitlePreviewBottomConstraint() const { return previewBottom_; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void updatePreview() override;

private:
    void setupUI();
    void setupPreviewLabel();
    void layoutContent();
    [[nodiscard]] bool showsPreview() const { return showHeightControl() && !isLandscapeContext(); }
    [[nodiscard]] ViewController* previewHost();

    Label* subtitlePreviewLabel_ = nullptr;
    std::optional<qreal> previewBottom_;
};

} // namespace corvale
