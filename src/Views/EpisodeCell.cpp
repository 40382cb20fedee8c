#include "Views/EpisodeCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

EpisodeCell::EpisodeCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , numberLabel_(new Label) {
    setObjectName(QStringLiteral("episodeCell"));
}

void EpisodeCell::setupUI() {
    contentView()->setCornerRadius(8);
    contentView()->setClipsToBounds(true);
    numberLabel_->setParent(contentView());
    numberLabel_->setAlignment(Qt::AlignCenter);
    numberLabel_->setFont(Font::system(16, Font::Weight::semibold));
    numberLabel_->show();
    configure(1, false);
}

void EpisodeCell::configure(int number, bool highlighted) {
    highlighted_ = highlighted;
    numberLabel_->setText(QString::number(number));
    View* chip = contentView();
    View::Shadow shadow;
    if (highlighted) {
        chip->setBackgroundColor(SystemColor::systemBlue());
        numberLabel_->setTextColor(SystemColor::white());
        shadow.color = SystemColor::systemBlue().resolved();
        shadow.offset = {0, 2};
        shadow.radius = 6;
        shadow.opacity = 0.3;
        chip->setBorder(0, chip->borderColor());
    } else {
        chip->setBackgroundColor(SystemColor::secondarySystemGroupedBackground());
        numberLabel_->setTextColor(SystemColor::label());
        shadow.color = Qt::black;
        shadow.offset = {0, 1};
        shadow.radius = 2;
        shadow.opacity = 0.05;
        chip->setBorder(0.5, SystemColor::separator());
    }
    chip->setShadow(shadow);
    Animator::animate(styleAnimationMs, {{this, "chipScale", highlighted ? highlightedScale : 1.0}},
                      Animator::Curve::easeOut);
    // The label is sized to its text: a new number needs a new layout even when the scale stays.
    setNeedsLayout();
    layoutIfNeeded();
}

void EpisodeCell::prepareForReuse() {
    BaseCollectionViewCell::prepareForReuse();
    setScale(1);
}

void EpisodeCell::setScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    setNeedsLayout();
    layoutIfNeeded();
}

void EpisodeCell::layoutSubviews() {
    BaseCollectionViewCell::layoutSubviews();
    // Widgets have no transform: the scale is the chip's frame grown about the cell's centre.
    const QSizeF size = bounds().size() * scale_;
    const QPointF origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    contentView()->setFrame(QRectF(origin, size));
    const QSizeF label = numberLabel_->sizeThatFits(-1);
    numberLabel_->setFrame(
        QRectF(QPointF((size.width() - label.width()) / 2, (size.height() - label.height()) / 2), label));
}

} // namespace corvale
