#pragma once

#include "platform/ui/IndexPath.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

namespace corvale {

// The flow layout: items in lines (rows when scrolling vertically, columns when horizontally), lines `lineSpacing`
// apart, items at least `interitemSpacing` apart with the line's spare room shared between them, an optional
// header per section, and section insets. Frames are computed once per layout pass; finding the items in a
// rectangle is a binary search over the lines, so long lists cost nothing per scroll step.
class CollectionViewFlowLayout final {
public:
    enum class ScrollDirection { vertical, horizontal };

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    QSizeF itemSize{50, 50};
    qreal minimumInteritemSpacing = 10;
    qreal minimumLineSpacing = 10;
    QMarginsF sectionInset;
    QSizeF headerReferenceSize;

    struct Source {
        std::vector<int> itemCounts;
        // Per-item and per-section overrides (absent: the layout's own values).
        std::function<std::optional<QSizeF>(const IndexPath&)> sizeForItem;
        std::function<std::optional<QSizeF>(int section)> headerSize;
        std::function<std::optional<QMarginsF>(int section)> insetForSection;
        std::function<std::optional<qreal>(int section)> lineSpacingForSection;
        std::function<std::optional<qreal>(int section)> interitemSpacingForSection;
    };

    // Lays everything out for a viewport of `boundsSize` less the horizontal (or vertical) content insets.
    void prepare(const Source& source, const QSizeF& boundsSize, const QMarginsF& contentInset);
    [[nodiscard]] QSizeF contentSize() const { return contentSize_; }
    [[nodiscard]] QRectF frameForItem(const IndexPath& path) const;
    [[nodiscard]] QRectF frameForHeader(int section) const;
    [[nodiscard]] std::vector<IndexPath> itemsIn(const QRectF& rect) const;
    [[nodiscard]] std::vector<int> headersIn(const QRectF& rect) const;
    [[nodiscard]] std::optional<IndexPath> itemAt(const QPointF& point) const;

private:
    struct Line {
        qreal start = 0;
        qreal end = 0;
        int first = 0;
        int last = -1;
    };
    struct Section {
        QRectF header;
        std::vector<QRectF> items;
        std::vector<Line> lines;
    };
    std::vector<Section> sections_;
    QSizeF contentSize_;
};

} // namespace corvale
