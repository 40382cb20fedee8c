/*
 * Lays rows out in one column by acting as its own collection delegate: the base class asks for
 * row, header and inset sizes, and the answers come from the owner's callbacks or the style's
 * constants. rowWidth() and insetForSection() take off the same side inset, so the two have to
 * change together.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

namespace {

CollectionViewFlowLayout tableLayout() {
    CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    return layout;
}

} // namespace

TableView::TableView(Style style, QWidget* parent)
    : CollectionView(tableLayout(), parent)
    , style_(style)
    , cardColor_(SystemColor::secondarySystemBackground()) {
    setCollectionDelegate(this);
}

qreal TableView::rowWidth() const {
    // A grouped table 375 wide gives rows of 375 - 32 = 343; below 32 the width stays at 0 instead
    // of going negative.
    return qMax<qreal>(0, width() - (style_ == Style::insetGrouped ? 2 * groupedSideInset : 0));
}

void TableView::decorateCell(CollectionViewCell* cell, const IndexPath& path) const {
    if (!cell || style_ != Style::insetGrouped)
        return;
    const int count = numberOfItems(path.section);
    View::Corners corners;
    if (path.item == 0)
        corners |= View::topLeft | View::topRight;
    if (path.item == count - 1)
        corners |= View::bottomLeft | View::bottomRight;
    // All four properties are set on each call, so a cell decorated earlier for another place
    // loses its old corners. A lone row passes both tests above and gets four corners; a middle
    // row gets none and radius 0.
    cell->setBackgroundColor(cardColor_);
    cell->setCornerRadius(corners ? groupedCornerRadius : 0);
    cell->setMaskedCorners(corners);
    cell->setClipsToBounds(true);
}

void TableView::didSelectItem(CollectionView*, const IndexPath& path) {
    if (onSelectRow)
        onSelectRow(path);
}

std::optional<QSizeF> TableView::sizeForItem(CollectionView*, const IndexPath& path) {
    const qreal w = rowWidth();
    return QSizeF(w, heightForRow ? heightForRow(path, w) : 44);
}

std::optional<QSizeF> TableView::sizeForHeader(CollectionView*, int section) {
    if (heightForHeader)
        return QSizeF(width(), heightForHeader(section));
    return QSizeF(width(), style_ == Style::insetGrouped ? groupedSectionSpacing : 0);
}

std::optional<QMarginsF> TableView::insetForSection(CollectionView*, int section) {
    if (style_ != Style::insetGrouped)
        return QMarginsF();
    // The room between sections comes from the next one's header, so only the last section needs
    // space below it.
    const bool last = section == numberOfSections() - 1;
    return QMarginsF(groupedSideInset, 0, groupedSideInset, last ? groupedSectionSpacing : 0);
}

} // namespace corvale
