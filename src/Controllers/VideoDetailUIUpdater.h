#pragma once

#include "platform/core/Publisher.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class Button;
class GradientLayer;
class ImageView;
struct DynamicColor;
class Label;
class StackView;
class View;

// The poster path to show for a list of poster dictionaries: the first poster of aspect type 1 (portrait) when it
// has a path, else the first poster's path; none when neither has one.
[[nodiscard]] std::optional<QString> selectPosterPath(const QList<QVariantMap>& posters);

// The show page's action buttons wear a diagonal gradient of one colour (to 80 % of it), kept in the button's
// "gradientLayer" slot; placeButtonGradient follows the button's frame after a layout pass.
constexpr qreal actionButtonCornerRadius = 14;
GradientLayer* attachButtonGradient(Button* button, const DynamicColor& color);
void placeButtonGradient(Button* button);
void removeButtonGradient(Button* button);

// Fills the show page's information card from a show dictionary: title, episode count, score, genre tags, the
// description cut to three lines with a "more" suffix (and translated into the app language in place), the poster
// and the favourite button. It holds the page's views weakly and does nothing to views that are gone. Main thread.
class VideoDetailUIUpdater final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoDetailUIUpdater)
public:
    static constexpr int maxGenreTags = 4;
    static constexpr int descriptionLines = 3;

    explicit VideoDetailUIUpdater(QObject* parent = nullptr);
    ~VideoDetailUIUpdater() override;

    void setViews(Label* titleLabel, Label* episodeCountLabel, Label* scoreLabel, View* tagsContainerView,
                  StackView* tagsStackView, Label* descriptionLabel, ImageView* posterImageView,
                  Button* favoriteButton);

    void updateShowInfo(const QVariantMap& show);
    void updateFavoriteButton(const QString& showId);
    // Lays the description out again for the label's current width (the page calls it on every layout pass).
    void applyDescription();
    void applyTranslatedDescription(const QString& text);

    // Runs when the description label was given another text: the card sized the label for the text before (the
    // cut comes a turn after the layout pass that measured it) and must lay out again.
    std::function<void()> onDescriptionTextChanged;

    [[nodiscard]] QString fullDescription() const { return fullDescription_; }
    [[nodiscard]] bool shouldShowMore() const { return shouldShowMore_; }
    // The text the description label was last given (the cut text with its suffix when shouldShowMore()).
    [[nodiscard]] QString shownDescription() const;

    // The cut of `text` that fits `maxHeight` with `suffix` after it, found by bisection over grapheme clusters so
    // that no emoji, flag or combining sequence is split; the whole text when it fits. Exposed for tests.
    struct Cut {
        QString shown;
        bool cut = false;
    };
    [[nodiscard]] static Cut cutDescription(const QString& text, const QString& suffix, const QFont& font, qreal width,
                                            qreal maxHeight);

private:
    void updateScore(const QVariantMap& show);
    void updateGenreTags(const QVariantMap& show);
    void updateOverview(const QVariantMap& show);
    void updatePoster(const QVariantMap& show);
    void layoutDescriptionWithMore();
    void applyFavoriteStyle(bool isFavorite);
    void showPlainDescription();
    void setDescriptionText(const QString& text);

    QPointer<Label> titleLabel_;
    QPointer<Label> episodeCountLabel_;
    QPointer<Label> scoreLabel_;
    QPointer<View> tagsContainerView_;
    QPointer<StackView> tagsStackView_;
    QPointer<Label> descriptionLabel_;
    QPointer<ImageView> posterImageView_;
    QPointer<Button> favoriteButton_;
    QString fullDescription_;
    bool shouldShowMore_ = false;
    // The show whose description is being translated; a translation for another show is dropped.
    QString translatingShowId_;
    CancellableSet cancellables_;
    bool layoutScheduled_ = false;
};

} // namespace corvale
