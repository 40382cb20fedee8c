/*
 * Writes a show dictionary into the views handed over by setViews, and styles the favourite button
 * from FavoriteService. The description takes the longest path: its whole text is kept in
 * fullDescription_, cut to a few lines on a later main-queue turn, and replaced the same way when
 * a translation arrives. Because the cut starts from fullDescription_ and not from the label,
 * layoutDescriptionWithMore can run again at a new width without losing text. The free gradient
 * functions manage a layer that lies under a button as its sibling.
 */
#include "Controllers/VideoDetailUIUpdater.h"

#include "Controllers/VideoDetailIds.h"
#include "Models/ModelValue.h"
#include "Services/DescriptionTranslationManager.h"
#include "Services/FavoriteService.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "Views/Base/ViewGradientLayer.h"
#include "platform/core/Localization.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <vector>

namespace corvale {

namespace {

// One genre as a small rounded capsule.
class GenreTagView final : public View {
public:
    explicit GenreTagView(const QString& name, QWidget* parent = nullptr)
        : View(parent)
        , label_(new Label(this)) {
        setBackgroundColor(SystemColor::systemBlue().withAlpha(0.12));
        setCornerRadius(6);
        setClipsToBounds(true);
        label_->setText(name);
        label_->setFont(Font::system(12, Font::Weight::medium));
        label_->setTextColor(SystemColor::systemBlue());
        label_->setAlignment(Qt::AlignCenter);
        setFixedHeight(height);
    }
    [[nodiscard]] QSize sizeHint() const override { return {label_->sizeHint().width() + 2 * horizontalInset, height}; }

protected:
    void layoutSubviews() override {
        label_->setGeometry(horizontalInset, verticalInset, width() - 2 * horizontalInset, height - 2 * verticalInset);
    }

private:
    // Hides QWidget::height() inside this class, so a bare height is 22 here, while width() is
    // still the widget's actual width.
    static constexpr int height = 22;
    static constexpr int horizontalInset = 10;
    static constexpr int verticalInset = 4;
    Label* label_;
};

QString noDescriptionText() {
    return Localization::text("videoDetailNoDescription");
}

// The grapheme-cluster boundaries of `text`: 0, every boundary, text.size().
std::vector<qsizetype> graphemeBoundaries(const QString& text) {
    // Positions count UTF-16 units: "e" plus a combining accent plus "x" gives 0, 2, 3. An empty
    // text gives just 0, so the cluster count is the size of the list minus one.
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        boundaries.push_back(finder.position());
    if (boundaries.back() != text.size())
        boundaries.push_back(text.size());
    return boundaries;
}

} // namespace

// Prefers the first poster whose aspect_type reads as 1, be it a number or a digit text. If that
// poster has no path the search stops and the first poster of the list is tried: type 2 "a"
// followed by type 1 "b" gives "b", but "a" if the second path is empty.
std::optional<QString> selectPosterPath(const QList<QVariantMap>& posters) {
    const auto pathOf = [](const QVariantMap& poster) -> std::optional<QString> {
        const auto path = ModelValue::text(poster.value(QStringLiteral("file_path")));
        if (path && !path->isEmpty())
            return path;
        return std::nullopt;
    };
    for (const auto& poster : posters) {
        if (VideoDetailIds::episodeId(poster.value(QStringLiteral("aspect_type"))) == 1) {
            if (auto path = pathOf(poster))
                return path;
            break;
        }
    }
    if (!posters.isEmpty())
        return pathOf(posters.first());
    return std::nullopt;
}

VideoDetailUIUpdater::VideoDetailUIUpdater(QObject* parent)
    : QObject(parent) {}

VideoDetailUIUpdater::~VideoDetailUIUpdater() = default;

void VideoDetailUIUpdater::setViews(Label* titleLabel, Label* episodeCountLabel, Label* scoreLabel,
                                    View* tagsContainerView, StackView* tagsStackView, Label* descriptionLabel,
                                    ImageView* posterImageView, Button* favoriteButton) {
    // Any of these may be null: the update methods check a view before using it.
    titleLabel_ = titleLabel;
    episodeCountLabel_ = episodeCountLabel;
    scoreLabel_ = scoreLabel;
    tagsContainerView_ = tagsContainerView;
    tagsStackView_ = tagsStackView;
    descriptionLabel_ = descriptionLabel;
    posterImageView_ = posterImageView;
    favoriteButton_ = favoriteButton;
}

// A missing name, count or poster leaves the earlier content in place, while a missing score or
// genre list hides its view and a missing description brings up the placeholder.
void VideoDetailUIUpdater::updateShowInfo(const QVariantMap& show) {
    if (const auto name = ModelValue::text(show.value(QStringLiteral("name")))) {
        if (titleLabel_)
            titleLabel_->setText(*name);
        // A screen reader names the poster by its show.
        if (posterImageView_)
            posterImageView_->setAccessibleName(*name);
    }
    if (const auto count = ModelValue::wholeNumber(show.value(QStringLiteral("number_of_episodes")));
        count && episodeCountLabel_)
        episodeCountLabel_->setText(Localization::text("videoDetailTotalEpisodes", int(*count)));
    updateScore(show);
    updateGenreTags(show);
    updateOverview(show);
    updatePoster(show);
}

void VideoDetailUIUpdater::updateScore(const QVariantMap& show) {
    if (!scoreLabel_)
        return;
    const auto score = ModelValue::number(show.value(QStringLiteral("score")));
    if (!score || !std::isfinite(*score)) {
        scoreLabel_->setHidden(true);
        return;
    }
    // Scores come in tenths: 87 is shown as 8.7.
    scoreLabel_->setText(QString::asprintf("★ %.1f", *score / 10));
    scoreLabel_->setHidden(false);
}

void VideoDetailUIUpdater::updateGenreTags(const QVariantMap& show) {
    if (!tagsStackView_ || !tagsContainerView_)
        return;
    tagsStackView_->removeAllArrangedSubviewsFromTree();
    const auto genres = ModelValue::dictionaryList(show.value(QStringLiteral("genres")));
    if (!genres || genres->isEmpty()) {
        tagsContainerView_->setHidden(true);
        return;
    }
    tagsContainerView_->setHidden(false);
    int added = 0;
    for (const auto& genre : *genres) {
        const auto name = ModelValue::text(genre.value(QStringLiteral("name")));
        // Nameless genres are skipped before counting, so they do not use up the maxGenreTags
        // limit.
        if (!name || name->isEmpty())
            continue;
        tagsStackView_->addArrangedSubview(new GenreTagView(*name));
        if (++added == maxGenreTags)
            break;
    }
}

void VideoDetailUIUpdater::updateOverview(const QVariantMap& show) {
    QString text = noDescriptionText();
    if (const auto overview = ModelValue::text(show.value(QStringLiteral("overview")));
        overview && !overview->isEmpty())
        text = *overview;
    else if (const auto description = ModelValue::text(show.value(QStringLiteral("description")));
             description && !description->isEmpty())
        text = *description;

    // A translation still running belongs to the text shown before: the new text supersedes it.
    cancellables_.clear();
    fullDescription_ = text;
    applyDescription();

    const QString idText = VideoDetailIds::idText(show).value_or(QString());
    // Recorded before the request, and even when none follows, so a late callback for another show
    // fails the comparison below.
    translatingShowId_ = idText;
    if (idText.isEmpty() || text == noDescriptionText())
        return;
    QPointer<VideoDetailUIUpdater> weakSelf(this);
    auto subscription = DescriptionTranslationManager::translateDescription(
        text, idText, [weakSelf, idText](const QString& translated) {
            if (weakSelf && weakSelf->translatingShowId_ == idText)
                weakSelf->applyTranslatedDescription(translated);
        });
    if (subscription)
        subscription->store(cancellables_);
}

void VideoDetailUIUpdater::applyTranslatedDescription(const QString& text) {
    fullDescription_ = text;
    applyDescription();
}

// Real text is laid out on a later main-queue turn, and calls made before then collapse into that
// one pass, which reads fullDescription_ as it stands when it runs. An empty text or the
// placeholder is shown directly, uncut.
void VideoDetailUIUpdater::applyDescription() {
    if (!fullDescription_.isEmpty() && fullDescription_ != noDescriptionText()) {
        // The cut needs the label's width, which the current layout pass is still settling.
        if (layoutScheduled_)
            return;
        layoutScheduled_ = true;
        MainQueue::async(this, [this] {
            // Cleared before the layout, so a call to applyDescription from
            // onDescriptionTextChanged can schedule another pass.
            layoutScheduled_ = false;
            layoutDescriptionWithMore();
        });
        return;
    }
    showPlainDescription();
}

void VideoDetailUIUpdater::showPlainDescription() {
    shouldShowMore_ = false;
    if (descriptionLabel_) {
        setDescriptionText(fullDescription_);
        descriptionLabel_->setTrailingAccent(0, {}, {});
    }
}

// Requires descriptionLabel_ to be set. Unchanged text is not reported, so a handler that lays out
// the description again at the same width does not loop.
void VideoDetailUIUpdater::setDescriptionText(const QString& text) {
    if (descriptionLabel_->text() == text)
        return;
    descriptionLabel_->setText(text);
    if (onDescriptionTextChanged)
        onDescriptionTextChanged();
}

VideoDetailUIUpdater::Cut VideoDetailUIUpdater::cutDescription(const QString& text, const QString& suffix,
                                                               const QFont& font, qreal width, qreal maxHeight) {
    const auto fits = [&](const QString& candidate) { return Label::textHeight(candidate, font, width) <= maxHeight; };
    if (fits(text))
        return {text, false};
    // Counts are grapheme clusters, so every candidate ends on a whole user-perceived character.
    const auto boundaries = graphemeBoundaries(text);
    const auto length = qsizetype(boundaries.size()) - 1;
    const auto prefix = [&](qsizetype count) { return text.left(boundaries[size_t(count)]); };
    // Binary search for the longest prefix that fits together with the suffix, relying on a longer
    // candidate never being less tall. Counts below low are known to fit; counts from high on are
    // taken not to. With 10 clusters of which 6 fit, low and high go 0/10, 6/10, 6/8, 6/7, 7/7,
    // and prefix(6) is returned.
    qsizetype low = 0;
    qsizetype high = length;
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (fits(prefix(middle) + suffix))
            low = middle + 1;
        else
            high = middle;
    }
    if (low < length && low > 0)
        return {prefix(low - 1) + suffix, true};
    // Reached when low is 0, where even the bare suffix is too tall, or when low ran up to length.
    // This text is not measured; qMin keeps the index valid for texts under 100 clusters.
    return {prefix(qMin<qsizetype>(100, length)) + QStringLiteral("...") + suffix, true};
}

void VideoDetailUIUpdater::layoutDescriptionWithMore() {
    // The text may have become the placeholder after this pass was scheduled.
    if (fullDescription_.isEmpty() || fullDescription_ == noDescriptionText()) {
        showPlainDescription();
        return;
    }
    if (!descriptionLabel_)
        return;
    // While the label has no width, one is estimated from the screen: 390 wide gives 206.
    const qreal width = descriptionLabel_->width() > 0 ? descriptionLabel_->width() : Screen::bounds().width() - 184;
    const QFont font = descriptionLabel_->labelFont();
    const qreal maxHeight = descriptionLines * QFontMetricsF(font).height();
    const QString more = Localization::text("videoDetailMore");
    const auto cut = cutDescription(fullDescription_, QStringLiteral(" ") + more, font, width, maxHeight);
    shouldShowMore_ = cut.cut;
    setDescriptionText(cut.shown);
    // Both cut results end with the suffix, so the accent covers just the last more.size()
    // characters and leaves the separating space plain.
    if (cut.cut)
        descriptionLabel_->setTrailingAccent(int(more.size()), Font::system(15, Font::Weight::medium),
                                             SystemColor::systemBlue());
    else
        descriptionLabel_->setTrailingAccent(0, {}, {});
}

QString VideoDetailUIUpdater::shownDescription() const {
    return descriptionLabel_ ? descriptionLabel_->text() : QString();
}

void VideoDetailUIUpdater::updatePoster(const QVariantMap& show) {
    const auto posters = ModelValue::dictionaryList(show.value(QStringLiteral("posters")));
    if (!posters)
        return;
    const auto path = selectPosterPath(*posters);
    if (!path || path->isEmpty() || !posterImageView_)
        return;
    OptimizedImageHelper::loadImage(posterImageView_, *path);
}

void VideoDetailUIUpdater::updateFavoriteButton(const QString& showId) {
    if (!favoriteButton_)
        return;
    const bool favorite = FavoriteService::shared().isFavorite(showId);
    favoriteButton_->setSelected(favorite);
    // attachButtonGradient makes a new layer without deleting an earlier one, and the plain style
    // needs none, so the old layer goes first.
    removeButtonGradient(favoriteButton_);
    // The new style springs in: the background eases from the old colour to the new over 0.3 s (the gradient and
    // the title colour change at once), and takes its light and dark variants back at the end.
    const DynamicColor before = favoriteButton_->backgroundColor();
    // Applied at once to learn the target colour; the old one is then put back as the starting
    // point of the animation.
    applyFavoriteStyle(favorite);
    const DynamicColor after = favoriteButton_->backgroundColor();
    if (after == before)
        return;
    favoriteButton_->setBackgroundColor(before);
    QPointer<Button> button = favoriteButton_;
    Animator::spring(300, {{static_cast<QObject*>(button.data()), "backgroundColor", after.resolved()}},
                     [button, after](bool) {
                         if (button)
                             button->setBackgroundColor(after);
                     },
                     {.damping = 0.7, .initialVelocity = 0.5});
}

void VideoDetailUIUpdater::applyFavoriteStyle(bool isFavorite) {
    Button* button = favoriteButton_;
    if (!button)
        return;
    if (isFavorite) {
        button->setTintColor(SystemColor::white());
        button->setTitleColor(SystemColor::white());
        // The gradient copies the button's frame and lies beneath it, so the button needs a size
        // and a clear background; until it has a width, solid pink stands in.
        if (button->width() > 0) {
            button->setBackgroundColor(SystemColor::clear());
            attachButtonGradient(button, SystemColor::systemPink());
        } else {
            button->setBackgroundColor(SystemColor::systemPink());
        }
        return;
    }
    // Relies on the caller having removed a gradient left by the favourite style.
    button->setBackgroundColor(SystemColor::systemGray5());
    button->setTintColor(SystemColor::label());
    button->setTitleColor(SystemColor::label());
}

// The layer is a child of the button's parent, not of the button, and removeButtonGradient deletes
// it. A button without a parent gets none, since it can have no sibling.
GradientLayer* attachButtonGradient(Button* button, const DynamicColor& color) {
    if (!button || !button->parentWidget())
        return nullptr;
    // Children paint over their parent, so the gradient sits just under the button as its sibling, in its frame.
    auto* layer = new GradientLayer(button->parentWidget());
    layer->setColors({color, color.withAlpha(0.8)});
    layer->setStartPoint({0, 0});
    layer->setEndPoint({1, 1});
    layer->setCornerRadius(actionButtonCornerRadius);
    layer->setClipsToBounds(true);
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    setGradientLayer(button, layer);
    placeButtonGradient(button);
    layer->show();
    return layer;
}

// A sibling does not follow the button by itself, so this has to run again after the button moves,
// resizes, is shown or hidden, or is restacked. Both share a parent, so geometry() needs no
// mapping.
void placeButtonGradient(Button* button) {
    GradientLayer* layer = gradientLayer(button);
    if (!layer)
        return;
    layer->setGeometry(button->geometry());
    layer->setVisible(button->isVisible());
    layer->stackUnder(button);
}

void removeButtonGradient(Button* button) {
    if (GradientLayer* layer = gradientLayer(button)) {
        delete layer;
    }
    // Drops the stored pointer to the deleted layer, so placeButtonGradient finds nothing to
    // place.
    setGradientLayer(button, nullptr);
}

} // namespace corvale
