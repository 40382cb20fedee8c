/*
 * Lists the downloaded episodes of one show and either plays a tapped row or, in edit mode,
 * toggles its selection. episodes_ starts from the group passed in and is afterwards replaced by
 * reloadEpisodes whenever the store publishes a change. Edit mode works the same way: callers only
 * set the state in editModeManager_, and the subscription made in viewDidLoad clears the selection
 * and redraws. Deletion goes through the download manager, and the rows follow from the store's
 * next notice.
 */
#include "Controllers/CompletedEpisodesViewController.h"

#include "Controllers/LibraryEditBar.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Views/Base/ResolutionUtil.h"
#include "Views/Downloads/CompletedEpisodeCell.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SystemColor.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace corvale {

namespace {

const QString kCompletedEpisodeCellId = QStringLiteral("CompletedEpisodeCell");

// Takes the list by value and sorts that copy by episodeId. The sort is stable, so rows of the
// same episode in different resolutions keep their incoming order: ids 7a, 3, 7b become 3, 7a, 7b.
QList<DownloadTask> sortedByEpisode(QList<DownloadTask> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const DownloadTask& a, const DownloadTask& b) { return a.episodeId < b.episodeId; });
    return tasks;
}

} // namespace

CompletedEpisodesViewController::CompletedEpisodesViewController(const DownloadGroup& group, QWidget* parent)
    : CompletedEpisodesViewController(group, Dependencies{}, parent) {}

// Each dependency falls back on its own. If only a manager is passed, the store still comes from
// the shared manager's database, so a caller replacing one usually has to pass both. Store and
// manager are kept as references and must outlive the screen.
CompletedEpisodesViewController::CompletedEpisodesViewController(const DownloadGroup& group, Dependencies dependencies,
                                                                 QWidget* parent)
    : ViewController(parent)
    , group_(group)
    , store_(dependencies.store ? *dependencies.store : VideoDownloadManager::shared().database())
    , manager_(dependencies.manager ? *dependencies.manager : VideoDownloadManager::shared())
    , makeShowPage_(std::move(dependencies.makeShowPage))
    , episodes_(sortedByEpisode(group.episodes)) {
    if (!makeShowPage_)
        makeShowPage_ = [] { return new VideoDetailViewController(); };
    hairline_ = new View(this);
    CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    tableView_ = new CollectionView(layout, this);
}

CompletedEpisodesViewController::~CompletedEpisodesViewController() = default;

void CompletedEpisodesViewController::viewDidLoad() {
    setTitle(group_.videoTitle);
    setBackgroundColor(SystemColor::systemBackground());
    hairline_->setBackgroundColor(SystemColor::separator());
    tableView_->setBackgroundColor(SystemColor::systemBackground());
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->registerCell<CompletedEpisodeCell>(kCompletedEpisodeCellId);
    tableView_->setDataSource(this);
    tableView_->setCollectionDelegate(this);
    QPointer<CompletedEpisodesViewController> self(this);
    // This subscription is what carries a change of edit mode to the list and the bar buttons;
    // toggleEditMode and deleteEpisodes rely on it.
    editModeManager_.isEditingSubject()
        .publisher()
        .receiveOnMain()
        .sink([self](bool editing) {
            if (self)
                self->editModeDidChange(editing);
        })
        .store(cancellables_);
    // The published tasks serve only as a signal. reloadEpisodes fetches the completed groups from
    // the store itself, because the list needs them grouped by show.
    store_.tasksPublisher()
        .receiveOnMain()
        .sink([self](const QList<DownloadTask>&) {
            if (self)
                self->reloadEpisodes();
        })
        .store(cancellables_);
    updateNavigationItems();
    tableView_->reloadData();
}

void CompletedEpisodesViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    LibraryEditBar::setTabBarHidden(this, true);
    LibraryEditBar::showNavigationBar(this, animated);
}

void CompletedEpisodesViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    LibraryEditBar::showNavigationBar(this, false);
}

void CompletedEpisodesViewController::viewDidLayoutSubviews() {
    const qreal top = safeAreaInsets().top();
    // The half-point line sits directly under the top inset and the table starts below it: with an
    // inset of 88 and a height of 800, the table begins at 88.5 and is 711.5 high. The lower bound
    // of 0 keeps the height from going negative while the view is still smaller than the inset.
    hairline_->setFrame(QRectF(0, top, width(), 0.5));
    tableView_->setFrame(QRectF(0, top + 0.5, width(), qMax<qreal>(0, height() - top - 0.5)));
}

void CompletedEpisodesViewController::reloadEpisodes() {
    // Once the pop has begun, later store notices are ignored, so the navigation stack is not
    // popped twice.
    if (popping_)
        return;
    for (const auto& candidate : store_.fetchCompletedTasks()) {
        if (candidate.videoId != group_.videoId)
            continue;
        episodes_ = sortedByEpisode(candidate.episodes);
        QSet<QString> present;
        for (const auto& task : episodes_)
            present.insert(task.id);
        // Drops selected ids whose tasks have gone: with a, b and c selected and only a and c
        // left, a and c stay. This keeps the count in the edit bar right and the selection a
        // subset of the list, which selectAllItems relies on. It has to happen before the bar
        // items are updated.
        selectedTaskIds_.intersect(present);
        tableView_->reloadData();
        updateNavigationItems();
        if (!episodes_.isEmpty())
            return;
        // A group that is still listed but has no episodes is treated like a missing one.
        break;
    }
    // Nothing of this show is left downloaded (deleted here or elsewhere): back to the downloads list.
    episodes_.clear();
    tableView_->reloadData();
    // Pops only while this screen is on top, since popping would otherwise remove whichever page
    // covers it. In that case popping_ stays false, so a later notice can still close the screen.
    if (auto* navigation = navigationController(); navigation && navigation->topViewController() == this) {
        popping_ = true;
        navigation->popViewController(true);
    }
}

void CompletedEpisodesViewController::updateNavigationItems() {
    NavigationItem* item = navigationItem();
    if (editModeManager_.isEditing()) {
        LibraryEditBar::applyEditingItems(
            item, this, int(selectedTaskIds_.size()), [this] { toggleEditMode(); }, [this] { selectAllItems(); },
            [this] { deleteSelected(); });
        return;
    }
    item->setLeftBarButtonItem(nullptr);
    item->setRightBarButtonItem(EditModeManager::makeEditBarButtonItem(
        this, [this] { toggleEditMode(); }, !episodes_.isEmpty()));
}

void CompletedEpisodesViewController::toggleEditMode() {
    editModeManager_.setEditing(!editModeManager_.isEditing());
}

void CompletedEpisodesViewController::editModeDidChange(bool editing) {
    // Edit mode starts with nothing chosen and leaves nothing chosen behind.
    selectedTaskIds_.clear();
    // cellForItem sets the selected state only while editing, so the marks on visible cells have
    // to be removed here when edit mode ends.
    if (!editing) {
        for (auto* cell : tableView_->visibleCells())
            cell->setSelected(false);
    }
    tableView_->reloadData();
    updateNavigationItems();
}

void CompletedEpisodesViewController::selectAllItems() {
    if (!editModeManager_.isEditing())
        return;
    // Comparing sizes is enough because the selection holds only ids from the list. With five
    // episodes, a selection of three grows to all five, and a selection of five is cleared.
    if (!episodes_.isEmpty() && selectedTaskIds_.size() == episodes_.size()) {
        selectedTaskIds_.clear();
    } else {
        for (const auto& task : episodes_)
            selectedTaskIds_.insert(task.id);
    }
    // Only visible cells are touched; the others take their state from selectedTaskIds_ when
    // cellForItem configures them.
    for (const auto& path : tableView_->indexPathsForVisibleItems())
        if (auto* cell = tableView_->cellForItem(path))
            cell->setSelected(selectedTaskIds_.contains(episodes_.value(path.item).id));
    updateNavigationItems();
}

void CompletedEpisodesViewController::deleteSelected() {
    const int count = int(selectedTaskIds_.size());
    if (count == 0)
        return;
    const QString message = count == 1 ? Localization::text("downloadDeleteMessage")
                                       : Localization::text("downloadDeleteGroupMessage", int(count));
    auto* alert =
        new AlertController(Localization::text("downloadDeleteTitle"), message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    QPointer<CompletedEpisodesViewController> self(this);
    alert->addAction({Localization::text("commonDelete"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->deleteEpisodes();
                      }});
    present(alert, true);
}

void CompletedEpisodesViewController::deleteEpisodes() {
    // The ids are gathered before anything is deleted, so a reload that replaces episodes_ or
    // trims the selection cannot disturb the deletion loop. Walking episodes_ also gives the
    // deletions the order of the list, which the set does not have.
    QStringList ids;
    for (const auto& task : episodes_)
        if (selectedTaskIds_.contains(task.id))
            ids.append(task.id);
    for (const auto& id : ids)
        manager_.deleteDownload(id);
    selectedTaskIds_.clear();
    // Leaving edit mode restores the normal bar buttons through editModeDidChange.
    editModeManager_.setEditing(false);
}

void CompletedEpisodesViewController::playEpisode(const DownloadTask& task) {
    Log::line(QStringLiteral("▶️ [CompletedEpisodes] 开始播放离线剧集: 第%1集 %2")
                  .arg(task.episodeNumber)
                  .arg(task.resolution));
    // Two checks precede playback, both ending in the same message: the store must know a path for
    // the task, and a regular file must exist there. A record can outlast its file, so the path
    // alone does not prove that there is something to play.
    const auto path = store_.localFileURL(task.id);
    if (!path) {
        Log::line(QStringLiteral("❌ [CompletedEpisodes] 未找到本地文件: ") + task.id);
        showAlert(Localization::text("downloadFileNotFound"));
        return;
    }
    if (!QFileInfo(*path).isFile()) {
        Log::line(QStringLiteral("❌ [CompletedEpisodes] 本地文件不存在: ") + *path);
        showAlert(Localization::text("downloadFileNotFound"));
        return;
    }
    Log::line(QStringLiteral("✅ [CompletedEpisodes] 找到本地文件: ") + *path);
    auto* page = makeShowPage_();
    page->videoData = QVariantMap{
        {QStringLiteral("id"), task.videoId},
        {QStringLiteral("name"), task.videoTitle},
        {QStringLiteral("posters"), QVariantList{QVariantMap{{QStringLiteral("file_path"), task.coverImageURL}}}},
    };
    // The same code goes into the pending playback and into currentResolution, so the page and the
    // requested download agree on the resolution.
    const int resolution = ResolutionUtil::resolutionCode(task.resolution);
    page->pendingPlaybackFromCompletedDownload =
        VideoDetailViewController::PendingDownloadPlayback{task.episodeId, resolution};
    page->currentResolution = resolution;
    // Without a navigation controller nobody would take over the new page, so it is released here.
    if (auto* navigation = navigationController())
        navigation->pushViewController(page, true);
    else
        page->deleteLater();
}

void CompletedEpisodesViewController::showAlert(const QString& message) {
    auto* alert = new AlertController(QString(), message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::normal, {}});
    present(alert, true);
}

int CompletedEpisodesViewController::numberOfItems(CollectionView*, int) {
    return int(episodes_.size());
}

QString CompletedEpisodesViewController::itemIdentifier(const IndexPath& path) const {
    return episodes_.value(path.item).id;
}

CollectionViewCell* CompletedEpisodesViewController::cellForItem(CollectionView* collectionView,
                                                                 const IndexPath& path) {
    auto* cell = static_cast<CompletedEpisodeCell*>(collectionView->dequeueReusableCell(kCompletedEpisodeCellId, path));
    // value() returns a default task for an index outside the list, where at() would assert.
    const DownloadTask task = episodes_.value(path.item);
    const bool editing = editModeManager_.isEditing();
    cell->configure(task, editing);
    if (editing)
        cell->setSelected(selectedTaskIds_.contains(task.id));
    return cell;
}

void CompletedEpisodesViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    if (path.item < 0 || path.item >= episodes_.size())
        return;
    // A copy rather than a reference, so the task stays valid if a reload replaces episodes_ in
    // the meantime.
    const DownloadTask task = episodes_.at(path.item);
    if (!editModeManager_.isEditing()) {
        playEpisode(task);
        return;
    }
    Log::line(QStringLiteral("☑️ [CompletedEpisodes] 选择切换: ") + task.id);
    if (selectedTaskIds_.contains(task.id))
        selectedTaskIds_.remove(task.id);
    else
        selectedTaskIds_.insert(task.id);
    // There is no cell for a row that is off screen; the selection set is already up to date and
    // the cell picks it up later.
    if (auto* cell = tableView_->cellForItem(path))
        cell->setSelected(selectedTaskIds_.contains(task.id));
    updateNavigationItems();
}

std::optional<QSizeF> CompletedEpisodesViewController::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    // The section has no side insets, so a row as wide as the view fits and the flow layout places
    // one item per line.
    return QSizeF(collectionView->width(), rowHeight);
}

std::optional<QMarginsF> CompletedEpisodesViewController::insetForSection(CollectionView*, int) {
    return QMarginsF(0, 16, 0, 16);
}

} // namespace corvale
