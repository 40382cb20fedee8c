#include "platform/ui/DiffableDataSource.h"

#include "platform/ui/CollectionView.h"

namespace corvale {

DiffableDataSource::DiffableDataSource(CollectionView* collectionView, CellProvider provider)
    : collectionView_(collectionView)
    , provider_(std::move(provider)) {
    collectionView_->setDataSource(this);
}

void DiffableDataSource::apply(DiffableSnapshot snapshot) {
    const QStringList reconfigured = snapshot.reconfiguredItems();
    snapshot.clearReconfigured();
    snapshot_ = std::move(snapshot);
    collectionView_->reloadData(true);
    QList<IndexPath> paths;
    for (const QString& item : reconfigured) {
        if (const auto path = snapshot_.indexPath(item)) {
            paths << *path;
        }
    }
    collectionView_->reconfigureItems(paths);
}

int DiffableDataSource::numberOfSections(CollectionView*) {
    return int(snapshot_.sectionIdentifiers().size());
}

int DiffableDataSource::numberOfItems(CollectionView*, int section) {
    return snapshot_.numberOfItems(section);
}

CollectionViewCell* DiffableDataSource::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    const QString item = snapshot_.itemIdentifier(path);
    return item.isEmpty() || !provider_ ? nullptr : provider_(collectionView, path, item);
}

CollectionReusableView* DiffableDataSource::viewForHeader(CollectionView* collectionView, const IndexPath& path) {
    const QStringList sections = snapshot_.sectionIdentifiers();
    if (!headerProvider_ || path.section < 0 || path.section >= sections.size()) {
        return nullptr;
    }
    return headerProvider_(collectionView, path, sections[path.section]);
}

QString DiffableDataSource::itemIdentifier(const IndexPath& path) const {
    return snapshot_.itemIdentifier(path);
}

} // namespace corvale
