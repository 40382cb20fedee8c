#include "Controllers/HistoryViewController.h"

#include "Controllers/FavoritesViewController.h"
#include "Controllers/LibraryEditBar.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/HistoryService.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Library/HistoryCardCell.h"
#include "Views/Library/HistorySectionHeaderView.h"
#include "platform/core/DateFormatting.h"
#include "platform/core/Localization.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SystemColor.h"

#include <QMap>
#include <QPointer>

#include <cmath>
#include <limits>

namespace corvale {

namespace {

const QString kHistoryCardCellId = QStringLiteral("HistoryCardCell");
const QString kHistoryHeaderId = QStringLiteral("HistorySectionHeaderView");
const QString kWatchingSectionId = QStringLiteral("watching");
constexpr double kHistoryWatchedThrough = 0.98;

} // namespace

HistoryViewController::HistoryViewController(QWidget* parent)
    : HistoryViewController(Dependencies{}, parent) {}

HistoryViewController::HistoryViewController(Dependencies dependencies, QWidget* parent)
    : ViewController(parent)
    , historyService_(dependencies.history ? *dependencies.history : HistoryService::shared())
    , makeShowPage_(std::move(dependencies.makeShowPage))
    , now_(std::move(dependencies.now)) {
    if (!makeShowPage_)
        makeShowPage_ = [] { return new VideoDetailViewController(); };
    if (!now_)
        now_ = [] { return QDateTime::currentDateTime(); };
    searchBar_ = new SearchBar(this);
    CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 12;
    layout.minimumInteritemSpacing = 0;
    collectionView_ = new CollectionView(layout, this);
    emptyView_ = new EmptyStateView(this);
    emptyView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("clock"), 60));
    emptyView_->messageLabel()->setText(Localization::text("historyEmptyMessage"));
    emptyView_->refreshButton()->hide();
}

HistoryViewController::~HistoryViewController() = default;

QString HistoryViewController::itemId(const QString& sectionId, const QString& entryId) {
    return sectionId + QStringLiteral("::") + entryId;
}

QList<HistoryViewController::Section> HistoryViewController::makeSections(const QList<LocalHistoryVideo>& history,
                                                                          const QString& query, const QDateTime& now) {
    const QString needle = query.trimmed().toLower();
    QList<LocalHistoryVideo> working;
    for (const auto& entry : history) {
        const QString haystack = (entry.title + QLatin1Char(' ') + entry.category.value_or(QString())).toLower();
        if (needle.isEmpty() || haystack.contains(needle))
            working.append(entry);
    }
    QList<Section> sections;
    Section watching{kWatchingSectionId, Localization::text("watchingTitle"), std::numeric_limits<qint64>::max(), {}};
    QSet<QString> watchingIds;
    for (const auto& entry : working) {
        // NaN fails both comparisons, so an unreadable progress lists the entry under its day.
        if (entry.watchProgress > 0 && entry.watchProgress < kHistoryWatchedThrough) {
            watching.videos.append(entry);
            watchingIds.insert(entry.id);
        }
    }
    if (!watching.videos.isEmpty())
        sections.append(watching);
    QMap<QDate, QList<LocalHistoryVideo>> days;
    for (const auto& entry : working)
        if (!watchingIds.contains(entry.id))
            days[entry.watchedAt.toLocalTime().date()].append(entry);
    const QDate today = now.toLocalTime().date();
    qint64 n = 0;
    for (auto it = days.end(); it != days.begin();) {
        --it;
        Section day;
        day.id = it.key().toString(QStringLiteral("yyyy-MM-dd"));
        day.title = DateFormatting::relativeDayTitle(it.key(), today);
        day.sortKey = std::numeric_limits<qint64>::max() - 1 - n++;
        day.videos = it.value();
        sections.append(day);
    }
    return sections;
}

void HistoryViewController::viewDidLoad() {
    setTitle(Localization::text("historyTitle"));
    setBackgroundColor(SystemColor::systemGroupedBackground());
    searchBar_->setPlaceholder(Localization::text("searchPlaceholder"));
    connect(searchBar_, &SearchBar::textChanged, this, &HistoryViewController::setSearchQuery);
    collectionView_->setBackgroundColor(SystemColor::systemGroupedBackground());
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->registerCell<HistoryCardCell>(kHistoryCardCellId);
    collectionView_->registerHeader<HistorySectionHeaderView>(kHistoryHeaderId);
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);
    QPointer<HistoryViewController> self(this);
    LibraryEditBar::installContextMenu(collectionView_, [self](const IndexPath& path) {
        if (self)
            self->showContextMenu(path);
    });
    editModeManager_.isEditingSubject()
        .publisher()
        .receiveOnMain()
        .sink([self](bool editing) {
            if (self)
                self->editModeDidChange(editing);
        })
        .store(cancellables_);
    updateNavigationItems();
    historyService_.historyDidChange()
        .receiveOnMain()
        .sink([self](std::monostate) {
            if (self)
                self->loadHistory();
        })
        .store(cancellables_);
    loadHistory();
}

void HistoryViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    LibraryEditBar::setTabBarHidden(this, true);
    LibraryEditBar::showNavigationBar(this, animated);
    loadHistory();
    updateNavigationItems();
}

void HistoryViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    LibraryEditBar::showNavigationBar(this, false);
}

void HistoryViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    LibraryEditBar::showTabBarIfLeavingStack(this);
}

void HistoryViewController::viewDidLayoutSubviews() {
    const qreal top = safeAreaInsets().top();
    const bool searching = !editModeManager_.isEditing();
    searchBar_->setVisible(searching);
    const qreal searchHeight = searching ? SearchBar::preferredHeight : 0;
    searchBar_->setFrame(QRectF(0, top, width(), searchHeight));
    const QRectF list(0, top + searchHeight, width(), qMax<qreal>(0, height() - top - searchHeight));
    collectionView_->setFrame(list);
    emptyView_->setFrame(list);
}

void HistoryViewController::loadHistory() {
    history_ = historyService_.loadHistory();
    applySnapshot();
    const bool empty = history_.isEmpty();
    emptyView_->setVisible(empty);
    collectionView_->setVisible(!empty);
    updateNavigationItems();
}

void HistoryViewController::setSearchQuery(const QString& query) {
    searchQuery_ = query;
    if (searchBar_->text() != query)
        searchBar_->setText(query);
    applySnapshot();
}

void HistoryViewController::applySnapshot() {
    sections_ = makeSections(history_, searchQuery_, now_());
    QSet<QString> present;
    for (const auto& section : sections_)
        for (const auto& entry : section.videos)
            present.insert(itemId(section.id, entry.id));
    selectedItemIds_.intersect(present);
    collectionView_->reloadData();
}

int HistoryViewController::itemCount() const {
    int count = 0;
    for (const auto& section : sections_)
        count += int(section.videos.size());
    return count;
}

void HistoryViewController::updateNavigationItems() {
    NavigationItem* item = navigationItem();
    if (editModeManager_.isEditing()) {
        LibraryEditBar::applyEditingItems(
            item, this, int(selectedItemIds_.size()), [this] { toggleEditMode(); }, [this] { selectAllItems(); },
            [this] { deleteSelected(); });
        return;
    }
    item->setLeftBarButtonItem(nullptr);
    item->setRightBarButtonItem(EditModeManager::makeEditBarButtonItem(
        this, [this] { toggleEditMode(); }, !history_.isEmpty()));
}

void HistoryViewController::toggleEditMode() {
    editModeManager_.setEditing(!editModeManager_.isEditing());
}

void HistoryViewController::editModeDidChange(bool) {
    selectedItemIds_.clear();
    for (auto* cell : collectionView_->visibleCells())
        cell->setSelected(false);
    viewDidLayoutSubviews();
    collectionView_->reloadData();
    updateNavigationItems();
}

void HistoryViewController::selectAllItems() {
    if (itemCount() == selectedItemIds_.size()) {
        selectedItemIds_.clear();
    } else {
        for (const auto& section : sections_)
            for (const auto& entry : section.videos)
                selectedItemIds_.insert(itemId(section.id, entry.id));
    }
    for (const auto& path : collectionView_->indexPathsForVisibleItems())
        if (auto* cell = qobject_cast<HistoryCardCell*>(collectionView_->cellForItem(path)))
            cell->setCellSelected(selectedItemIds_.contains(itemIdentifier(path)));
    updateNavigationItems();
}

void HistoryViewController::deleteSelected() {
    const int count = int(selectedItemIds_.size());
    if (count == 0)
        return;
    const QString message = count == 1 ? Localization::text("historyDeleteMessage")
                                       : Localization::text("historyDeleteMultipleMessage", int(count));
    auto* alert = new AlertController(Localization::text("historyDeleteTitle"), message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    QPointer<HistoryViewController> self(this);
    alert->addAction({Localization::text("commonDelete"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->deleteHistoryItems();
                      }});
    present(alert, true);
}

void HistoryViewController::deleteHistoryItems() {
    QStringList ids;
    for (const auto& section : sections_)
        for (const auto& entry : section.videos)
            if (selectedItemIds_.contains(itemId(section.id, entry.id)) && !ids.contains(entry.id))
                ids.append(entry.id);
    for (const auto& id : ids)
        historyService_.removeHistory(id, true);
    selectedItemIds_.clear();
    editModeManager_.setEditing(false);
}

void HistoryViewController::showContextMenu(const IndexPath& path) {
    const LocalHistoryVideo* entry = entryAt(path);
    if (editModeManager_.isEditing() || !entry)
        return;
    const QString id = entry->id;
    auto* menu = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    QPointer<HistoryViewController> self(this);
    menu->addAction({Localization::text("commonDelete"), AlertController::Action::Style::destructive, [self, id] {
                         if (self)
                             self->historyService_.removeHistory(id, true);
                     }});
    menu->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(menu, true);
}

const LocalHistoryVideo* HistoryViewController::entryAt(const IndexPath& path) const {
    if (path.section < 0 || path.section >= sections_.size())
        return nullptr;
    const auto& videos = sections_.at(path.section).videos;
    if (path.item < 0 || path.item >= videos.size())
        return nullptr;
    return &videos.at(path.item);
}

int HistoryViewController::numberOfSections(CollectionView*) {
    return int(sections_.size());
}

int HistoryViewController::numberOfItems(CollectionView*, int section) {
    return section >= 0 && section < sections_.size() ? int(sections_.at(section).videos.size()) : 0;
}

QString HistoryViewController::itemIdentifier(const IndexPath& path) const {
    const LocalHistoryVideo* entry = entryAt(path);
    return entry ? itemId(sections_.at(path.section).id, entry->id) : QString();
}

CollectionViewCell* HistoryViewController::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    auto* cell = static_cast<HistoryCardCell*>(collectionView->dequeueReusableCell(kHistoryCardCellId, path));
    if (const LocalHistoryVideo* entry = entryAt(path)) {
        const bool editing = editModeManager_.isEditing();
        cell->configure(*entry, editing, editing && selectedItemIds_.contains(itemIdentifier(path)), now_());
    }
    return cell;
}

CollectionReusableView* HistoryViewController::viewForHeader(CollectionView* collectionView, const IndexPath& path) {
    auto* header =
        static_cast<HistorySectionHeaderView*>(collectionView->dequeueReusableHeader(kHistoryHeaderId, path));
    if (path.section >= 0 && path.section < sections_.size())
        header->titleLabel()->setText(sections_.at(path.section).title);
    header->actionButton()->hide();
    header->separatorView()->hide();
    return header;
}

void HistoryViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    const LocalHistoryVideo* entry = entryAt(path);
    if (!entry)
        return;
    if (editModeManager_.isEditing()) {
        const QString id = itemIdentifier(path);
        if (selectedItemIds_.contains(id))
            selectedItemIds_.remove(id);
        else
            selectedItemIds_.insert(id);
        if (auto* cell = qobject_cast<HistoryCardCell*>(collectionView_->cellForItem(path)))
            cell->setCellSelected(selectedItemIds_.contains(id));
        updateNavigationItems();
        return;
    }
    const auto showId = FavoritesViewController::showId(entry->id);
    auto* navigation = navigationController();
    if (!showId || !navigation)
        return;
    auto* page = makeShowPage_();
    page->videoData = QVariantMap{{QStringLiteral("id"), *showId},
                                  {QStringLiteral("name"), entry->title},
                                  {QStringLiteral("poster_path"), entry->thumbnail},
                                  {QStringLiteral("overview"), entry->description.value_or(QString())},
                                  {QStringLiteral("category"), entry->category.value_or(QString())}};
    navigation->pushViewController(page, true);
}

std::optional<QSizeF> HistoryViewController::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    return QSizeF(qMax<qreal>(0, collectionView->width() - 32), 96);
}

std::optional<QSizeF> HistoryViewController::sizeForHeader(CollectionView* collectionView, int) {
    return QSizeF(collectionView->width(), 32);
}

std::optional<QMarginsF> HistoryViewController::insetForSection(CollectionView*, int) {
    return QMarginsF(16, 8, 16, 18);
}

} // namespace corvale
