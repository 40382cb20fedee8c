#include "Views/Base/SettingsItemCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

SettingsItemCell::SettingsItemCell(QWidget* parent)
    : TableViewCell(parent)
    , iconContainerView_(new View(contentView()))
    , iconImageView_(new ImageView(iconContainerView_))
    , titleLabel_(new Label)
    , subtitleLabel_(new Label)
    , valueLabel_(new Label(contentView()))
    , toggleSwitch_(new Switch(contentView()))
    , textStackView_(new StackView(StackView::Axis::vertical, contentView())) {
    iconContainerView_->setCornerRadius(10);
    iconContainerView_->setClipsToBounds(true);
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    titleLabel_->setFont(Font::system(17, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    // A long title (German, French) wraps rather than losing its end.
    titleLabel_->setNumberOfLines(0);
    subtitleLabel_->setFont(Font::system(13));
    subtitleLabel_->setTextColor(SystemColor::secondaryLabel());
    subtitleLabel_->setNumberOfLines(0);
    valueLabel_->setFont(Font::system(15));
    valueLabel_->setTextColor(SystemColor::secondaryLabel());
    valueLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textStackView_->setSpacing(2);
    textStackView_->addArrangedSubview(titleLabel_);
    textStackView_->addArrangedSubview(subtitleLabel_);
    setSelectionStyle(SelectionStyle::standard);
    connect(toggleSwitch_, &Switch::valueChanged, this, &SettingsItemCell::switchValueDidChange);
    setMinimumHeight(int(minimumHeight));
}

void SettingsItemCell::configure(const ViewModel& model, std::function<void(bool)> onSwitchValueChanged) {
    onSwitchValueChanged_ = std::move(onSwitchValueChanged);
    if (model.iconSystemName) {
        iconImageView_->setImage(Image::systemNamed(*model.iconSystemName, 18));
        iconImageView_->show();
    } else {
        iconImageView_->setImage(Image());
        iconImageView_->hide();
    }
    // A row with neither an icon nor a tinted square (the account screen's sync switch) has no icon slot: its text
    // starts at the margin, where the other rows' icons start, instead of after an empty gap.
    const bool hasIconSlot = model.iconSystemName ||
                             model.iconBackgroundColor.resolved(Appearance::Style::light).alpha() > 0 ||
                             model.iconBackgroundColor.resolved(Appearance::Style::dark).alpha() > 0;
    iconContainerView_->setVisible(hasIconSlot);
    iconContainerView_->setBackgroundColor(model.iconBackgroundColor);
    iconImageView_->setTintColor(model.iconTintColor);
    titleLabel_->setText(model.title);
    // The switch and the icon have no words of their own: they are read by the row's title.
    toggleSwitch_->setAccessibleName(model.title);
    iconImageView_->setAccessibleName(model.title);
    if (model.subtitle && !model.subtitle->trimmed().isEmpty()) {
        subtitleLabel_->setText(*model.subtitle);
        subtitleLabel_->show();
    } else {
        subtitleLabel_->setText(QString());
        subtitleLabel_->hide();
    }
    if (model.valueText && !model.valueText->isEmpty()) {
        valueLabel_->setText(*model.valueText);
        valueLabel_->show();
    } else {
        valueLabel_->setText(QString());
        valueLabel_->hide();
    }
    toggleSwitch_->setVisible(model.showsSwitch);
    if (model.showsSwitch) {
        toggleSwitch_->setOn(model.switchValue, false);
        setSelectionStyle(SelectionStyle::none);
    } else {
        setSelectionStyle(SelectionStyle::standard);
    }
    setAccessoryType(model.showsDisclosure ? AccessoryType::disclosureIndicator : AccessoryType::none);
    layoutSubviews();
}

void SettingsItemCell::switchValueDidChange() {
    if (onSwitchValueChanged_) {
        onSwitchValueChanged_(toggleSwitch_->isOn());
    }
}

qreal SettingsItemCell::textTrailingLimit(qreal contentWidth) const {
    qreal limit = contentWidth - 16;
    if (!toggleSwitch_->isHidden()) {
        limit = qMin(limit, contentWidth - 16 - 51 - 8);
    }
    if (!valueLabel_->isHidden()) {
        limit = qMin(limit, contentWidth - 16 - valueLabel_->sizeHint().width() - 8);
    }
    return limit;
}

qreal SettingsItemCell::textLeading() const {
    return iconContainerView_->isHidden() ? 16 : 16 + 34 + 12;
}

qreal SettingsItemCell::preferredHeight(qreal width) const {
    const qreal contentWidth = width - (accessoryType() == AccessoryType::none ? 0 : accessoryWidth);
    const qreal textWidth = qMax<qreal>(0, textTrailingLimit(contentWidth) - textLeading());
    return qMax(minimumHeight, textStackView_->heightThatFits(textWidth) + 20);
}

void SettingsItemCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const qreal w = contentView()->width();
    const qreal h = contentView()->height();
    iconContainerView_->setFrame(QRectF(16, (h - 34) / 2, 34, 34));
    iconImageView_->setFrame(QRectF(8, 8, 18, 18));
    toggleSwitch_->setFrame(QRectF(w - 16 - 51, (h - 31) / 2, 51, 31));
    const qreal valueWidth = valueLabel_->sizeHint().width();
    valueLabel_->setFrame(QRectF(w - 16 - valueWidth, (h - valueLabel_->sizeHint().height()) / 2, valueWidth,
                                 valueLabel_->sizeHint().height()));
    const qreal textLeft = textLeading();
    const qreal textWidth = qMax<qreal>(0, textTrailingLimit(w) - textLeft);
    const qreal textHeight = textStackView_->heightThatFits(textWidth);
    textStackView_->setFrame(QRectF(textLeft, (h - textHeight) / 2, textWidth, textHeight));
    textStackView_->layoutIfNeeded();
}

} // namespace corvale
