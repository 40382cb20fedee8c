#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

namespace corvale {

class Button;
class Label;
class NavigationItem;

// The bar at the top of a navigation stack: back button, centred title, left and right items; its background
// extends under the status bar. Its look (background, title colour, tint, hairline) can be restyled.
// GUI thread only.
class NavigationBar final : public View {
    Q_OBJECT
public:
    static constexpr qreal barHeight = 44;

    explicit NavigationBar(QWidget* parent = nullptr);

    void setItem(NavigationItem* item, bool showsBack);
    void setTitleTextColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& titleTextColor() const { return titleColor_; }
    void setLargeTitleTextColor(const DynamicColor& color) { largeTitleColor_ = color; }
    [[nodiscard]] const DynamicColor& largeTitleTextColor() const { return largeTitleColor_; }
    void setTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& tintColor() const { return tint_; }
    // An empty shadow image removes the hairline under the bar.
    void setShadowHidden(bool hidden);
    [[nodiscard]] bool isShadowHidden() const { return shadowHidden_; }
    void setTopInset(qreal inset);
    [[nodiscard]] Button* backButton() const { return back_; }
    [[nodiscard]] Button* rightButton() const { return right_; }
    // The buttons of the further right items, from the right edge inwards (some may be hidden).
    [[nodiscard]] QList<Button*> extraRightButtons() const { return extraRight_; }
    [[nodiscard]] Button* leftButton() const { return left_; }
    [[nodiscard]] Label* titleLabel() const { return title_; }

signals:
    void backTapped();

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The back chevron points towards the leading edge the button stands at.
    void updateBackImage();
    void refresh();

    QPointer<NavigationItem> item_;
    bool showsBack_ = false;
    Button* back_ = nullptr;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
    QList<Button*> extraRight_;
    Label* title_ = nullptr;
    DynamicColor titleColor_;
    DynamicColor largeTitleColor_;
    DynamicColor tint_;
    bool shadowHidden_ = false;
    qreal topInset_ = 0;
};

} // namespace corvale
