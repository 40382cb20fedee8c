#pragma once

#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>

namespace corvale {

class ImageView;
class Label;
class StackView;
class Switch;

// A row of the settings and account screens: an icon in a tinted rounded square, a title with an optional
// subtitle, and on the right a value text, an on/off switch or a disclosure arrow, all from one view model.
// Every configure applies every field, so a reused row keeps nothing of its previous use. GUI thread only.
class SettingsItemCell final : public TableViewCell {
    Q_OBJECT
public:
    struct ViewModel {
        std::optional<QString> iconSystemName;
        DynamicColor iconTintColor;
        DynamicColor iconBackgroundColor;
        QString title;
        std::optional<QString> subtitle;
        std::optional<QString> valueText;
        bool showsSwitch = false;
        bool switchValue = false;
        bool showsDisclosure = false;
    };
    static constexpr qreal minimumHeight = 60;

    explicit SettingsItemCell(QWidget* parent = nullptr);

    void configure(const ViewModel& model, std::function<void(bool isOn)> onSwitchValueChanged);
    // The switch's action.
    void switchValueDidChange();

    [[nodiscard]] View* iconContainerView() const { return iconContainerView_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* subtitleLabel() const { return subtitleLabel_; }
    [[nodiscard]] Label* valueLabel() const { return valueLabel_; }
    [[nodiscard]] Switch* toggleSwitch() const { return toggleSwitch_; }
    [[nodiscard]] StackView* textStackView() const { return textStackView_; }
    [[nodiscard]] qreal preferredHeight(qreal width) const override;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] qreal textTrailingLimit(qreal contentWidth) const;
    // Where the title and subtitle start: after the icon slot, or at the margin when the row has no icon.
    [[nodiscard]] qreal textLeading() const;

    View* iconContainerView_;
    ImageView* iconImageView_;
    Label* titleLabel_;
    Label* subtitleLabel_;
    Label* valueLabel_;
    Switch* toggleSwitch_;
    StackView* textStackView_;
    std::function<void(bool)> onSwitchValueChanged_;
};

} // namespace corvale
