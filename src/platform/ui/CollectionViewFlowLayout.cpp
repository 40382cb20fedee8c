/*
 * Computes the frame of every item and header once, then answers lookups from the stored result.
 * prepare() breaks each section into lines and records both the item frames and the extent of each
 * line; the queries use those lines to avoid testing every item. Settings changed later take
 * effect through another prepare(), which must also follow a change of scrollDirection, since
 * itemsIn() reads it directly against the stored lines.
 */
#include "platform/ui/CollectionViewFlowLayout.h"

#include <algorithm>

namespace corvale {

// Places sections one after another, with `main` as the running position. Each measurement comes
// from the source's callback if it is set and returns a value, otherwise from the layout's own
// setting.
void CollectionViewFlowLayout::prepare(const Source& source, const QSizeF& boundsSize, const QMarginsF& contentInset) {
    const bool vertical = scrollDirection == ScrollDirection::vertical;
    // Work in (main = scrolling axis, cross = the other) coordinates and swap at the end for horizontal lists.
    const qreal crossExtent = vertical ? boundsSize.width() - contentInset.left() - contentInset.right()
                                       : boundsSize.height() - contentInset.top() - contentInset.bottom();
    sections_.assign(source.itemCounts.size(), Section{});
    qreal main = 0;
    qreal maxCross = 0;
    for (size_t s = 0; s < source.itemCounts.size(); ++s) {
        Section& section = sections_[s];
        const int count = source.itemCounts[s];
        const QMarginsF inset =
            (source.insetForSection ? source.insetForSection(int(s)) : std::nullopt).value_or(sectionInset);
        const QSizeF header =
            (source.headerSize ? source.headerSize(int(s)) : std::nullopt).value_or(headerReferenceSize);
        const qreal lineGap = (source.lineSpacingForSection ? source.lineSpacingForSection(int(s)) : std::nullopt)
                                  .value_or(minimumLineSpacing);
        const qreal itemGap =
            (source.interitemSpacingForSection ? source.interitemSpacingForSection(int(s)) : std::nullopt)
                .value_or(minimumInteritemSpacing);
        const qreal headerMain = vertical ? header.height() : header.width();
        // The header spans the full cross extent and lies outside the section inset, which starts
        // after it.
        if (headerMain > 0) {
            section.header =
                vertical ? QRectF(0, main, crossExtent, headerMain) : QRectF(main, 0, headerMain, crossExtent);
            main += headerMain;
        }
        const qreal insetMainStart = vertical ? inset.top() : inset.left();
        const qreal insetMainEnd = vertical ? inset.bottom() : inset.right();
        const qreal insetCrossStart = vertical ? inset.left() : inset.top();
        const qreal insetCrossEnd = vertical ? inset.right() : inset.bottom();
        const qreal available = qMax<qreal>(0, crossExtent - insetCrossStart - insetCrossEnd);
        main += insetMainStart;
        section.items.resize(size_t(count));
        std::vector<QSizeF> sizes;
        sizes.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const QSizeF size =
                (source.sizeForItem ? source.sizeForItem({int(s), i}) : std::nullopt).value_or(itemSize);
            // Transposed for horizontal lists, so that below width() is the cross extent and
            // height() the main extent in both directions.
            sizes[size_t(i)] = vertical ? size : size.transposed();
        }
        int i = 0;
        // -1 until the section has a full line to copy the spacing from.
        qreal fullLineSpacing = -1;
        bool firstLine = true;
        while (i < count) {
            // Fill one line: as many items as fit with the minimum spacing (always at least one).
            int end = i;
            qreal used = 0;
            qreal lineMain = 0;
            while (end < count) {
                const qreal w = sizes[size_t(end)].width();
                const qreal next = used + (end > i ? itemGap : 0) + w;
                // The first item is taken even when it is too wide, otherwise the outer loop would
                // not advance. The 0.01 absorbs rounding: with 340 available, items of 100 and a
                // gap of 10, three items use 320 and a fourth would need 430, so it starts the
                // next line.
                if (end > i && next > available + 0.01) {
                    break;
                }
                used = next;
                lineMain = qMax(lineMain, sizes[size_t(end)].height());
                ++end;
            }
            const int n = end - i;
            if (!firstLine) {
                main += lineGap;
            }
            firstLine = false;
            qreal spacing = itemGap;
            qreal crossPos = insetCrossStart;
            const bool lastLine = end == count;
            // A full line spreads its leftover room over the gaps: 340 available and 320 used by
            // three items turns a gap of 10 into 20, placing them at 0, 120 and 240. A last line
            // of two then uses 20 as well and sits at 0 and 120. A section with a single line
            // keeps the minimum gap, and the only item of a vertical section is centred.
            if (n > 1 && !lastLine) {
                spacing = itemGap + (available - used) / (n - 1);
                fullLineSpacing = spacing;
            } else if (n > 1 && lastLine && fullLineSpacing >= 0) {
                spacing = fullLineSpacing; // the last line keeps the grid's columns
            } else if (n == 1 && vertical && count == 1) {
                crossPos = insetCrossStart + (available - used) / 2;
            }
            Line line{main, main + lineMain, i, end - 1};
            for (int k = i; k < end; ++k) {
                const QSizeF size = sizes[size_t(k)];
                // Items lower than their line are centred in it: one of 50 in a line of 80 starts
                // 15 in.
                const qreal itemMain = main + (lineMain - size.height()) / 2;
                section.items[size_t(k)] = vertical ? QRectF(crossPos, itemMain, size.width(), size.height())
                                                    : QRectF(itemMain, crossPos, size.height(), size.width());
                maxCross = qMax(maxCross, crossPos + size.width());
                crossPos += size.width() + spacing;
            }
            section.lines.push_back(line);
            main += lineMain;
            i = end;
        }
        main += insetMainEnd;
        maxCross = qMax(maxCross, available + insetCrossStart + insetCrossEnd);
    }
    contentSize_ = vertical ? QSizeF(qMax<qreal>(0, crossExtent), main) : QSizeF(main, qMax<qreal>(0, crossExtent));
}

// A path outside the last prepared counts gives a null rectangle, not an error.
QRectF CollectionViewFlowLayout::frameForItem(const IndexPath& path) const {
    if (path.section < 0 || size_t(path.section) >= sections_.size()) {
        return {};
    }
    const auto& items = sections_[size_t(path.section)].items;
    return path.item >= 0 && size_t(path.item) < items.size() ? items[size_t(path.item)] : QRectF();
}

QRectF CollectionViewFlowLayout::frameForHeader(int section) const {
    return section >= 0 && size_t(section) < sections_.size() ? sections_[size_t(section)].header : QRectF();
}

std::vector<IndexPath> CollectionViewFlowLayout::itemsIn(const QRectF& rect) const {
    const bool vertical = scrollDirection == ScrollDirection::vertical;
    const qreal lo = vertical ? rect.top() : rect.left();
    const qreal hi = vertical ? rect.bottom() : rect.right();
    std::vector<IndexPath> result;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& lines = sections_[s].lines;
        auto it = std::lower_bound(lines.begin(), lines.end(), lo,
                                   [](const Line& line, qreal value) { return line.end <= value; });
        for (; it != lines.end() && it->start < hi; ++it) {
            for (int i = it->first; i <= it->last; ++i) {
                // Tests the cross axis too. An item with no width or height does not intersect, so
                // it gets no cell.
                if (sections_[s].items[size_t(i)].intersects(rect)) {
                    result.push_back({int(s), i});
                }
            }
        }
    }
    return result;
}

std::vector<int> CollectionViewFlowLayout::headersIn(const QRectF& rect) const {
    std::vector<int> result;
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (!sections_[s].header.isEmpty() && sections_[s].header.intersects(rect)) {
            result.push_back(int(s));
        }
    }
    return result;
}

std::optional<IndexPath> CollectionViewFlowLayout::itemAt(const QPointF& point) const {
    // An empty rectangle intersects nothing, so the point is widened to 1 by 1. That can reach a
    // neighbouring item, which the exact test below rejects.
    for (const IndexPath& path : itemsIn(QRectF(point, QSizeF(1, 1)))) {
        if (frameForItem(path).contains(point)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace corvale
