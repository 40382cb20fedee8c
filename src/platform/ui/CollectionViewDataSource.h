#pragma once

#include "platform/ui/IndexPath.h"

#include <QString>

namespace corvale {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// Where a collection view gets its items: counts, a configured cell per visible item, section headers, and
// (for identity-keeping updates) a stable identifier per item.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    [[nodiscard]] virtual int numberOfSections(CollectionView* collectionView) {
        (void)collectionView;
        return 1;
    }
    [[nodiscard]] virtual int numberOfItems(CollectionView* collectionView, int section) = 0;
    // Dequeue a cell with CollectionView::dequeueReusableCell and fill it.
    [[nodiscard]] virtual CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) = 0;
    [[nodiscard]] virtual CollectionReusableView* viewForHeader(CollectionView* collectionView, const IndexPath& path) {
        (void)collectionView;
        (void)path;
        return nullptr;
    }
    // A stable identity of the item (empty: the position is the identity).
    [[nodiscard]] virtual QString itemIdentifier(const IndexPath& path) const {
        (void)path;
        return {};
    }
};

} // namespace corvale
