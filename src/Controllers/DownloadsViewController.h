#pragma once

#include "Models/DownloadGroup.h"
#include "Models/DownloadTask.h"
#include "Views/Base/EditModeManager.h"
#include "platform/core/Publisher.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QSet>

#include <functional>

namespace corvale {

class CollectionView;
class DownloadTaskDatabaseService;
class EmptyStateView;
class SegmentedControl;
class VideoDownloadManager;

// The downloads screen: the unfinished downloads (pending, downloading, paused, failed; newest first) and the
// finished ones grouped by show, switched by a segmented control. It owns no download state: it reads the task
// store, redraws when the store publishes, refreshes a single row for a progress step of more than 0.001 or a
// status change, and sends every command to the download queue. In edit mode rows are selected and deleted after a
// confirmation; the selection is kept by task id (by show in the finished segment), so a list rebuilt between the
// choice and the confirmation never deletes something the viewer did not choose. Pushed from the profile tab, or
// presented from the download picker in its own navigation controller (then with a Done button). GUI thread only.
class DownloadsViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
    Q_OBJECT
public:
    enum class DownloadSection { downloading, completed };
    struct Dependencies {
        DownloadTaskDatabaseService* store = nullptr; // the download queue's store when unset
        VideoDownloadManager* manager = nullptr;      // the shared queue when unset
        std::function<void()> clearDownloadNotices;   // the notification service's when unset
    };

    static constexpr qreal downloadingRowHeight = 132;
    static constexpr qreal completedRowHeight = 116;

    explicit DownloadsViewController(QWidget* parent = nullptr);
    explicit DownloadsViewController(Dependencies dependencies, QWidget* parent = nullptr);
    ~DownloadsViewController() override;

    [[nodiscard]] const QList<DownloadTask>& downloadingTasks() const { return downloadingTasks_; }
    [[nodiscard]] const QList<DownloadGroup>& completedGroups() const { return completedGroups_; }
    [[nodiscard]] DownloadSection currentSection() const { return currentSection_; }
    [[nodiscard]] bool isEditing() const { return editModeManager_.isEditing(); }
    // The chosen rows' keys: task ids, or show ids in the finished segment.
    [[nodiscard]] const QSet<QString>& selectedIds() const { return selectedIds_; }
    [[nodiscard]] SegmentedControl* segmentedControl() const { return segmentedControl_; }
    [[nodiscard]] CollectionView* tableView() const { return tableView_; }
    [[nodiscard]] EmptyStateView* emptyView() const { return emptyView_; }
    // How many single rows were refreshed for task updates (a whole-table reload is not counted).
    [[nodiscard]] int rowRefreshCount() const { return rowRefreshCount_; }

    // Control actions.
    void segmentChanged();
    void toggleEditMode();
    void selectAllItems();
    void deleteSelected();
    void dismissIfPresented();
    void handlePauseResume(const DownloadTask& task);
    void handleTaskUpdate(const DownloadTask& task);
    void loadDownloads();

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    QString itemIdentifier(const IndexPath& path) const override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] QString rowKey(int row) const;
    void updateEmptyState();
    void updateNavigationItems();
    void editModeDidChange(bool editing);
    void deleteSelectedItems();
    void refreshRow(int row, const QString& taskId);
    void applySelectionToVisibleCells();
    void dropVanishedSelection();

    DownloadTaskDatabaseService& store_;
    VideoDownloadManager& manager_;
    std::function<void()> clearDownloadNotices_;
    QList<DownloadTask> downloadingTasks_;
    QList<DownloadGroup> completedGroups_;
    CancellableSet cancellables_;
    DownloadSection currentSection_ = DownloadSection::downloading;
    EditModeManager editModeManager_;
    QSet<QString> selectedIds_;
    SegmentedControl* segmentedControl_ = nullptr;
    CollectionView* tableView_ = nullptr;
    EmptyStateView* emptyView_ = nullptr;
    int rowRefreshCount_ = 0;
};

} // namespace corvale
