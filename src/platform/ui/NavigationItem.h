#pragma once

#include "platform/ui/BarButtonItem.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace corvale {

// What a screen shows in the navigation bar while it is on top: title, left and right items, back button.
class NavigationItem final : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr)
        : QObject(parent) {}

    [[nodiscard]] QString title() const { return title_; }
    void setTitle(const QString& title) {
        title_ = title;
        emit changed();
    }
    [[nodiscard]] BarButtonItem* rightBarButtonItem() const { return right_; }
    // The item becomes a child of this navigation item. Clears the further right items.
    void setRightBarButtonItem(BarButtonItem* item) {
        setRightBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
    }
    // Several right items, from the right edge inwards; each becomes a child of this navigation item.
    void setRightBarButtonItems(const QList<BarButtonItem*>& items) {
        for (auto& extra : extraRight_) {
            if (extra && !items.contains(extra.data())) {
                extra->deleteLater();
            }
        }
        extraRight_.clear();
        for (qsizetype i = 1; i < items.size(); ++i) {
            items[i]->setParent(this);
            connect(items[i], &BarButtonItem::changed, this, &NavigationItem::changed);
            extraRight_.append(items[i]);
        }
        setItem(right_, items.isEmpty() ? nullptr : items.first());
    }
    [[nodiscard]] QList<BarButtonItem*> rightBarButtonItems() const {
        QList<BarButtonItem*> items;
        if (right_) {
            items.append(right_);
        }
        for (const auto& extra : extraRight_) {
            if (extra) {
                items.append(extra);
            }
        }
        return items;
    }
    [[nodiscard]] BarButtonItem* leftBarButtonItem() const { return left_; }
    void setLeftBarButtonItem(BarButtonItem* item) { setItem(left_, item); }
    [[nodiscard]] bool hidesBackButton() const { return hidesBack_; }
    void setHidesBackButton(bool hides) {
        hidesBack_ = hides;
        emit changed();
    }

signals:
    void changed();

private:
    void setItem(QPointer<BarButtonItem>& slot, BarButtonItem* item) {
        if (slot && slot != item) {
            slot->deleteLater();
        }
        slot = item;
        if (item) {
            item->setParent(this);
            connect(item, &BarButtonItem::changed, this, &NavigationItem::changed);
        }
        emit changed();
    }

    QString title_;
    QPointer<BarButtonItem> right_;
    QList<QPointer<BarButtonItem>> extraRight_;
    QPointer<BarButtonItem> left_;
    bool hidesBack_ = false;
};

} // namespace corvale
