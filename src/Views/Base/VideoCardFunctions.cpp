#include "Views/Base/VideoCardFunctions.h"

#include "Views/Base/OptimizedImageHelper.h"
#include "Views/Base/UIColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"

#include <cstdlib>
#include <locale>
#include <sstream>

namespace corvale {

Label* makeCardTitleLabel() {
    auto* label = new Label;
    label->setFont(Font::system(15, Font::Weight::semibold));
    label->setTextColor(SystemColor::white());
    label->setNumberOfLines(2);
    label->setLineBreak(Label::LineBreak::truncateTail);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

Label* makeScoreLabel() {
    auto* label = new Label;
    label->setFont(Font::system(13, Font::Weight::semibold));
    label->setTextColor(UIColor::appIndigo());
    label->setNumberOfLines(1);
    label->hide();
    return label;
}

View* makeBadgeView(const DynamicColor& color) {
    auto* badge = new View;
    badge->setBackgroundColor(color);
    badge->setCornerRadius(6);
    badge->setShadow({QColor::fromRgbF(0, 0, 0, 0.3), QPointF(0, 1), 2, 0.5});
    badge->hide();
    return badge;
}

ImageView* makeSubtitleIconView() {
    auto* view = new ImageView;
    view->setImage(Image::systemNamed(QStringLiteral("text.bubble"), 10, Font::Weight::bold));
    view->setTintColor(SystemColor::white());
    view->setContentMode(ImageView::ContentMode::aspectFit);
    return view;
}

GradientLayer* makeTitleGradientView() {
    auto* view = new GradientLayer;
    view->setColors({DynamicColor(QColor::fromRgbF(0, 0, 0, 0)), DynamicColor(QColor::fromRgbF(0, 0, 0, 0.3)),
                     DynamicColor(QColor::fromRgbF(0, 0, 0, 0.7))});
    view->setLocations({0.0, 0.4, 1.0});
    view->setStartPoint(QPointF(0.5, 0));
    view->setEndPoint(QPointF(0.5, 1));
    view->setUserInteractionEnabled(false);
    return view;
}

const DynamicColor& tagColor(int position) {
    switch (((position % 3) + 3) % 3) {
    case 0:
        return UIColor::appIndigo();
    case 1:
        return UIColor::appBlue();
    default:
        return UIColor::appCyan();
    }
}

Label* makeTagLabel(const QString& text, int position) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(Font::system(13, Font::Weight::medium));
    label->setTextColor(tagColor(position));
    label->setLineBreak(Label::LineBreak::clip);
    label->setFixedHeight(18);
    return label;
}

void fillTagStack(StackView* stack, QList<Label*>& tags, const QList<QVariantMap>& genres, int limit) {
    // The card's tag labels are made once and refilled: a scroll through a long grid refills cells many times a
    // second, and creating widgets there is what made it slow.
    clearTagStack(stack, tags);
    int position = 0;
    for (const QVariantMap& genre : genres) {
        if (position >= limit) {
            break;
        }
        if (genre.isEmpty()) {
            continue;
        }
        const QVariant name = genre.value(QStringLiteral("name"));
        if (name.typeId() != QMetaType::QString || name.toString().isEmpty()) {
            continue;
        }
        if (position < tags.size()) {
            tags[position]->setText(name.toString());
            tags[position]->setTextColor(tagColor(position));
        } else {
            tags.append(makeTagLabel(name.toString(), position));
        }
        stack->addArrangedSubview(tags[position]);
        ++position;
    }
}

void clearTagStack(StackView* stack, const QList<Label*>& tags) {
    for (Label* tag : tags) {
        stack->takeArrangedSubview(tag);
    }
}

void applyYearBadge(View* badge, Label* label, const std::optional<QString>& year) {
    if (year && !year->isEmpty()) {
        label->setText(*year);
        badge->show();
    } else {
        badge->hide();
    }
}

bool applyScoreText(Label* label, const std::optional<QString>& score) {
    if (!score || score->isEmpty()) {
        label->hide();
        return false;
    }
    // The whole text must be a C-locale floating-point number: no white space around it.
    const std::string text = score->toStdString();
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    const bool whitespace = std::isspace(static_cast<unsigned char>(text.front())) != 0;
    if (!whitespace && (stream >> std::noskipws >> value) && stream.peek() == std::char_traits<char>::eof()) {
        label->setText(QString::asprintf("%.1f", value / 10.0));
    } else {
        label->setText(*score);
    }
    label->show();
    return true;
}

void loadCoverImage(ImageView* imageView, const QString& url) {
    if (url.isEmpty()) {
        // The missing-cover mark keeps one size in the middle of the card's background; filled to the cover's
        // aspect it would become a cropped giant.
        imageView->setContentMode(ImageView::ContentMode::center);
        imageView->setImage(Image::systemNamed(QStringLiteral("photo"), kMissingCoverSymbolSize));
        return;
    }
    imageView->setContentMode(ImageView::ContentMode::aspectFill);
    OptimizedImageHelper::loadImage(imageView, url);
}

void pinSubtitleBadge(View* badge, const View* cover) {
    badge->setFrame(QRectF(cover->width() - 6 - 28, 6, 28, 20));
}

void pinYearBadge(View* badge, Label* label) {
    const qreal labelWidth = label->sizeHint().width();
    const qreal width = qMax<qreal>(40, labelWidth + 16);
    badge->setFrame(QRectF(6, 6, width, 20));
    label->setFrame(QRectF((width - labelWidth) / 2, 0, labelWidth, 20));
    label->setAlignment(Qt::AlignCenter);
}

} // namespace corvale
