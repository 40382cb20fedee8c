#pragma once

#include "platform/ui/DynamicColor.h"
#include "platform/ui/Image.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace corvale {

// A button of a navigation bar: a title or an image, enabled or not, with an action and an optional menu offering
// actions of its own (the Edit item's menu, opened by a right click as an action sheet). GUI thread only.
class BarButtonItem final : public QObject {
    Q_OBJECT
public:
    struct MenuAction {
        QString title;
        Image image;
        std::function<void()> handler;
        bool destructive = false;
    };

    BarButtonItem(const QString& title, std::function<void()> action, QObject* parent = nullptr);
    BarButtonItem(const Image& image, std::function<void()> action, QObject* parent = nullptr);

    [[nodiscard]] QString title() const { return title_; }
    void setTitle(const QString& title);
    [[nodiscard]] const Image& image() const { return image_; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setMenu(std::vector<MenuAction> menu) { menu_ = std::move(menu); }
    // A colour of its own (a red Delete); none: the bar's tint.
    void setTintColor(const DynamicColor& color) {
        tint_ = color;
        emit changed();
    }
    [[nodiscard]] const std::optional<DynamicColor>& tintColor() const { return tint_; }
    [[nodiscard]] const std::vector<MenuAction>& menu() const { return menu_; }
    // A tap: runs the action when enabled.
    void trigger();

signals:
    void changed();

private:
    QString title_;
    Image image_;
    std::function<void()> action_;
    bool enabled_ = true;
    std::vector<MenuAction> menu_;
    std::optional<DynamicColor> tint_;
};

} // namespace corvale
