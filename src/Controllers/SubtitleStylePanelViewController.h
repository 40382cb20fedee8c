#pragma once

#include "Controllers/SubtitleStyleBaseViewController.h"

namespace corvale {

class Button;

// The landscape subtitle panel: a dark panel that slides in from the right edge over the fullscreen player, which
// stays visible behind a dimmed backdrop. It closes itself after a language choice or a finished translation;
// only the close button and the backdrop save the style on the way out. GUI thread only.
class SubtitleStylePanelViewController final : public SubtitleStyleBaseViewController {
    Q_OBJECT
public:
    static constexpr qreal maximumPanelWidth = 400;
    static constexpr qreal panelWidthFraction = 0.65;
    static constexpr qreal gridFixedHeight = 300;

    SubtitleStylePanelViewController(std::optional<TrackList> subtitles,
                                     std::optional<QString> currentSubtitleLanguageIso,
                                     std::optional<QString> currentSubtitleFilePath, std::optional<qint64> videoId,
                                     std::optional<qint64> episodeId, SelectionCallback onSubtitleSelected,
                                     TranslationCallback onSubtitleTranslated, QWidget* parent = nullptr);

    void handleSubtitleItemSelected(int item) override;
    void handleTranslatedSubtitle(const QVariantMap& track) override;

    void closeTapped();
    void backgroundTapped();
    void animateIn();
    void animateOut(std::function<void()> completion);
    void dismissPanel();

    [[nodiscard]] View* backgroundView() const { return backgroundView_; }
    [[nodiscard]] View* panelView() const { return panelView_; }
    [[nodiscard]] Button* closeButton() const { return closeButton_; }
    // The panel's width for a root view `rootWidth` wide.
    [[nodiscard]] static qreal panelWidth(qreal rootWidth);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void layoutContent();

    View* backgroundView_;
    View* panelView_;
    Button* closeButton_;
    std::optional<qreal> panelWidthConstraint_;
    bool dismissed_ = false;
};

} // namespace corvale
