#pragma once

#include "Models/LocalHistoryVideo.h"
#include "Views/Base/HorizontalScrollCell.h"

#include <functional>

namespace corvale {

// The home screen's continue-watching row: a horizontal strip of landscape cards (16 : 9 by 1.78), 12 points
// apart, one per watch-history entry in the given order. A tap hands the entry to onHistoryTap. The owner assigns
// `items` and reloads collectionView(). GUI thread only.
class HistoryHorizontalCell final : public HorizontalScrollCell<LocalHistoryVideo> {
    Q_OBJECT
public:
    explicit HistoryHorizontalCell(QWidget* parent = nullptr);

    std::function<void(const LocalHistoryVideo&)> onHistoryTap;

    [[nodiscard]] qreal itemSpacing() const override { return 12; }
    [[nodiscard]] qreal lineSpacing() const override { return 12; }
    [[nodiscard]] DynamicColor collectionBackgroundColor() const override { return DynamicColor::clear(); }
    [[nodiscard]] QMarginsF sectionInset() const override { return {0, 0, 0, 0}; }
    [[nodiscard]] QString cellReuseIdentifier() const override { return QStringLiteral("HistoryItemCell"); }
    [[nodiscard]] qreal itemAspectRatio() const override { return 1.78; }

    void registerCell() override;
    void configureCell(CollectionViewCell* cell, const LocalHistoryVideo& item, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
};

} // namespace corvale
