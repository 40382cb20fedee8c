#pragma once

#include "Models/LocalHistoryVideo.h"
#include "Views/Base/EditModeManager.h"
#include "platform/core/Publisher.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <functional>

namespace corvale {

class CollectionView;
class EmptyStateView;
class HistoryService;
class SearchBar;
class VideoDetailViewController;

// The watch history, newest first: shows left part-way in a first "watching" section, all others in one section
// per calendar day (local time), newest day first, filtered by a search over title and category. A tap opens the
// show page; a long press (or right click) deletes one entry at once; edit mode selects entries (kept by id) and
// deletes them after a confirmation. The list follows every change of the history store. GUI thread only.
class HistoryViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
    Q_OBJECT
public:
    struct Dependencies {
        HistoryService* history = nullptr; // the shared store when unset
        std::function<VideoDetailViewController*()> makeShowPage;
        std::function<QDateTime()> now; // the clock the day sections and dates read
    };
    struct Section {
        QString id;
        QString title;
        qint64 sortKey = 0;
        QList<LocalHistoryVideo> videos;
    };

    explicit HistoryViewController(QWidget* parent = nullptr);
    explicit HistoryViewController(Dependencies dependencies, QWidget* parent = nullptr);
    ~HistoryViewController() override;

    // The sections of `history` for `query` as the screen lists them.
    [[nodiscard]] static QList<Section> makeSections(const QList<LocalHistoryVideo>& history, const QString& query,
                                                     const QDateTime& now);

    [[nodiscard]] const QList<Section>& sections() const { return sections_; }
    [[nodiscard]] const QSet<QString>& selectedItemIds() const { return selectedItemIds_; }
    [[nodiscard]] bool isEditing() const { return editModeManager_.isEditing(); }
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }
    [[nodiscard]] EmptyStateView* emptyView() const { return emptyView_; }
    [[nodiscard]] SearchBar* searchBar() const { return searchBar_; }
    [[nodiscard]] static QString itemId(const QString& sectionId, const QString& entryId);

    void toggleEditMode();
    void selectAllItems();
    void deleteSelected();
    void loadHistory();
    void setSearchQuery(const QString& query);
    void showContextMenu(const IndexPath& path);

    int numberOfSections(CollectionView* collectionView) override;
    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    CollectionReusableView* viewForHeader(CollectionView* collectionView, const IndexPath& path) override;
    QString itemIdentifier(const IndexPath& path) const override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForHeader(CollectionView* collectionView, int section) override;
    std::optional<QMarginsF> insetForSection(CollectionView* collectionView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void applySnapshot();
    void updateNavigationItems();
    void editModeDidChange(bool editing);
    void deleteHistoryItems();
    [[nodiscard]] const LocalHistoryVideo* entryAt(const IndexPath& path) const;
    [[nodiscard]] int itemCount() const;

    HistoryService& historyService_;
    std::function<VideoDetailViewController*()> makeShowPage_;
    std::function<QDateTime()> now_;
    QList<LocalHistoryVideo> history_;
    CancellableSet cancellables_;
    EditModeManager editModeManager_;
    QSet<QString> selectedItemIds_;
    QList<Section> sections_;
    QString searchQuery_;
    SearchBar* searchBar_ = nullptr;
    CollectionView* collectionView_ = nullptr;
    EmptyStateView* emptyView_ = nullptr;
};

} // namespace corvale
