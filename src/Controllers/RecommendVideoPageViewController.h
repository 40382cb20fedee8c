#pragma once

#include "platform/core/Publisher.h"
#include "platform/ui/ViewController.h"

#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class StackView;
class VideoPlayerView;

// One page of the recommendation feed: the show's first episode previews behind an information card (cover,
// title, score, episode count, genres, a two-line description that ends in "more" when cut, and a play button that
// opens the show page). The page finds the stream itself, show detail then episode detail at 360p, plays the
// lowest stream offered, and plays only while it is on screen. One chain of requests runs at a time: a second
// call while one runs, or while the page's stream is still loaded, starts nothing. GUI thread only.
class RecommendVideoPageViewController final : public ViewController {
    Q_OBJECT
public:
    // What the page reaches outside itself; unset members get the app's shared services.
    struct Dependencies {
        std::function<Publisher<QVariantMap>(qint64 showId, std::optional<int> resolution)> fetchShowDetail;
        std::function<Publisher<QVariantMap>(qint64 showId, std::optional<qint64> episodeId,
                                             std::optional<int> resolution)>
            fetchEpisodeDetail;
        // The text to show for a description, handed to `callback` once (at once, or later while the token lives).
        std::function<std::optional<AnyCancellable>(const QString& text, const QString& videoId,
                                                    const std::function<void(const QString&)>& callback)>
            translateDescription;
        // Opens the full description; by default a sheet presented from the page.
        std::function<void(RecommendVideoPageViewController* page, const QString& name, const QString& text)>
            presentDescription;
    };

    static constexpr int previewResolution = 2;
    static constexpr int maxGenreTags = 3;
    static constexpr int descriptionLines = 2;

    explicit RecommendVideoPageViewController(Dependencies dependencies = {}, QWidget* parent = nullptr);
    ~RecommendVideoPageViewController() override;

    // Set by the feed right after construction.
    QVariantMap videoData;
    std::function<void(const QVariantMap&)> onPlayButtonTap;

    void configure(const QVariantMap& show);
    void loadVideoIfNeeded();
    void stopPlayback();

    // The description (the translator writes these).
    QString fullDescription;
    void updateDescriptionLabel();
    void applyTranslatedDescription(const QString& text, const std::function<void(const QString&)>& completion = {});

    // Actions.
    void playButtonTapped();
    void descriptionLabelTapped();

    // State, for the feed and tests.
    [[nodiscard]] bool isViewVisible() const { return isViewVisible_; }
    [[nodiscard]] std::optional<QString> pendingVideoURL() const { return pendingVideoURL_; }
    [[nodiscard]] bool isLoadingVideo() const { return isLoadingVideo_; }
    [[nodiscard]] bool hasLoadedVideo() const { return hasLoadedVideo_; }
    [[nodiscard]] bool shouldShowMore() const { return shouldShowMore_; }
    [[nodiscard]] VideoPlayerView* playerView() const { return playerView_; }
    [[nodiscard]] ActivityIndicatorView* loadingIndicator() const { return loadingIndicator_; }
    [[nodiscard]] View* videoInfoCard() const { return videoInfoCard_; }
    [[nodiscard]] ImageView* coverImageView() const { return coverImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* scoreLabel() const { return scoreLabel_; }
    [[nodiscard]] Label* episodeCountLabel() const { return episodeCountLabel_; }
    [[nodiscard]] View* tagsContainerView() const { return tagsContainerView_; }
    [[nodiscard]] StackView* tagsStackView() const { return tagsStackView_; }
    [[nodiscard]] Label* descriptionLabel() const { return descriptionLabel_; }
    [[nodiscard]] Button* playButton() const { return playButton_; }

    // The description cut to `lines` lines of `font` within `width`, ending in " " + `more` when cut: the longest
    // whole-character prefix that fits, or the first 90 characters when not even the link fits.
    struct DescriptionCut {
        QString text;
        bool cut = false;
    };
    [[nodiscard]] static DescriptionCut cutDescription(const QString& text, const QString& more, const QFont& font,
                                                       qreal width, int lines);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void removePlayerGestures();
    void updateInfoCard(const QVariantMap& show);
    void updateTags(const QVariantMap& show);
    void applyDescriptionTruncation();
    void handleDescriptionTap();
    void showFullDescription();
    void handleShowDetailResponse(const QVariantMap& response);
    void handleEpisodeDetailResponse(const QVariantMap& response);
    void failChain(const QString& message);
    void playStream(const QString& url);
    [[nodiscard]] QString videoIdText() const;
    [[nodiscard]] static QString noDescriptionText();
    void layoutCard();

    Dependencies deps_;
    CancellableSet cancellables_;
    bool isViewVisible_ = false;
    std::optional<QString> pendingVideoURL_;
    bool wasPlayingBeforeDisappear_ = false;
    bool isLoadingVideo_ = false;
    bool hasLoadedVideo_ = false;
    bool shouldShowMore_ = false;
    bool truncationScheduled_ = false;

    VideoPlayerView* playerView_;
    ActivityIndicatorView* loadingIndicator_;
    View* videoInfoCard_;
    ImageView* coverImageView_;
    Label* titleLabel_;
    StackView* scoreEpisodeStackView_;
    Label* episodeCountLabel_;
    Label* scoreLabel_;
    View* tagsContainerView_;
    StackView* tagsStackView_;
    Label* descriptionLabel_;
    Button* playButton_;
};

} // namespace corvale
