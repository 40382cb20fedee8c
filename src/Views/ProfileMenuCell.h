#pragma once

#include "platform/ui/TableViewCell.h"

namespace corvale {

class ImageView;
class Label;

// A row of the profile tab's menu: a card with a coloured icon tile, the title and a chevron. It sinks a little
// while pressed. GUI thread only.
class ProfileMenuCell final : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("MenuCell");

    explicit ProfileMenuCell(QWidget* parent = nullptr);
    void configure(const QString& title, const QString& iconName);
    void setHighlighted(bool highlighted) override;

    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] View* iconContainerView() const { return iconContainerView_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] ImageView* arrowImageView() const { return arrowImageView_; }
    // The icon colour a symbol gets in the menu.
    [[nodiscard]] static DynamicColor iconColor(const QString& iconName);

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUI();

    View* containerView_;
    View* iconContainerView_;
    ImageView* iconImageView_;
    Label* titleLabel_;
    ImageView* arrowImageView_;
};

} // namespace corvale
