/*
 * Optional hooks through which a collection view reports selection and display and asks for
 * per-section and per-item measurements. Each event does nothing by default, and each measurement
 * returns nullopt, which makes the flow layout use its own setting.
 */
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <QMarginsF>
#include <QSizeF>

#include <optional>

namespace corvale {

class CollectionView;
class CollectionViewCell;

// Selection, per-item sizes and display events of a collection view, beside its scroll events.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual void didSelectItem(CollectionView* collectionView, const IndexPath& path) {
        (void)collectionView;
        (void)path;
    }
    // Asked for every item each time the layout is prepared, including after a resize, so it
    // should be cheap.
    [[nodiscard]] virtual std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) {
        (void)collectionView;
        (void)path;
        return std::nullopt;
    }
    // Only the extent along the scrolling axis counts; the header fills the other axis. Zero means
    // no header.
    [[nodiscard]] virtual std::optional<QSizeF> sizeForHeader(CollectionView* collectionView, int section) {
        (void)collectionView;
        (void)section;
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<QMarginsF> insetForSection(CollectionView* collectionView, int section) {
        (void)collectionView;
        (void)section;
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<qreal> minimumLineSpacingForSection(CollectionView* collectionView,
                                                                            int section) {
        (void)collectionView;
        (void)section;
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<qreal> minimumInteritemSpacingForSection(CollectionView* collectionView,
                                                                                 int section) {
        (void)collectionView;
        (void)section;
        return std::nullopt;
    }
    virtual void willDisplayCell(CollectionView* collectionView, CollectionViewCell* cell, const IndexPath& path) {
        (void)collectionView;
        (void)cell;
        (void)path;
    }
    // Comes before the cell is blanked, so its content can still be read. During a reload the path
    // is the old one and may not exist in the new data.
    virtual void didEndDisplayingCell(CollectionView* collectionView, CollectionViewCell* cell, const IndexPath& path) {
        (void)collectionView;
        (void)cell;
        (void)path;
    }
};

} // namespace corvale
