#pragma once

#include "platform/ui/DynamicColor.h"

#include <QList>
#include <QVariantMap>

#include <optional>

namespace corvale {

class GradientLayer;
class ImageView;
class Label;
class StackView;
class View;

// The shared body of both show cards: the card container with its cover, gradient, title, badges and tag row,
// laid out for a cover of the given height ratio. The cards own one each; it is not a widget of its own.
class VideoCardView final {
public:
    VideoCardView(View* contentView, qreal coverRatio, bool withScore);

    View* container;
    ImageView* coverImageView;
    Label* titleLabel;
    View* infoContainerView;
    StackView* tagsStackView;
    Label* scoreLabel; // null on the portrait card
    Label* remarkLabel;
    View* subtitleBadge;
    ImageView* subtitleImageView;
    View* yearBadge;
    Label* yearLabel;
    GradientLayer* titleGradientView;

    // Fills the card from a show card record (title, year, genres, score, subtitle count, cover).
    template <typename Show>
    void fill(const Show& show) {
        fillParts(show.title, show.year, show.genres, show.score, show.subCnt, show.cover);
    }
    void layout(qreal width, qreal height);
    void prepareForReuse();

private:
    void fillParts(const QString& title, const std::optional<QString>& year, const QList<QVariantMap>& genres,
                   const std::optional<QString>& score, qint64 subtitleCount, const QString& cover);

    qreal coverRatio_;
    // The tag row's labels, made on first use and refilled afterwards.
    QList<Label*> tagLabels_;
};

} // namespace corvale
