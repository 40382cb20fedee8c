/*
 * Draws a tile that switches between two looks on one flag: idle, with icon, name and dashed
 * border, or busy, with a spinner in their place. configure() stores the name and the flag, lets
 * applyLook() show and hide the parts, and lays out at once. The font and the number of lines are
 * settled during layout, because they depend on the width the cell has by then.
 */
#include "Views/TranslatableSubtitleCell.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

namespace {
const QColor kOrange = QColor::fromRgbF(1, 0.5, 0); // plain orange, not the system accent
constexpr qreal kCellCornerRadius = 6;
constexpr qreal kIconSide = 12;
// The name starts after the margin, the icon and a gap: 8 + 12 + 4 = 24.
constexpr qreal kNameLeading = 8 + kIconSide + 4;
constexpr qreal kNameTrailing = 8;
} // namespace

// A cell 100 wide leaves 100 - 24 - 8 = 68 for the name; one narrower than 32 leaves 0.
qreal TranslatableSubtitleCell::nameWidth(qreal cellWidth) {
    return qMax<qreal>(0, cellWidth - kNameLeading - kNameTrailing);
}

TranslatableSubtitleCell::TranslatableSubtitleCell(QWidget* parent)
    : CollectionViewCell(parent)
    , languageLabel_(new Label(contentView()))
    , aiIcon_(new ImageView(contentView()))
    , activityIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::medium, contentView()))
    , dashedBorderLayer_(new ShapeLayer(contentView())) {
    setObjectName(QStringLiteral("translatableSubtitleCell"));
    contentView()->setCornerRadius(kCellCornerRadius);
    aiIcon_->setImage(Image::systemNamed(QStringLiteral("sparkles"), kIconSide));
    aiIcon_->setTintColor(SystemColor::label());
    aiIcon_->setContentMode(ImageView::ContentMode::aspectFit);
    languageLabel_->setAlignment(Qt::AlignCenter);
    languageLabel_->setNumberOfLines(1);
    languageLabel_->setTextColor(SystemColor::label());
    activityIndicator_->setColor(SystemColor::white());
    activityIndicator_->setHidesWhenStopped(true);
    QColor stroke = kOrange;
    stroke.setAlphaF(0.5);
    dashedBorderLayer_->setStrokeColor(stroke);
    dashedBorderLayer_->setFillColor(DynamicColor::clear());
    dashedBorderLayer_->setLineWidth(1);
    dashedBorderLayer_->setLineDashPattern({4, 3});
    applyLook();
}

void TranslatableSubtitleCell::configure(const QString& languageName, bool isBusy) {
    languageLabel_->setText(languageName);
    // Read by its language also while the spinner stands in for the label.
    setAccessibleName(languageName);
    busy_ = isBusy;
    applyLook();
    // Laid out directly, since a new name changes the label's lines and height even when the
    // cell's size stays the same.
    layoutSubviews();
}

// The size is only stored here; layoutSubviews applies it. An unchanged size orders no layout.
void TranslatableSubtitleCell::setNameFontSize(qreal size) {
    if (size != nameFontSize_) {
        nameFontSize_ = size;
        setNeedsLayout();
    }
}

// An idle cell with an empty name also stops the spinner of the item shown before. The name size
// stays, as it belongs to the grid and not to one item.
void TranslatableSubtitleCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    configure(QString(), false);
}

void TranslatableSubtitleCell::applyLook() {
    QColor background = kOrange;
    background.setAlphaF(busy_ ? 0.2 : 0.15);
    contentView()->setBackgroundColor(background);
    aiIcon_->setVisible(!busy_);
    languageLabel_->setVisible(!busy_);
    dashedBorderLayer_->setVisible(!busy_);
    if (busy_) {
        activityIndicator_->startAnimating();
    } else {
        activityIndicator_->stopAnimating();
    }
}

void TranslatableSubtitleCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    aiIcon_->setFrame(QRectF(8, (bounds.height() - kIconSide) / 2, kIconSide, kIconSide));
    const qreal available = nameWidth(bounds.width());
    // As in the plain language cells: the grid's one size, and a second line rather than a cut name.
    languageLabel_->setFont(Font::system(nameFontSize_));
    // Back to one line before measuring, since an earlier layout may have left the label at two.
    // Its natural width is then compared with the room: a name 80 wide in 68 points gets the
    // second line.
    languageLabel_->setNumberOfLines(1);
    if (languageLabel_->sizeThatFits(-1).width() > available) {
        languageLabel_->setNumberOfLines(2);
    }
    const qreal height = languageLabel_->sizeThatFits(available).height();
    languageLabel_->setFrame(QRectF(kNameLeading, (bounds.height() - height) / 2, available, height));
    const QSize spinner = activityIndicator_->sizeHint();
    activityIndicator_->setFrame(QRectF((bounds.width() - spinner.width()) / 2,
                                        (bounds.height() - spinner.height()) / 2, spinner.width(), spinner.height()));
    dashedBorderLayer_->setFrame(bounds);
    dashedBorderLayer_->setPath(
        View::roundedPath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kCellCornerRadius, View::allCorners));
}

} // namespace corvale
