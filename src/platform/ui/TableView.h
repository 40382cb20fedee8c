#pragma once

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDelegate.h"

#include <functional>

namespace corvale {

// A list of full-width rows in sections (a collection view with one column). In the inset-grouped style each
// section is a rounded card inset from the sides, with room between sections; the data source's cell provider
// calls decorateCell() so that the first and last rows of a section get the card's corners. Row and header
// heights come from the owner's callbacks; a tap on a row calls onSelectRow. GUI thread only.
class TableView final : public CollectionView, private CollectionViewDelegate {
    Q_OBJECT
public:
    enum class Style { plain, insetGrouped };
    static constexpr qreal groupedSideInset = 16;
    static constexpr qreal groupedSectionSpacing = 18;
    static constexpr qreal groupedCornerRadius = 10;

    explicit TableView(Style style, QWidget* parent = nullptr);

    [[nodiscard]] Style style() const { return style_; }
    // The height of the row at `path` for a row `width` wide (required).
    std::function<qreal(const IndexPath& path, qreal width)> heightForRow;
    // The height of a section's header (none: the style's spacing, or 0 in the plain style).
    std::function<qreal(int section)> heightForHeader;
    std::function<void(const IndexPath& path)> onSelectRow;
    // The background of a grouped section's card.
    void setCardColor(const DynamicColor& color) { cardColor_ = color; }

    // The row's width (the table less the grouped insets).
    [[nodiscard]] qreal rowWidth() const;
    // Gives a cell of a grouped table its card background and the corners its place in the section calls for.
    void decorateCell(CollectionViewCell* cell, const IndexPath& path) const;

private:
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForHeader(CollectionView* collectionView, int section) override;
    std::optional<QMarginsF> insetForSection(CollectionView* collectionView, int section) override;

    Style style_;
    DynamicColor cardColor_;
};

} // namespace corvale
