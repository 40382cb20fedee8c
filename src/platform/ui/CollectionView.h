#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/ScrollView.h"

#include <QHash>
#include <QList>

#include <functional>
#include <vector>

namespace corvale {

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class TapGestureRecognizer;

// A scrolling grid or strip of cells laid out by a flow layout. Only the cells on screen exist; a cell that scrolls
// away is blanked (prepareForReuse) and waits in a pool per reuse identifier for the next item. Item counts are
// those of the last reloadData(). With item identifiers, reloadData(true) keeps the cell of every item that stays
// on screen (the identity-keeping update of snapshots). A tap on a cell, not on a control in it, selects the item.
// GUI thread only.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    using CellFactory = std::function<CollectionReusableView*()>;
    enum class ScrollPosition { top, centeredVertically, bottom, left, centeredHorizontally, right };

    explicit CollectionView(const CollectionViewFlowLayout& layout = {}, QWidget* parent = nullptr);
    ~CollectionView() override;

    [[nodiscard]] CollectionViewFlowLayout& collectionViewLayout() { return layout_; }
    // Apply changes made through collectionViewLayout().
    void invalidateLayout();

    template <typename Cell>
    void registerCell(const QString& reuseIdentifier) {
        registerCell(reuseIdentifier, [] { return new Cell; });
    }
    void registerCell(const QString& reuseIdentifier, CellFactory factory);
    template <typename View>
    void registerHeader(const QString& reuseIdentifier) {
        registerHeader(reuseIdentifier, [] { return new View; });
    }
    void registerHeader(const QString& reuseIdentifier, CellFactory factory);
    // A recycled or new cell for `path`; stops the program when the identifier was never registered.
    [[nodiscard]] CollectionViewCell* dequeueReusableCell(const QString& reuseIdentifier, const IndexPath& path);
    [[nodiscard]] CollectionReusableView* dequeueReusableHeader(const QString& reuseIdentifier, const IndexPath& path);

    void setDataSource(CollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
    [[nodiscard]] CollectionViewDataSource* dataSource() const { return dataSource_; }
    void setCollectionDelegate(CollectionViewDelegate* delegate);
    [[nodiscard]] CollectionViewDelegate* collectionDelegate() const { return collectionDelegate_; }

    void reloadData(bool keepIdentities = false);
    // Fills the visible cells of these items again (cellForItem), keeping their places.
    void reconfigureItems(const QList<IndexPath>& paths);
    [[nodiscard]] int numberOfSections() const { return int(counts_.size()); }
    [[nodiscard]] int numberOfItems(int section) const;
    [[nodiscard]] QList<CollectionViewCell*> visibleCells() const;
    [[nodiscard]] QList<IndexPath> indexPathsForVisibleItems() const;
    [[nodiscard]] CollectionViewCell* cellForItem(const IndexPath& path) const;
    [[nodiscard]] CollectionReusableView* headerForSection(int section) const;
    // The item drawn at a point of the content view (a gesture's location in contentView()).
    [[nodiscard]] std::optional<IndexPath> indexPathForItem(const QPointF& pointInContentView) const;
    [[nodiscard]] QRectF frameForItem(const IndexPath& path) const { return layout_.frameForItem(path); }
    void scrollToItem(const IndexPath& path, ScrollPosition position, bool animated);
    // What a tap on the item does: the delegate's selection.
    void selectItem(const IndexPath& path);
    // The item a visible cell shows.
    [[nodiscard]] std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;

    // nearEnd() fires when the visible end comes within `points` of the content's end; it fires again only after
    // the content grew (the next page arrived) or reloadData().
    void setNearEndThreshold(qreal points) { nearEndThreshold_ = points; }
    // How many cells were ever made (the pools keep them; a long list makes only about a screenful).
    [[nodiscard]] int createdCellCount() const { return created_; }

signals:
    void nearEnd();

protected:
    void contentOffsetDidChange() override;
    void layoutSubviews() override;
    // Space or Return on a focused cell selects its item.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Visible {
        CollectionViewCell* cell = nullptr;
        QString identifier;
    };
    void prepareLayout();
    void updateVisibleCells();
    // Prepares `view` for reuse and pools it; hidden unless the caller hides it once it knows it was not reused.
    void enqueue(CollectionReusableView* view, bool hide = true);
    [[nodiscard]] CollectionReusableView* dequeue(const QString& reuseIdentifier, bool header);
    void checkNearEnd();

    CollectionViewFlowLayout layout_;
    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* collectionDelegate_ = nullptr;
    std::vector<int> counts_;
    QHash<QString, CellFactory> cellFactories_;
    QHash<QString, CellFactory> headerFactories_;
    QHash<QString, QList<CollectionReusableView*>> pool_;
    QHash<IndexPath, Visible> visible_;
    QHash<int, CollectionReusableView*> visibleHeaders_;
    TapGestureRecognizer* tap_ = nullptr;
    qreal nearEndThreshold_ = -1;
    bool nearEndArmed_ = true;
    qreal nearEndContentLength_ = -1;
    QSizeF preparedFor_;
    bool updating_ = false;
    int created_ = 0;
};

} // namespace corvale
