#pragma once

#include "platform/ui/BarButtonItem.h"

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
    // The item becomes a child of this navigation item.
    void setRightBarButtonItem(BarButtonItem* item) { setItem(right_, item); }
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
    QPointer<BarButtonItem> left_;
    bool hidesBack_ = false;
};

} // namespace corvale
