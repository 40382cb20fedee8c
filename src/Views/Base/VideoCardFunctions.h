#pragma once

#include "platform/ui/DynamicColor.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

class GradientLayer;
class ImageView;
class Label;
class StackView;
class View;

// The pieces both show cards share: labels, badges, the title gradient, the tag row, the year and score, and the
// cover loading.
[[nodiscard]] Label* makeCardTitleLabel();
[[nodiscard]] Label* makeScoreLabel();
[[nodiscard]] View* makeBadgeView(const DynamicColor& color);
[[nodiscard]] ImageView* makeSubtitleIconView();
[[nodiscard]] GradientLayer* makeTitleGradientView();
[[nodiscard]] Label* makeTagLabel(const QString& text, int position);
// The tag colour of a position: indigo, blue, cyan, repeating.
[[nodiscard]] const DynamicColor& tagColor(int position);
// Fills the row with a tag per genre whose "name" is non-empty text, up to `limit`, reusing the labels in `tags`
// (kept by the card, children of the row) and adding to them only when a show has more tags than before.
void fillTagStack(StackView* stack, QList<Label*>& tags, const QList<QVariantMap>& genres, int limit);
// Takes the tags out of the row; they stay with the card, hidden, for the next fill.
void clearTagStack(StackView* stack, const QList<Label*>& tags);
void applyYearBadge(View* badge, Label* label, const std::optional<QString>& year);
// Shows the score (a number is divided by 10 and shown with one decimal); returns whether it is shown.
bool applyScoreText(Label* label, const std::optional<QString>& score);
// The point size of the missing-cover mark, drawn centred on the cover's background.
inline constexpr qreal kMissingCoverSymbolSize = 40;
// An empty URL shows the "photo" symbol, centred at a fixed size; any other loads through the CDN (filling the
// cover) with placeholder and shimmer.
void loadCoverImage(ImageView* imageView, const QString& url);
// The badges' places on the cover (frames, in the cover's coordinates).
void pinSubtitleBadge(View* badge, const View* cover);
void pinYearBadge(View* badge, Label* label);

} // namespace corvale
