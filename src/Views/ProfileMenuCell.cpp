#include "Views/ProfileMenuCell.h"

#include "Views/Base/UIColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QGuiApplication>
#include <QPainter>

namespace corvale {

ProfileMenuCell::ProfileMenuCell(QWidget* parent)
    : TableViewCell(parent)
    , containerView_(new View(contentView()))
    , iconContainerView_(new View(containerView_))
    , iconImageView_(new ImageView(iconContainerView_))
    , titleLabel_(new Label(containerView_))
    , arrowImageView_(new ImageView(containerView_)) {
    setObjectName(QStringLiteral("profileMenuCell"));
    setupUI();
}

void ProfileMenuCell::setupUI() {
    setBackgroundColor(DynamicColor::clear());
    setSelectionStyle(SelectionStyle::none);
    containerView_->setBackgroundColor(UIColor::appCardBackground());
    containerView_->setCornerRadius(16);
    containerView_->setShadow({QColor::fromRgbF(0, 0, 0, 0.1), QPointF(0, 4), 12, 0.12});
    iconContainerView_->setCornerRadius(12);
    iconContainerView_->setBackgroundColor(UIColor::appPrimaryTint());
    iconImageView_->setTintColor(UIColor::appPrimary());
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    titleLabel_->setFont(Font::system(17, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    arrowImageView_->setTintColor(SystemColor::tertiaryLabel());
    arrowImageView_->setContentMode(ImageView::ContentMode::aspectFit);
}

DynamicColor ProfileMenuCell::iconColor(const QString& iconName) {
    struct Entry {
        const char* name;
        qreal r, g, b;
    };
    static const Entry entries[] = {
        {"person.circle.fill", 0.29, 0.56, 0.89},
        {"heart.fill", 1, 0.23, 0.19},
        {"clock.fill", 0, 0.48, 1},
        {"arrow.down.circle.fill", 0.2, 0.78, 0.35},
        {"star.fill", 1, 0.76, 0.03},
        {"square.and.arrow.up.fill", 0, 0.48, 1},
        {"envelope.fill", 0.42, 0.35, 0.8},
        {"doc.text.fill", 0.29, 0.56, 0.89},
        {"trash.fill", 1, 0.23, 0.19},
    };
    for (const auto& entry : entries)
        if (iconName == QLatin1String(entry.name))
            return DynamicColor(DynamicColor::rgb(entry.r, entry.g, entry.b));
    if (iconName == QLatin1String("gear") || iconName == QLatin1String("gearshape.fill"))
        return SystemColor::tertiaryLabel();
    return UIColor::appPrimary();
}

void ProfileMenuCell::configure(const QString& title, const QString& iconName) {
    titleLabel_->setText(title);
    setAccessibleName(title);
    iconImageView_->setImage(Image::systemNamed(iconName, 22));
    iconImageView_->setAccessibleName(title);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    arrowImageView_->setImage(
        Image::systemNamed(rightToLeft ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right")));
    arrowImageView_->setAccessibleName(title);
    const DynamicColor colour = iconColor(iconName);
    iconImageView_->setTintColor(colour);
    iconContainerView_->setBackgroundColor(colour == UIColor::appPrimary() ? UIColor::appPrimaryTint()
                                                                           : colour.withAlpha(0.12));
}

void ProfileMenuCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    containerView_->setAlpha(highlighted ? 0.85 : 1.0);
    auto shadow = containerView_->shadow();
    shadow.opacity = highlighted ? 0.2 : 0.12;
    containerView_->setShadow(shadow);
    // The press scale (0.97) is drawn as a small inset of the card.
    layoutSubviews();
}

void ProfileMenuCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    QRectF card = contentView()->bounds().adjusted(16, 6, -16, -6);
    if (isHighlighted()) {
        const qreal dx = card.width() * 0.015;
        const qreal dy = card.height() * 0.015;
        card.adjust(dx, dy, -dx, -dy);
    }
    containerView_->setFrame(card);
    const qreal h = card.height();
    iconContainerView_->setFrame(QRectF(16, (h - 40) / 2, 40, 40));
    iconImageView_->setFrame(QRectF(9, 9, 22, 22));
    arrowImageView_->setFrame(QRectF(card.width() - 16 - 14, (h - 22) / 2, 14, 22));
    const qreal titleX = 16 + 40 + 16;
    titleLabel_->setFrame(QRectF(titleX, (h - 24) / 2, qMax<qreal>(0, card.width() - titleX - 16 - 14 - 8), 24));
}

void ProfileMenuCell::paintEvent(QPaintEvent*) {
    // No row highlight or accessory of its own: the card is the row.
    QPainter painter(this);
    paintChildShadows(painter);
}

} // namespace corvale
