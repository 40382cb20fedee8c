#include "platform/ui/SearchBar.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SystemColor.h"

#include <QLineEdit>
#include <QPalette>

namespace corvale {

SearchBar::SearchBar(QWidget* parent)
    : View(parent)
    , background_(new View(this))
    , icon_(new ImageView(background_))
    , field_(new QLineEdit(background_)) {
    background_->setBackgroundColor(SystemColor::tertiarySystemBackground());
    background_->setCornerRadius(10);
    icon_->setImage(Image::systemNamed(QStringLiteral("magnifyingglass")));
    icon_->setTintColor(SystemColor::secondaryLabel());
    icon_->setContentMode(ImageView::ContentMode::aspectFit);
    field_->setFrame(false);
    field_->setFont(Font::system(16));
    field_->setClearButtonEnabled(true);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, SystemColor::label().resolved());
    palette.setColor(QPalette::PlaceholderText, SystemColor::secondaryLabel().resolved());
    field_->setPalette(palette);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    connect(field_, &QLineEdit::textChanged, this, &SearchBar::textChanged);
}

QString SearchBar::text() const {
    return field_->text();
}

void SearchBar::setText(const QString& text) {
    field_->setText(text);
}

void SearchBar::setPlaceholder(const QString& placeholder) {
    field_->setPlaceholderText(placeholder);
    field_->setAccessibleName(placeholder);
}

QString SearchBar::placeholder() const {
    return field_->placeholderText();
}

void SearchBar::layoutSubviews() {
    background_->setFrame(QRectF(16, 8, qMax<qreal>(0, width() - 32), qMax<qreal>(0, height() - 16)));
    const qreal h = background_->height();
    icon_->setFrame(QRectF(10, (h - 18) / 2, 18, 18));
    // The icon's frame mirrors itself right to left; the line edit is placed physically, so it keeps clear of
    // the icon on whichever side the icon stands.
    const int fieldWidth = qMax(0, background_->width() - 42);
    field_->setGeometry(QRect(background_->isRightToLeft() ? 6 : 36, 0, fieldWidth, int(h)));
}

} // namespace corvale
