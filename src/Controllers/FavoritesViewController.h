#pragma once

#include "Models/LocalFavoriteVideo.h"
#include "Views/Base/EditModeManager.h"
#include "platform/core/Publisher.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QSet>

#include <functional>
#include <optional>

namespace corvale {

class AlertController;
class CollectionView;
class EmptyStateView;
class FavoriteService;
class SearchBar;
class VideoDetailViewController;

// The favourite shows as a two-column grid of cards, newest first, filtered by a search field over title,
// description and category. A tap opens the show page; a long press (or right click) removes one favourite at
// once; edit mode selects cards (kept by show id) and deletes them after a confirmation; the edit button's menu
// clears all after a confirmation, mirrored to the cloud like single removals. The grid follows every change of the
// favourites store. GUI thread only.
class FavoritesViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
    Q_OBJECT
public:
    struct Dependencies {
        FavoriteService* favorites = nullptr; // the shared store when unset
        std::function<VideoDetailViewController*()> makeShowPage;
    };

    explicit FavoritesViewController(QWidget* parent = nullptr);
    explicit FavoritesViewController(Dependencies dependencies, QWidget* parent = nullptr);
    ~FavoritesViewController() override;

    // The show id of a favourite as an integer: an optional sign and decimal digits within range; none otherwise.
    [[nodiscard]] static std::optional<qint64> showId(const QString& id);

    [[nodiscard]] const QList<LocalFavoriteVideo>& allFavorites() const { return allFavorites_; }
    [[nodiscard]] const QList<LocalFavoriteVideo>& shownFavorites() const { return shown_; }
    [[nodiscard]] const QSet<QString>& selectedIds() const { return selectedIds_; }
    [[nodiscard]] bool isEditing() const { return editModeManager_.isEditing(); }
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }
    [[nodiscard]] EmptyStateView* emptyView() const { return emptyView_; }
    [[nodiscard]] SearchBar* searchBar() const { return searchBar_; }

    void toggleEditMode();
    void selectAllTapped();
    void deleteSelectedTapped();
    void clearAllTapped();
    void loadFavorites();
    void setSearchQuery(const QString& query);
    // The context menu of the item at `path` (none in edit mode).
    void showContextMenu(const IndexPath& path);

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    QString itemIdentifier(const IndexPath& path) const override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void applySnapshot();
    void updateLayout();
    void updateNavigationItems();
    void editModeDidChange(bool editing);
    void deleteFavorites();
    void leaveEditMode();

    FavoriteService& favorites_;
    std::function<VideoDetailViewController*()> makeShowPage_;
    CancellableSet cancellables_;
    EditModeManager editModeManager_;
    QSet<QString> selectedIds_;
    QList<LocalFavoriteVideo> allFavorites_;
    QList<LocalFavoriteVideo> shown_;
    QString currentSearchQuery_;
    SearchBar* searchBar_ = nullptr;
    CollectionView* collectionView_ = nullptr;
    EmptyStateView* emptyView_ = nullptr;
};

} // namespace corvale
