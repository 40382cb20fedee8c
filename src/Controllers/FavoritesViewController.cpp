#include "Controllers/FavoritesViewController.h"

#include "Controllers/LibraryEditBar.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/FavoriteService.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Library/FavoriteCardCell.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SystemColor.h"

#include <QPointer>
#include <QRegularExpression>

#include <cmath>

namespace corvale {

namespace {

const QString kFavoriteCardCellId = QStringLiteral("FavoriteCardCell");

} // namespace

FavoritesViewController::FavoritesViewController(QWidget* parent)
    : FavoritesViewController(Dependencies{}, parent) {}

FavoritesViewController::FavoritesViewController(Dependencies dependencies, QWidget* parent)
    : ViewController(parent)
    , favorites_(dependencies.favorites ? *dependencies.favorites : FavoriteService::shared())
    , makeShowPage_(std::move(dependencies.makeShowPage)) {
    if (!makeShowPage_)
        makeShowPage_ = [] { return new VideoDetailViewController(); };
    searchBar_ = new SearchBar(this);
    CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = 12;
    layout.minimumLineSpacing = 12;
    layout.sectionInset = QMarginsF(16, 16, 16, 16);
    collectionView_ = new CollectionView(layout, this);
    emptyView_ = new EmptyStateView(this);
}

FavoritesViewController::~FavoritesViewController() = default;

std::optional<qint64> FavoritesViewController::showId(const QString& id) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(id).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

void FavoritesViewController::viewDidLoad() {
    setTitle(Localization::text("profileFavorites"));
    setBackgroundColor(SystemColor::systemGroupedBackground());
    collectionView_->setBackgroundColor(SystemColor::systemGroupedBackground());
    collectionView_->registerCell<FavoriteCardCell>(kFavoriteCardCellId);
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);
    emptyView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("heart.slash"), 60));
    emptyView_->messageLabel()->setText(Localization::text("favoritesEmptyMessage"));
    emptyView_->refreshButton()->hide();
    searchBar_->setPlaceholder(Localization::text("searchPlaceholder"));
    connect(searchBar_, &SearchBar::textChanged, this, &FavoritesViewController::setSearchQuery);
    QPointer<FavoritesViewController> self(this);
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
    favorites_.favoritesDidChange()
        .receiveOnMain()
        .sink([self](std::monostate) {
            if (self)
                self->loadFavorites();
        })
        .store(cancellables_);
    loadFavorites();
}

void FavoritesViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    LibraryEditBar::setTabBarHidden(this, true);
    LibraryEditBar::showNavigationBar(this, animated);
    loadFavorites();
}

void FavoritesViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    LibraryEditBar::showNavigationBar(this, false);
}

void FavoritesViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    LibraryEditBar::showTabBarIfLeavingStack(this);
}

void FavoritesViewController::viewDidLayoutSubviews() {
    const qreal top = safeAreaInsets().top();
    const bool searching = !editModeManager_.isEditing();
    searchBar_->setVisible(searching);
    const qreal searchHeight = searching ? SearchBar::preferredHeight : 0;
    searchBar_->setFrame(QRectF(0, top, width(), searchHeight));
    const QRectF grid(0, top + searchHeight, width(), qMax<qreal>(0, height() - top - searchHeight));
    collectionView_->setFrame(grid);
    emptyView_->setFrame(grid);
    updateLayout();
}

void FavoritesViewController::updateLayout() {
    const qreal w = collectionView_->width() > 0 ? collectionView_->width() : 390;
    const qreal itemWidth = std::floor((w - 32 - 12) / 2);
    const QSizeF size(itemWidth, FavoriteCardCell::heightForWidth(itemWidth, editModeManager_.isEditing()));
    if (collectionView_->collectionViewLayout().itemSize != size) {
        collectionView_->collectionViewLayout().itemSize = size;
        collectionView_->invalidateLayout();
    }
}

void FavoritesViewController::loadFavorites() {
    allFavorites_ = favorites_.loadFavorites();
    applySnapshot();
}

void FavoritesViewController::setSearchQuery(const QString& query) {
    currentSearchQuery_ = query;
    if (searchBar_->text() != query)
        searchBar_->setText(query);
    applySnapshot();
}

void FavoritesViewController::applySnapshot() {
    shown_.clear();
    const QString query = currentSearchQuery_.toLower();
    for (const auto& favorite : allFavorites_) {
        const bool keep = query.isEmpty() || favorite.title.toLower().contains(query) ||
                          (favorite.description && favorite.description->toLower().contains(query)) ||
                          (favorite.category && favorite.category->toLower().contains(query));
        if (keep)
            shown_.append(favorite);
    }
    QSet<QString> present;
    for (const auto& favorite : allFavorites_)
        present.insert(favorite.id);
    selectedIds_.intersect(present);
    collectionView_->reloadData();
    const bool empty = shown_.isEmpty();
    emptyView_->setVisible(empty);
    collectionView_->setVisible(!empty);
    updateNavigationItems();
}

void FavoritesViewController::updateNavigationItems() {
    NavigationItem* item = navigationItem();
    if (editModeManager_.isEditing()) {
        LibraryEditBar::applyEditingItems(
            item, this, int(selectedIds_.size()), [this] { toggleEditMode(); }, [this] { selectAllTapped(); },
            [this] { deleteSelectedTapped(); });
        return;
    }
    item->setLeftBarButtonItem(nullptr);
    QPointer<FavoritesViewController> self(this);
    auto* edit = new BarButtonItem(Localization::text("commonEdit"), [self] {
        if (self)
            self->toggleEditMode();
    });
    edit->setMenu({{Localization::text("commonEdit"), Image::systemNamed(QStringLiteral("pencil")),
                    [self] {
                        if (self)
                            self->toggleEditMode();
                    }},
                   {Localization::text("favoritesClearAll"), Image::systemNamed(QStringLiteral("trash")),
                    [self] {
                        if (self)
                            self->clearAllTapped();
                    },
                    true}});
    edit->setEnabled(!allFavorites_.isEmpty());
    item->setRightBarButtonItem(edit);
}

void FavoritesViewController::toggleEditMode() {
    editModeManager_.setEditing(!editModeManager_.isEditing());
}

void FavoritesViewController::leaveEditMode() {
    if (editModeManager_.isEditing())
        editModeManager_.setEditing(false);
}

void FavoritesViewController::editModeDidChange(bool editing) {
    selectedIds_.clear();
    // The grid's own selection from a tap outside edit mode is not carried into edit mode.
    for (auto* cell : collectionView_->visibleCells())
        cell->setSelected(false);
    viewDidLayoutSubviews();
    collectionView_->reloadData();
    Q_UNUSED(editing)
    applySnapshot();
}

void FavoritesViewController::selectAllTapped() {
    if (!editModeManager_.isEditing())
        return;
    bool allSelected = !shown_.isEmpty();
    for (const auto& favorite : shown_)
        allSelected = allSelected && selectedIds_.contains(favorite.id);
    for (const auto& favorite : shown_) {
        if (allSelected)
            selectedIds_.remove(favorite.id);
        else
            selectedIds_.insert(favorite.id);
    }
    for (const auto& path : collectionView_->indexPathsForVisibleItems())
        if (auto* cell = collectionView_->cellForItem(path))
            cell->setSelected(selectedIds_.contains(shown_.value(path.item).id));
    updateNavigationItems();
}

void FavoritesViewController::deleteSelectedTapped() {
    const int count = int(selectedIds_.size());
    if (count == 0)
        return;
    const QString message = count == 1 ? Localization::text("favoritesDeleteMessage")
                                       : Localization::text("favoritesDeleteMultipleMessage", int(count));
    auto* alert = new AlertController(Localization::text("commonDelete"), message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    QPointer<FavoritesViewController> self(this);
    alert->addAction({Localization::text("commonDelete"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->deleteFavorites();
                      }});
    present(alert, true);
}

void FavoritesViewController::deleteFavorites() {
    const QSet<QString> chosen = selectedIds_;
    for (const auto& favorite : allFavorites_)
        if (chosen.contains(favorite.id))
            favorites_.removeFavorite(favorite.id, true);
    selectedIds_.clear();
    loadFavorites();
    if (allFavorites_.isEmpty())
        leaveEditMode();
    else
        updateNavigationItems();
}

void FavoritesViewController::clearAllTapped() {
    auto* alert = new AlertController(Localization::text("favoritesClearAllTitle"),
                                      Localization::text("favoritesClearAllMessage"), AlertController::Style::alert);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    QPointer<FavoritesViewController> self(this);
    alert->addAction({Localization::text("favoritesClearAll"), AlertController::Action::Style::destructive, [self] {
                          if (!self)
                              return;
                          self->favorites_.clearFavorites(true);
                          self->loadFavorites();
                          self->leaveEditMode();
                      }});
    present(alert, true);
}

void FavoritesViewController::showContextMenu(const IndexPath& path) {
    if (editModeManager_.isEditing() || path.item < 0 || path.item >= shown_.size())
        return;
    const QString id = shown_.at(path.item).id;
    auto* menu = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    QPointer<FavoritesViewController> self(this);
    AlertController::Action remove{Localization::text("favoritesRemoveFromFavorites"),
                                   AlertController::Action::Style::destructive, [self, id] {
                                       if (!self)
                                           return;
                                       self->favorites_.removeFavorite(id, true);
                                       self->loadFavorites();
                                   }};
    remove.image = Image::systemNamed(QStringLiteral("heart.slash"));
    menu->addAction(std::move(remove));
    menu->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(menu, true);
}

int FavoritesViewController::numberOfItems(CollectionView*, int) {
    return int(shown_.size());
}

QString FavoritesViewController::itemIdentifier(const IndexPath& path) const {
    return shown_.value(path.item).id;
}

CollectionViewCell* FavoritesViewController::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    auto* cell = static_cast<FavoriteCardCell*>(collectionView->dequeueReusableCell(kFavoriteCardCellId, path));
    const auto favorite = shown_.value(path.item);
    const bool editing = editModeManager_.isEditing();
    cell->configure(favorite, editing);
    cell->setSelected(editing && selectedIds_.contains(favorite.id));
    return cell;
}

void FavoritesViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    if (path.item < 0 || path.item >= shown_.size())
        return;
    const LocalFavoriteVideo favorite = shown_.at(path.item);
    if (editModeManager_.isEditing()) {
        if (selectedIds_.contains(favorite.id))
            selectedIds_.remove(favorite.id);
        else
            selectedIds_.insert(favorite.id);
        if (auto* cell = collectionView_->cellForItem(path))
            cell->setSelected(selectedIds_.contains(favorite.id));
        updateNavigationItems();
        return;
    }
    const auto id = showId(favorite.id);
    if (!id) {
        Log::line(QStringLiteral("⚠️ [Favorites] 无效的视频 ID: ") + favorite.id);
        return;
    }
    auto* navigation = navigationController();
    if (!navigation)
        return;
    auto* page = makeShowPage_();
    page->videoData = QVariantMap{{QStringLiteral("id"), *id},
                                  {QStringLiteral("name"), favorite.title},
                                  {QStringLiteral("poster_path"), favorite.thumbnail},
                                  {QStringLiteral("overview"), favorite.description.value_or(QString())},
                                  {QStringLiteral("category"), favorite.category.value_or(QString())}};
    navigation->pushViewController(page, true);
}

} // namespace corvale
