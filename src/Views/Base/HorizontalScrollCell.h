#pragma once

#include "Views/Base/BaseCollectionViewCell.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"

#include <QList>

#include <functional>

namespace corvale {

// A cell holding a horizontal strip of items (a row of a vertical screen). The base owns the strip, the items and
// the sizing rule (item height = strip height less the vertical insets, width = height × itemAspectRatio); a
// subclass registers its item cell and fills it. The owner assigns `items` and then reloads collectionView().
// GUI thread only.
template <typename Item>
class HorizontalScrollCell : public BaseCollectionViewCell,
                             public CollectionViewDataSource,
                             public CollectionViewDelegate {
public:
    explicit HorizontalScrollCell(QWidget* parent = nullptr)
        : BaseCollectionViewCell(parent) {}

    [[nodiscard]] CollectionView* collectionView() {
        if (!collectionView_) {
            CollectionViewFlowLayout layout;
            layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
            layout.minimumInteritemSpacing = itemSpacing();
            layout.minimumLineSpacing = lineSpacing();
            collectionView_ = new CollectionView(layout, this);
            collectionView_->setBackgroundColor(collectionBackgroundColor());
            collectionView_->setDataSource(this);
            collectionView_->setCollectionDelegate(this);
            collectionView_->setShowsHorizontalScrollIndicator(false);
        }
        return collectionView_;
    }

    QList<Item> items;
    std::function<void(const Item&)> onTap;

    [[nodiscard]] virtual qreal itemSpacing() const { return 12; }
    [[nodiscard]] virtual qreal lineSpacing() const { return 12; }
    [[nodiscard]] virtual DynamicColor collectionBackgroundColor() const { return DynamicColor::clear(); }
    [[nodiscard]] virtual QMarginsF sectionInset() const { return {16, 0, 16, 0}; }
    [[nodiscard]] virtual QString cellReuseIdentifier() const { return QStringLiteral("ItemCell"); }
    [[nodiscard]] virtual qreal itemAspectRatio() const { return 0.65; }

    virtual void registerCell() { qFatal("%s", "子类必须实现 registerCell()"); }
    virtual void configureCell(CollectionViewCell* cell, const Item& item, const IndexPath& path) {
        Q_UNUSED(cell)
        Q_UNUSED(item)
        Q_UNUSED(path)
        qFatal("%s", "子类必须实现 configureCell(_:with:at:)");
    }

    int numberOfItems(CollectionView*, int) override { return int(items.size()); }

    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override {
        CollectionViewCell* cell = collectionView->dequeueReusableCell(cellReuseIdentifier(), path);
        // The count comes from the last reload; items assigned since may be shorter, and are never read past.
        if (path.item >= 0 && path.item < items.size()) {
            configureCell(cell, items[path.item], path);
        }
        return cell;
    }

    void didSelectItem(CollectionView*, const IndexPath& path) override {
        if (onTap && path.item >= 0 && path.item < items.size()) {
            onTap(items[path.item]);
        }
    }

    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath&) override {
        const QMarginsF inset = sectionInset();
        const qreal available = collectionView->height() - inset.top() - inset.bottom();
        return QSizeF(available * itemAspectRatio(), available);
    }

protected:
    void setupUI() override {
        CollectionView* strip = collectionView();
        strip->setParent(contentView());
        strip->setContentInset(sectionInset());
        strip->setFrame(QRectF(contentView()->rect()));
        strip->show();
        registerCell();
    }

    void layoutSubviews() override {
        BaseCollectionViewCell::layoutSubviews();
        if (collectionView_) {
            collectionView_->setFrame(QRectF(contentView()->rect()));
        }
    }

private:
    CollectionView* collectionView_ = nullptr;
};

} // namespace corvale
