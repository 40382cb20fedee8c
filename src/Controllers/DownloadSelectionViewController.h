#pragma once

#include "Models/VideoEpisode.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QSet>

#include <functional>

namespace corvale {

class Button;
class CollectionView;
class FullscreenPlayerViewController;
class ImageView;
class Label;
class VideoDetailViewController;
class VideoDownloadManager;

// The download picker: a bottom sheet over a dimmed screen in which the viewer picks a resolution and episodes of
// one show and puts them into the download queue as pending tasks. Episodes queued or downloaded at the chosen
// resolution are marked green and cannot be picked; the marks come from one store query per resolution. The host
// player (show page or fullscreen player) is paused while the sheet is open and resumed when it closes, except
// towards the downloads screen. The opener hears once, after the sheet has gone, that downloads were really added;
// a batch that added nothing (all already stored) or failed to store says so in the sheet, which stays open.
//
// Open it with makeForShow() and present it without animation (the sheet animates itself in). GUI thread only.
class DownloadSelectionViewController : public ViewController,
                                        public CollectionViewDataSource,
                                        public CollectionViewDelegate {
    Q_OBJECT
public:
    struct Dependencies {
        DownloadTaskDatabaseService* store = nullptr; // the download queue's store when unset
        VideoDownloadManager* manager = nullptr;      // the shared queue when unset
        std::function<int()> defaultResolution;       // the configuration's when unset
        // Makes the downloads screen the my-downloads button opens; a plain one when unset.
        std::function<ViewController*()> makeDownloadsScreen;
    };
    static inline const QStringList resolutionLabels{QStringLiteral("360p"), QStringLiteral("540p"),
                                                     QStringLiteral("720p"), QStringLiteral("1080p")};

    DownloadSelectionViewController(qint64 videoId, const QString& videoTitle, const QString& coverImageURL,
                                    const QList<VideoEpisode>& episodes, QWidget* parent = nullptr);
    DownloadSelectionViewController(qint64 videoId, const QString& videoTitle, const QString& coverImageURL,
                                    const QList<VideoEpisode>& episodes, Dependencies dependencies,
                                    QWidget* parent = nullptr);
    ~DownloadSelectionViewController() override;

    // The sheet as the show page (or the fullscreen player on its behalf) opens it: `onDownloadAdded` runs once
    // after the sheet closed when episodes were added; `resumeHost` is the show page whose player the sheet resumes
    // when it was playing.
    [[nodiscard]] static DownloadSelectionViewController*
    makeForShow(qint64 videoId, const QString& videoTitle, const QString& coverImageURL,
                const QList<VideoEpisode>& episodes, std::function<void()> onDownloadAdded,
                VideoDetailViewController* resumeHost, bool hostWasPlaying);
    // The resolution label of a resolution code: 2 "360p", 4 "720p", 5 "1080p", anything else "540p".
    [[nodiscard]] static QString resolutionLabel(int code);

    // Set by the opener before presenting.
    std::function<void()> onDownloadAdded;
    bool shouldResumePlaybackOnDismiss = false;
    QPointer<VideoDetailViewController> resumeDetailViewController;
    QPointer<FullscreenPlayerViewController> resumeFullscreenViewController;

    [[nodiscard]] qint64 videoId() const { return videoId_; }
    [[nodiscard]] const QList<VideoEpisode>& episodes() const { return episodes_; }
    [[nodiscard]] const QSet<qint64>& selectedEpisodeIds() const { return selectedEpisodeIds_; }
    [[nodiscard]] QString selectedResolution() const { return selectedResolution_; }
    [[nodiscard]] bool isEpisodeQueuedOrDownloaded(qint64 episodeId) const {
        return downloadedIds_.contains(episodeId);
    }
    // How many times the store was asked which episodes are queued or downloaded.
    [[nodiscard]] int downloadedLookupCount() const { return downloadedLookups_; }
    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* resolutionValueLabel() const { return resolutionValueLabel_; }
    [[nodiscard]] Label* selectedCountLabel() const { return selectedCountLabel_; }
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }
    [[nodiscard]] Button* downloadButton() const { return downloadButton_; }
    [[nodiscard]] Button* myDownloadsButton() const { return myDownloadsButton_; }
    [[nodiscard]] Button* closeButton() const { return closeButton_; }
    [[nodiscard]] Button* resolutionButton() const { return resolutionButton_; }

    // The tasks the download button would enqueue now.
    [[nodiscard]] QList<DownloadTask> enqueueSelectedEpisodes() const;
    void selectResolution(const QString& label);
    void showResolutionSheet();
    void downloadTapped();
    void closeTapped();
    void myDownloadsTapped();
    void dismissAnimated();
    void showToast(const QString& text);
    [[nodiscard]] QString toastText() const;

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupUI();
    void updateSelectionLabels();
    void refreshDownloadedMarks();
    void pauseHostPlayback();
    void resumeHostPlaybackIfNeeded();
    void handleEnqueueResult(DownloadTaskDatabaseService::AddTasksResult result);
    [[nodiscard]] qreal containerHeight() const;

    qint64 videoId_;
    QString videoTitle_;
    QString coverImageURL_;
    QList<VideoEpisode> episodes_;
    DownloadTaskDatabaseService& store_;
    QPointer<VideoDownloadManager> manager_;
    std::function<ViewController*()> makeDownloadsScreen_;
    QSet<qint64> selectedEpisodeIds_;
    QSet<qint64> downloadedIds_;
    QString selectedResolution_;
    bool shouldNotifyDownloadAdded_ = false;
    bool enqueueing_ = false;
    bool dismissing_ = false;
    int downloadedLookups_ = 0;

    View* dimView_ = nullptr;
    View* containerView_ = nullptr;
    Label* titleLabel_ = nullptr;
    Button* closeButton_ = nullptr;
    View* resolutionContainer_ = nullptr;
    Label* resolutionLabel_ = nullptr;
    Label* resolutionValueLabel_ = nullptr;
    ImageView* resolutionArrowImageView_ = nullptr;
    Button* resolutionButton_ = nullptr;
    View* selectionContainer_ = nullptr;
    Label* selectedCountLabel_ = nullptr;
    Label* episodeLabel_ = nullptr;
    CollectionView* collectionView_ = nullptr;
    View* bottomBar_ = nullptr;
    Button* downloadButton_ = nullptr;
    Button* myDownloadsButton_ = nullptr;
    View* toastView_ = nullptr;
    Label* toastLabel_ = nullptr;
};

} // namespace corvale
