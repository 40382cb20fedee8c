#pragma once

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/DiffableSnapshot.h"

#include <functional>

namespace corvale {

// A data source driven by snapshots: the cell provider fills a cell for an item identifier; apply() makes the
// collection view show the new snapshot, keeping the cells of items that stay visible and refilling only those
// marked reconfigured. GUI thread only.
class DiffableDataSource final : public CollectionViewDataSource {
public:
    using CellProvider =
        std::function<CollectionViewCell*(CollectionView* view, const IndexPath& path, const QString& item)>;
    using HeaderProvider =
        std::function<CollectionReusableView*(CollectionView* view, const IndexPath& path, const QString& section)>;

    DiffableDataSource(CollectionView* collectionView, CellProvider provider);

    void setHeaderProvider(HeaderProvider provider) { headerProvider_ = std::move(provider); }
    void apply(DiffableSnapshot snapshot);
    [[nodiscard]] const DiffableSnapshot& snapshot() const { return snapshot_; }

    int numberOfSections(CollectionView* collectionView) override;
    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    CollectionReusableView* viewForHeader(CollectionView* collectionView, const IndexPath& path) override;
    QString itemIdentifier(const IndexPath& path) const override;

private:
    CollectionView* collectionView_;
    CellProvider provider_;
    HeaderProvider headerProvider_;
    DiffableSnapshot snapshot_;
};

} // namespace corvale
