#include "Views/HistoryHorizontalCell.h"

#include "Views/HistoryItemCell.h"

namespace corvale {

HistoryHorizontalCell::HistoryHorizontalCell(QWidget* parent)
    : HorizontalScrollCell<LocalHistoryVideo>(parent) {
    setAccessibleName(QStringLiteral("Continue watching"));
}

void HistoryHorizontalCell::registerCell() {
    collectionView()->registerCell<HistoryItemCell>(cellReuseIdentifier());
}

void HistoryHorizontalCell::configureCell(CollectionViewCell* cell, const LocalHistoryVideo& item,
                                          const IndexPath& path) {
    Q_UNUSED(path)
    if (auto* card = qobject_cast<HistoryItemCell*>(cell)) {
        card->configure(item);
    }
}

void HistoryHorizontalCell::didSelectItem(CollectionView* collectionView, const IndexPath& path) {
    Q_UNUSED(collectionView)
    if (onHistoryTap && path.item >= 0 && path.item < items.size()) {
        onHistoryTap(items[path.item]);
    }
}

} // namespace corvale
