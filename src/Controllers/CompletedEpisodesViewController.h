#pragma once

#include "Models/DownloadGroup.h"
#include "Views/Base/EditModeManager.h"
#include "platform/core/Publisher.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QSet>

#include <functional>

namespace corvale {

class CollectionView;
class DownloadTaskDatabaseService;
class VideoDetailViewController;
class VideoDownloadManager;

// The finished downloads of one show, one row per episode and resolution, where offline playback starts: a tap
// hands the episode and its resolution to a new show page, which plays the downloaded copy. In edit mode episodes
// are selected (kept by task id) and deleted after a confirmation. The list follows the task store and the screen
// pops itself when the show has no finished download left. GUI thread only.
class CompletedEpisodesViewController : public ViewController,
                                        public CollectionViewDataSource,
                                        public CollectionViewDelegate {
    Q_OBJECT
public:
    struct Dependencies {
        DownloadTaskDatabaseService* store = nullptr; // the download queue's store when unset
        VideoDownloadManager* manager = nullptr;      // the shared queue when unset
        // Makes the show page a tap pushes; a plain one when unset.
        std::function<VideoDetailViewController*()> makeShowPage;
    };

    static constexpr qreal rowHeight = 104;

    explicit CompletedEpisodesViewController(const DownloadGroup& group, QWidget* parent = nullptr);
    CompletedEpisodesViewController(const DownloadGroup& group, Dependencies dependencies, QWidget* parent = nullptr);
    ~CompletedEpisodesViewController() override;

    [[nodiscard]] const DownloadGroup& group() const { return group_; }
    [[nodiscard]] const QList<DownloadTask>& episodes() const { return episodes_; }
    [[nodiscard]] bool isEditing() const { return editModeManager_.isEditing(); }
    [[nodiscard]] const QSet<QString>& selectedTaskIds() const { return selectedTaskIds_; }
    [[nodiscard]] CollectionView* tableView() const { return tableView_; }

    void toggleEditMode();
    void selectAllItems();
    void deleteSelected();
    void reloadEpisodes();
    void playEpisode(const DownloadTask& task);

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    QString itemIdentifier(const IndexPath& path) const override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QMarginsF> insetForSection(CollectionView* collectionView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void updateNavigationItems();
    void editModeDidChange(bool editing);
    void deleteEpisodes();
    void showAlert(const QString& message);

    DownloadGroup group_;
    DownloadTaskDatabaseService& store_;
    VideoDownloadManager& manager_;
    std::function<VideoDetailViewController*()> makeShowPage_;
    QList<DownloadTask> episodes_;
    EditModeManager editModeManager_;
    CancellableSet cancellables_;
    QSet<QString> selectedTaskIds_;
    View* hairline_ = nullptr;
    CollectionView* tableView_ = nullptr;
    bool popping_ = false;
};

} // namespace corvale
