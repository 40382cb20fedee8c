#include "Views/AccountSettingsCells.h"

#include "Views/Base/UIColor.h"
#include "Views/Base/ValidationUtils.h"
#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QPainter>

#include <cmath>

namespace corvale {

AccountUserInfoCell::AccountUserInfoCell(QWidget* parent)
    : TableViewCell(parent)
    , cardView_(new View(contentView()))
    , avatarContainerView_(new View(cardView_))
    , avatarImageView_(new ImageView(avatarContainerView_))
    , avatarLabel_(new Label(avatarContainerView_))
    , infoContainerView_(new View(cardView_))
    , emailLabel_(new Label(infoContainerView_))
    , userIdLabel_(new Label(infoContainerView_)) {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(DynamicColor::clear());
    cardView_->setBackgroundColor(UIColor::appCardBackground());
    cardView_->setCornerRadius(24);
    cardView_->setShadow({QColor::fromRgbF(0, 0, 0, 0.1), QPointF(0, 4), 16, 0.15});
    avatarContainerView_->setBackgroundColor(UIColor::appPrimary().withAlpha(0.2));
    avatarContainerView_->setCornerRadius(35);
    avatarContainerView_->setBorder(2, UIColor::appPrimary().withAlpha(0.3));
    avatarImageView_->setBackgroundColor(UIColor::appPrimaryTint());
    avatarImageView_->setCornerRadius(33);
    avatarImageView_->setClipsToBounds(true);
    avatarLabel_->setFont(Font::system(24, Font::Weight::bold));
    avatarLabel_->setTextColor(UIColor::appPrimary());
    avatarLabel_->setAlignment(Qt::AlignCenter);
    emailLabel_->setFont(Font::system(15));
    // A long address on a narrow window takes a second line rather than losing its domain.
    emailLabel_->setNumberOfLines(2);
    emailLabel_->setTextColor(SystemColor::secondaryLabel());
    userIdLabel_->setFont(Font::system(13));
    userIdLabel_->setTextColor(SystemColor::tertiaryLabel());
}

void AccountUserInfoCell::configure(const UserInfo& user) {
    avatarLabel_->setText(user.displayName().left(1).toUpper());
    userIdLabel_->setText(Localization::text("profileUserId").arg(user.id));
    userIdLabel_->show();
    if (!user.email.isEmpty()) {
        emailLabel_->setText(ValidationUtils::maskEmail(user.email));
        emailLabel_->show();
    } else {
        emailLabel_->setText(QString());
        emailLabel_->hide();
    }
    setAccessibleName(user.displayName());
    layoutSubviews();
}

void AccountUserInfoCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF card = contentView()->bounds().adjusted(16, 16, -16, -8);
    cardView_->setFrame(card);
    avatarContainerView_->setFrame(QRectF(20, (card.height() - 70) / 2, 70, 70));
    avatarImageView_->setFrame(QRectF(2, 2, 66, 66));
    avatarLabel_->setFrame(QRectF(2, 2, 66, 66));
    const qreal infoWidth = qMax<qreal>(0, card.width() - 106 - 20);
    infoContainerView_->setFrame(QRectF(106, 20, infoWidth, qMax<qreal>(0, card.height() - 40)));
    const qreal centre = infoContainerView_->frame().height() / 2;
    if (emailLabel_->isVisibleTo(this)) {
        // The address sits just above the middle (on one line, centred 10 pt above it), the id 6 pt below it.
        const qreal emailHeight = qMax<qreal>(20, emailLabel_->sizeThatFits(infoWidth).height());
        emailLabel_->setFrame(QRectF(0, centre - emailHeight, infoWidth, emailHeight));
        userIdLabel_->setFrame(QRectF(0, centre + 6, infoWidth, 18));
    } else {
        // Without an e-mail the id stands alone in the middle of the card.
        userIdLabel_->setFrame(QRectF(0, centre - 9, infoWidth, 18));
    }
}

void AccountUserInfoCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChildShadows(painter);
}

AccountBindingCell::AccountBindingCell(QWidget* parent)
    : TableViewCell(parent)
    , iconContainer_(new View(contentView()))
    , iconImageView_(new ImageView(iconContainer_))
    , titleLabel_(new Label(contentView()))
    , subtitleLabel_(new Label(contentView()))
    , statusView_(new View(contentView()))
    , statusLabel_(new Label(statusView_)) {
    setSelectionStyle(SelectionStyle::none);
    iconContainer_->setCornerRadius(12);
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    titleLabel_->setFont(Font::system(16, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    // Beside a pill sized to its word, a long title or address takes a second line rather than losing its end.
    titleLabel_->setNumberOfLines(0);
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setFont(Font::system(13));
    subtitleLabel_->setTextColor(SystemColor::systemGreen());
    statusView_->setCornerRadius(12);
    statusLabel_->setFont(Font::system(12, Font::Weight::semibold));
    statusLabel_->setAlignment(Qt::AlignCenter);
}

void AccountBindingCell::configure(const QString& iconName, const QString& title,
                                   const std::optional<QString>& subtitle, bool isBound, const DynamicColor& color) {
    iconImageView_->setImage(Image::systemNamed(iconName, 24));
    iconImageView_->setAccessibleName(title);
    if (iconName == QLatin1String("applelogo")) {
        iconContainer_->setBackgroundColor(DynamicColor(QColor::fromRgbF(0, 0, 0, 0.1), DynamicColor::white(0.25)));
        iconImageView_->setTintColor(DynamicColor(QColor(Qt::black), QColor(Qt::white)));
    } else {
        iconContainer_->setBackgroundColor(color.withAlpha(0.1));
        iconImageView_->setTintColor(color);
    }
    titleLabel_->setText(title);
    subtitleLabel_->setVisible(subtitle.has_value());
    subtitleLabel_->setText(subtitle.value_or(QString()));
    if (isBound) {
        statusLabel_->setText(Localization::text("accountBound"));
        statusLabel_->setTextColor(SystemColor::systemGreen());
        statusView_->setBackgroundColor(SystemColor::systemGreen().withAlpha(0.1));
        statusView_->setBorder(1, SystemColor::systemGreen());
    } else {
        statusLabel_->setText(Localization::text("accountBind"));
        statusLabel_->setTextColor(QColor(Qt::white));
        statusView_->setBackgroundColor(color);
        statusView_->setBorder(1, color);
    }
    setAccessibleName(title + QStringLiteral(", ") + statusLabel_->text());
    layoutSubviews();
}

namespace {

constexpr qreal kBindingPillMinimumWidth = 70;
constexpr qreal kBindingPillPadding = 8;
constexpr qreal kBindingTextLeading = 16 + 48 + 16;
constexpr qreal kBindingTextTop = 16;
constexpr qreal kBindingSubtitleGap = 4;

} // namespace

qreal AccountBindingCell::statusPillWidth() const {
    // The pill grows with its word ("Verknüpfen", "Прив'язати") instead of cutting it.
    const qreal text = std::ceil(statusLabel_->sizeThatFits(-1).width());
    return qMax(kBindingPillMinimumWidth, text + 2 * kBindingPillPadding);
}

qreal AccountBindingCell::textWidth(qreal contentWidth) const {
    return qMax<qreal>(0, contentWidth - 16 - statusPillWidth() - 12 - kBindingTextLeading);
}

qreal AccountBindingCell::preferredHeight(qreal width) const {
    const qreal w = textWidth(width);
    qreal height = kBindingTextTop + titleLabel_->sizeThatFits(w).height();
    if (!subtitleLabel_->isHidden())
        height += kBindingSubtitleGap + subtitleLabel_->sizeThatFits(w).height();
    return qMax(rowHeight, std::ceil(height + 16));
}

void AccountBindingCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    iconContainer_->setFrame(QRectF(16, (b.height() - 48) / 2, 48, 48));
    iconImageView_->setFrame(QRectF(12, 12, 24, 24));
    const qreal pillWidth = statusPillWidth();
    statusView_->setFrame(QRectF(b.width() - 16 - pillWidth, (b.height() - 32) / 2, pillWidth, 32));
    statusLabel_->setFrame(QRectF(kBindingPillPadding, 4, pillWidth - 2 * kBindingPillPadding, 24));
    const qreal w = textWidth(b.width());
    const qreal titleHeight = titleLabel_->sizeThatFits(w).height();
    if (subtitleLabel_->isVisibleTo(this)) {
        const qreal subtitleHeight = subtitleLabel_->sizeThatFits(w).height();
        const qreal top = qMax(kBindingTextTop, (b.height() - titleHeight - kBindingSubtitleGap - subtitleHeight) / 2);
        titleLabel_->setFrame(QRectF(kBindingTextLeading, top, w, titleHeight));
        subtitleLabel_->setFrame(
            QRectF(kBindingTextLeading, top + titleHeight + kBindingSubtitleGap, w, subtitleHeight));
    } else {
        titleLabel_->setFrame(QRectF(kBindingTextLeading, (b.height() - titleHeight) / 2, w, titleHeight));
    }
}

AccountActionCell::AccountActionCell(QWidget* parent)
    : TableViewCell(parent)
    , iconContainerView_(new View(contentView()))
    , iconImageView_(new ImageView(iconContainerView_))
    , titleLabel_(new Label(contentView())) {
    iconContainerView_->setCornerRadius(12);
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    titleLabel_->setFont(Font::system(16, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
}

void AccountActionCell::configure(const QString& title, const QString& iconName, const DynamicColor& color) {
    titleLabel_->setText(title);
    titleLabel_->setTextColor(color == SystemColor::systemRed() ? color : SystemColor::label());
    iconImageView_->setImage(Image::systemNamed(iconName, 22));
    iconImageView_->setTintColor(color);
    iconImageView_->setAccessibleName(title);
    iconContainerView_->setBackgroundColor(color.withAlpha(0.12));
    setAccessibleName(title);
}

void AccountActionCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    iconContainerView_->setFrame(QRectF(16, (b.height() - 40) / 2, 40, 40));
    iconImageView_->setFrame(QRectF(9, 9, 22, 22));
    const qreal textX = 16 + 40 + 16;
    titleLabel_->setFrame(QRectF(textX, (b.height() - 22) / 2, qMax<qreal>(0, b.width() - textX - 16), 22));
}

} // namespace corvale
