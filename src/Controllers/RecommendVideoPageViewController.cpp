/*
 * Plays a chrome-free video preview of a single show behind an info card with title, score,
 * genres, a shortened description and a play button. The owner fills videoData, and configure
 * refreshes the card from a show map. loadVideoIfNeeded runs a chain from show detail to a chosen
 * episode to its lowest-resolution stream, which plays at once on a visible page or waits in
 * pendingVideoURL_ for viewDidAppear. isLoadingVideo_, hasLoadedVideo_ and pendingVideoURL_ tie
 * that chain to the appearance callbacks. cancellables_ holds requests and translations alike, so
 * clearing it drops both, and callbacks reach the page through a QPointer that is checked first.
 */
#include "Controllers/RecommendVideoPageViewController.h"

#include "Models/ModelValue.h"
#include "Networking/APIService.h"
#include "Services/DescriptionTranslationManager.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "Views/Base/UIColor.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TapGestureRecognizer.h"

#if __has_include("Controllers/DescriptionViewController.h")
#include "Controllers/DescriptionViewController.h"
// Defined only when the header exists at build time. The default presentDescription then opens
// DescriptionViewController; otherwise it falls back to a plain alert with the same name and text.
#define CORVALE_FEED_HAS_DESCRIPTION_SHEET 1
#endif

#include <QFontMetricsF>
#include <QPointer>
#include <QTextBoundaryFinder>

#include <limits>
#include <vector>

namespace corvale {

namespace {

constexpr qreal kFeedCardMargin = 16;
constexpr qreal kFeedCardPadding = 12;
constexpr qreal kFeedCoverSize = 80;
constexpr qreal kFeedPlayButtonHeight = 40;
// Number of characters cutDescription keeps when its search yields no usable cut.
constexpr int kFeedFallbackPrefixLength = 90;

// Where each user-perceived character ends, so that a cut never splits one.
std::vector<qsizetype> feedGraphemeBoundaries(const QString& text) {
    // Starts with 0, so entry n is the end of the first n characters and entry 0 stands for the
    // empty prefix. A text of n characters gives n + 1 entries.
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        boundaries.push_back(finder.position());
    // Makes the last entry the full length in every case, since cutDescription takes the final
    // index as the whole text.
    if (boundaries.back() != text.size())
        boundaries.push_back(text.size());
    return boundaries;
}

// One genre as a small accent capsule.
class FeedTagChip final : public View {
public:
    explicit FeedTagChip(const QString& name, QWidget* parent = nullptr)
        : View(parent)
        , label_(new Label(this)) {
        setBackgroundColor(UIColor::appPrimary().withAlpha(0.12));
        setCornerRadius(6);
        setClipsToBounds(true);
        label_->setText(name);
        label_->setFont(Font::system(11, Font::Weight::medium));
        label_->setTextColor(UIColor::appPrimary());
        label_->setAlignment(Qt::AlignCenter);
        setFixedHeight(chipHeight);
    }
    [[nodiscard]] QString name() const { return label_->text(); }
    [[nodiscard]] QSize sizeHint() const override {
        // Rounds the text width up before adding both insets, so a fraction never clips the last
        // letter: 30.4 becomes 31 + 16 = 47.
        return {int(std::ceil(label_->sizeThatFits(-1).width())) + 2 * horizontalInset, chipHeight};
    }

protected:
    void layoutSubviews() override {
        // The insets leave the label 20 - 2 * 3 = 14 high. The width comes from the chip's actual
        // size, so a chip squeezed below its size hint narrows the label too.
        label_->setFrame(
            QRectF(horizontalInset, verticalInset, width() - 2 * horizontalInset, chipHeight - 2 * verticalInset));
    }

private:
    static constexpr int chipHeight = 20;
    static constexpr int horizontalInset = 8;
    static constexpr int verticalInset = 3;
    Label* label_;
};

// The smallest Int of `key` among `entries`; a missing or non-Int value counts as the largest, equals keep the
// earliest.
std::optional<QVariantMap> feedSmallestBy(const QList<QVariantMap>& entries, const QString& key) {
    std::optional<QVariantMap> best;
    qint64 bestValue = std::numeric_limits<qint64>::max();
    for (const auto& entry : entries) {
        const qint64 value = ModelValue::wholeNumber(entry.value(key)).value_or(std::numeric_limits<qint64>::max());
        // The !best test lets the first entry in even when its value is already the maximum;
        // without it, a list where no entry has the key would give nothing. Values 3, missing, 1,
        // 1 select the third entry. Only an empty list returns no result.
        if (!best || value < bestValue) {
            best = entry;
            bestValue = value;
        }
    }
    return best;
}

} // namespace

// The card and the tags container must exist before the views that take them as parent, and C++
// builds members in declaration order, not in the order of this list. The two labels created
// without a parent join their stack in setupUI.
RecommendVideoPageViewController::RecommendVideoPageViewController(Dependencies dependencies, QWidget* parent)
    : ViewController(parent)
    , deps_(std::move(dependencies))
    , playerView_(new VideoPlayerView(this))
    , loadingIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::large, this))
    , videoInfoCard_(new View(this))
    , coverImageView_(new ImageView(videoInfoCard_))
    , titleLabel_(new Label(videoInfoCard_))
    , scoreEpisodeStackView_(new StackView(StackView::Axis::horizontal, videoInfoCard_))
    , episodeCountLabel_(new Label)
    , scoreLabel_(new Label)
    , tagsContainerView_(new View(videoInfoCard_))
    , tagsStackView_(new StackView(StackView::Axis::horizontal, tagsContainerView_))
    , descriptionLabel_(new Label(videoInfoCard_))
    , playButton_(new Button(videoInfoCard_)) {
    // Each dependency left empty gets its own default, so a caller can replace just one. Later
    // code calls them without testing, which relies on these four checks.
    if (!deps_.fetchShowDetail) {
        deps_.fetchShowDetail = [](qint64 showId, std::optional<int> resolution) {
            return APIService::shared().fetchShowDetail(showId, resolution);
        };
    }
    if (!deps_.fetchEpisodeDetail) {
        deps_.fetchEpisodeDetail = [](qint64 showId, std::optional<qint64> episodeId, std::optional<int> resolution) {
            return APIService::shared().fetchEpisodeDetail(showId, episodeId, resolution);
        };
    }
    if (!deps_.translateDescription)
        deps_.translateDescription = &DescriptionTranslationManager::translateDescription;
    if (!deps_.presentDescription) {
        deps_.presentDescription = [](RecommendVideoPageViewController* page, const QString& name,
                                      const QString& text) {
#ifdef CORVALE_FEED_HAS_DESCRIPTION_SHEET
            page->present(new DescriptionViewController(name, text), true);
#else
            auto* alert = new AlertController(name, text, AlertController::Style::alert);
            alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::cancel, {}});
            page->present(alert, true);
#endif
        };
    }

    loadingIndicator_->setColor(SystemColor::white());

    videoInfoCard_->setCornerRadius(16);
    videoInfoCard_->setShadow(View::Shadow{QColor(Qt::black), QPointF(0, 4), 12, 0.3});
    videoInfoCard_->setBackgroundColor(DynamicColor(QColor(Qt::white), DynamicColor::white(0.12)));

    coverImageView_->setContentMode(ImageView::ContentMode::aspectFill);
    coverImageView_->setClipsToBounds(true);
    coverImageView_->setCornerRadius(8);
    coverImageView_->setBackgroundColor(DynamicColor(DynamicColor::white(0.97), DynamicColor::white(0.08)));

    titleLabel_->setFont(Font::bold(18));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setNumberOfLines(2);

    scoreEpisodeStackView_->setSpacing(12);
    scoreEpisodeStackView_->setAlignment(StackView::Alignment::center);
    episodeCountLabel_->setFont(Font::system(13, Font::Weight::medium));
    episodeCountLabel_->setTextColor(SystemColor::secondaryLabel());
    scoreLabel_->setFont(Font::bold(12));
    scoreLabel_->setTextColor(SystemColor::white());
    scoreLabel_->setBackgroundColor(UIColor::appPrimary());
    scoreLabel_->setAlignment(Qt::AlignCenter);
    scoreLabel_->setCornerRadius(6);
    scoreLabel_->setClipsToBounds(true);
    scoreLabel_->setFixedHeight(20);
    scoreLabel_->setMinimumWidth(40);
    // Score and tags stay hidden until updateInfoCard finds data for them, so an unfilled card
    // shows no empty badge.
    scoreLabel_->hide();

    tagsStackView_->setSpacing(8);
    tagsStackView_->setAlignment(StackView::Alignment::center);
    tagsContainerView_->hide();

    descriptionLabel_->setFont(Font::system(14));
    descriptionLabel_->setTextColor(SystemColor::secondaryLabel());
    descriptionLabel_->setNumberOfLines(descriptionLines);

    playButton_->setTitle(Localization::text("commonPlay"));
    playButton_->setTitleFont(Font::bold(14));
    playButton_->setTitleColor(SystemColor::white());
    playButton_->setBackgroundColor(UIColor::appPrimary());
    // Half of kFeedPlayButtonHeight, which gives the button fully round ends; change the two
    // together.
    playButton_->setCornerRadius(20);
    playButton_->setClipsToBounds(true);
    playButton_->setFocusPolicy(Qt::StrongFocus);
}

RecommendVideoPageViewController::~RecommendVideoPageViewController() {
    // Subscriptions go first, so no late reply can start the player again after the pause. The
    // player view is a child widget, deleted by the base destructor after this body, and is
    // therefore still valid here.
    cancellables_.clear();
    playerView_->pause();
}

void RecommendVideoPageViewController::viewDidLoad() {
    setupUI();
}

void RecommendVideoPageViewController::setupUI() {
    setBackgroundColor(SystemColor::black());
    playerView_->setVideoGravity(VideoGravity::resizeAspectFill);
    // A preview without controls: nothing of the player's own chrome shows or takes input.
    for (View* chrome : std::initializer_list<View*>{playerView_->fullscreenButton(), playerView_->controlsContainer(),
                                                     playerView_->playPauseButton()}) {
        chrome->hide();
        chrome->setUserInteractionEnabled(false);
    }
    // Keeps keyboard focus off the preview, while the play button accepts it by Tab and by click.
    playerView_->setFocusPolicy(Qt::NoFocus);
    removePlayerGestures();

    scoreEpisodeStackView_->addArrangedSubview(scoreLabel_);
    scoreEpisodeStackView_->addArrangedSubview(episodeCountLabel_);
    // Sibling widgets stack in order, so this puts the card above the player that fills the page.
    videoInfoCard_->raise();

    connect(playButton_, &Button::clicked, this, &RecommendVideoPageViewController::playButtonTapped);
    descriptionLabel_->setUserInteractionEnabled(true);
    new TapGestureRecognizer(descriptionLabel_, [this](GestureRecognizer&) { descriptionLabelTapped(); });
    // Lays everything out once by hand, so the views have frames before the first regular layout
    // pass.
    viewDidLayoutSubviews();
}

void RecommendVideoPageViewController::removePlayerGestures() {
    // findChildren returns a separate list, so deleting recognizers does not disturb the loop.
    // Only direct children are taken; recognizers on views nested inside the player stay.
    for (auto* recognizer : playerView_->findChildren<GestureRecognizer*>(Qt::FindDirectChildrenOnly))
        delete recognizer;
}

void RecommendVideoPageViewController::viewDidLayoutSubviews() {
    playerView_->setFrame(bounds());
    const QSize spinner = loadingIndicator_->sizeHint();
    loadingIndicator_->setFrame(
        QRectF((width() - spinner.width()) / 2, (height() - spinner.height()) / 2, spinner.width(), spinner.height()));
    // Has to come before the truncation, which measures the text against the label width set here.
    // The placeholder text is left out because it is shown whole.
    layoutCard();
    if (!fullDescription.isEmpty() && fullDescription != noDescriptionText())
        applyDescriptionTruncation();
}

// Works from the top down in card coordinates to find the card's height, then hangs the card from
// the bottom of the page. It measures the current label texts, so it must run again whenever they
// change.
void RecommendVideoPageViewController::layoutCard() {
    // A page 390 wide gives a card of 390 - 32 = 358 and an inner width of 358 - 24 = 334. The
    // lower bound of 0 keeps a very narrow page from producing negative sizes.
    const qreal cardWidth = qMax<qreal>(0, width() - 2 * kFeedCardMargin);
    const qreal inner = qMax<qreal>(0, cardWidth - 2 * kFeedCardPadding);
    const qreal textLeft = kFeedCardPadding + kFeedCoverSize + 12;
    const qreal textWidth = qMax<qreal>(0, cardWidth - textLeft - kFeedCardPadding);
    coverImageView_->setFrame(QRectF(kFeedCardPadding, kFeedCardPadding, kFeedCoverSize, kFeedCoverSize));
    const qreal titleHeight =
        qMin(titleLabel_->sizeThatFits(textWidth).height(), 2 * QFontMetricsF(titleLabel_->labelFont()).height());
    titleLabel_->setFrame(QRectF(textLeft, kFeedCardPadding, textWidth, titleHeight));
    const qreal stackTop = titleLabel_->frame().bottom() + 8;
    scoreEpisodeStackView_->setFrame(QRectF(textLeft, stackTop, textWidth, 20));
    const qreal coverBottom = kFeedCardPadding + kFeedCoverSize;
    const qreal tagsTop = stackTop + 20 + 8;
    // Tags get only what is left beside the cover, whose bottom is at 92. A title 22 high puts
    // them at 12 + 22 + 8 + 20 + 8 = 70 with the full 22; a title 44 high puts them at 92 and
    // leaves no height.
    tagsContainerView_->setFrame(
        QRectF(textLeft, tagsTop, textWidth, qMax<qreal>(0, qMin<qreal>(22, coverBottom - tagsTop))));
    tagsStackView_->setFrame(tagsContainerView_->bounds());
    const qreal lineHeight = QFontMetricsF(descriptionLabel_->labelFont()).height();
    const qreal descriptionHeight =
        qMin(descriptionLabel_->sizeThatFits(inner).height(), descriptionLines * lineHeight);
    // At least one line is reserved, so an empty description does not pull the button up.
    descriptionLabel_->setFrame(QRectF(kFeedCardPadding, coverBottom + 8, inner, qMax(lineHeight, descriptionHeight)));
    const qreal buttonTop = descriptionLabel_->frame().bottom() + 12;
    playButton_->setFrame(QRectF(kFeedCardPadding, buttonTop, inner, kFeedPlayButtonHeight));
    // With a description 34 high the button starts at 100 + 34 + 12 = 146, and the card is 146 +
    // 40 + 12 = 198 high.
    const qreal cardHeight = buttonTop + kFeedPlayButtonHeight + kFeedCardPadding;
    // On a page 844 high with a bottom inset of 34, the card ends at 844 - 34 - 20 = 790; a card
    // 198 high then starts at 592.
    const qreal bottom = height() - safeAreaInsets().bottom() - 20;
    videoInfoCard_->setFrame(QRectF(kFeedCardMargin, bottom - cardHeight, cardWidth, cardHeight));
}

// --- filling the card ---

QString RecommendVideoPageViewController::noDescriptionText() {
    return Localization::text("videoDetailNoDescription");
}

// Gives the id as text for the translation calls: a whole number is printed, a string is passed
// through, and anything else yields an empty string. It reads videoData, not the map given to
// configure.
QString RecommendVideoPageViewController::videoIdText() const {
    const QVariant id = videoData.value(QStringLiteral("id"));
    if (const auto number = ModelValue::wholeNumber(id); number && id.typeId() != QMetaType::QString)
        return QString::number(*number);
    if (id.typeId() == QMetaType::QString)
        return id.toString();
    return {};
}

void RecommendVideoPageViewController::configure(const QVariantMap& show) {
    QPointer<RecommendVideoPageViewController> weakSelf(this);
    // The update is queued, so the labels still hold their old content when configure returns. The
    // show is captured by value and does not depend on the caller's map. videoData is not touched
    // here; the owner sets it separately.
    MainQueue::async(this, [weakSelf, show] {
        if (!weakSelf)
            return;
        QString title = Localization::text("videoDetailNoDescription");
        // The first key with non-empty text wins, so "name" takes precedence over "title".
        for (const auto& key : {QStringLiteral("name"), QStringLiteral("title")}) {
            const auto text = ModelValue::text(show.value(key));
            if (text && !text->isEmpty()) {
                title = *text;
                break;
            }
        }
        // Must be set before updateInfoCard, which reads this label for the cover's accessible
        // name and measures it for the layout.
        weakSelf->titleLabel_->setText(title);
        weakSelf->updateInfoCard(show);
    });
}

// Fills everything on the card except the title, shows the original description at once and asks
// for a translation that may replace it later.
void RecommendVideoPageViewController::updateInfoCard(const QVariantMap& show) {
    const QVariant episodes = show.value(QStringLiteral("number_of_episodes"));
    const auto episodeCount = ModelValue::wholeNumber(episodes);
    // A count that arrives as a string is treated as missing and leaves the label empty.
    episodeCountLabel_->setText(episodeCount && episodes.typeId() != QMetaType::QString
                                    ? Localization::text("videoDetailTotalEpisodes", int(*episodeCount))
                                    : QString());

    const QVariant scoreValue = show.value(QStringLiteral("score"));
    const auto score = scoreValue.typeId() == QMetaType::QString ? std::nullopt : ModelValue::number(scoreValue);
    if (score) {
        // Divides the score by ten and keeps one decimal, so 87 reads 8.7. A score of 0 is still a
        // score and is shown; only a missing or string value hides the badge.
        scoreLabel_->setText(QStringLiteral("★ %1").arg(*score / 10.0, 0, 'f', 1));
        scoreLabel_->show();
    } else {
        scoreLabel_->hide();
    }
    // Text 35.2 wide gives 36 + 12 = 48, while a short text keeps the minimum of 40.
    scoreLabel_->setFixedWidth(qMax(40, int(std::ceil(scoreLabel_->sizeThatFits(-1).width())) + 12));

    updateTags(show);

    QString description = noDescriptionText();
    for (const auto& key : {QStringLiteral("overview"), QStringLiteral("description")}) {
        const auto text = ModelValue::text(show.value(key));
        if (text && !text->isEmpty()) {
            description = *text;
            break;
        }
    }
    // Set before the label update and the translation request, as both read it. The original stays
    // on the card until the translation callback overwrites this field.
    fullDescription = description;
    updateDescriptionLabel();

    QPointer<RecommendVideoPageViewController> weakSelf(this);
    auto subscription = deps_.translateDescription(fullDescription, videoIdText(), [weakSelf](const QString& text) {
        if (weakSelf)
            weakSelf->applyTranslatedDescription(text);
    });
    // The result is optional, so there may be nothing to keep. A stored subscription ends with the
    // page's requests when cancellables_ is cleared.
    if (subscription)
        cancellables_.push_back(std::move(*subscription));

    if (const auto posters = ModelValue::dictionaryList(show.value(QStringLiteral("posters")));
        posters && !posters->isEmpty()) {
        const auto path = ModelValue::text(posters->first().value(QStringLiteral("file_path")));
        if (path && !path->isEmpty())
            OptimizedImageHelper::loadImage(coverImageView_, *path);
    }
    coverImageView_->setAccessibleName(titleLabel_->text());
    // Title, score width, tags and description may all have changed, so the frames are worked out
    // again.
    layoutCard();
}

void RecommendVideoPageViewController::updateTags(const QVariantMap& show) {
    // Chips from the previous show go first; a repeated configure would otherwise add to them.
    tagsStackView_->removeAllArrangedSubviewsFromTree();
    const auto genres = ModelValue::dictionaryList(show.value(QStringLiteral("genres")));
    if (!genres || genres->isEmpty()) {
        tagsContainerView_->hide();
        return;
    }
    tagsContainerView_->show();
    int added = 0;
    for (const auto& genre : *genres) {
        // The limit counts chips added, not genres read, so nameless entries do not use up a
        // place. With a limit of 2, the names "", A, B, C give A and B.
        if (added == maxGenreTags)
            break;
        const auto name = ModelValue::text(genre.value(QStringLiteral("name")));
        if (genre.isEmpty() || !name || name->isEmpty())
            continue;
        tagsStackView_->addArrangedSubview(new FeedTagChip(*name));
        ++added;
    }
}

// --- the description ---

void RecommendVideoPageViewController::updateDescriptionLabel() {
    if (!fullDescription.isEmpty() && fullDescription != noDescriptionText()) {
        descriptionLabel_->setNumberOfLines(descriptionLines);
        // One pending pass is enough: it reads fullDescription when it runs, so several changes
        // before that end in a single measurement of the latest text.
        if (truncationScheduled_)
            return;
        truncationScheduled_ = true;
        QPointer<RecommendVideoPageViewController> weakSelf(this);
        MainQueue::async(this, [weakSelf] {
            if (!weakSelf)
                return;
            weakSelf->truncationScheduled_ = false;
            weakSelf->applyDescriptionTruncation();
        });
        return;
    }
    descriptionLabel_->setText(fullDescription);
    // Clears what an earlier, longer description may have left, so the placeholder has no accented
    // ending and a tap on it does nothing.
    descriptionLabel_->setTrailingAccent(0, {}, {});
    shouldShowMore_ = false;
}

// Makes the translated text the page's description, so later layout passes cut it rather than the
// original. The completion, if given, runs once the label update has been requested, not after the
// cut is done.
void RecommendVideoPageViewController::applyTranslatedDescription(
    const QString& text, const std::function<void(const QString&)>& completion) {
    fullDescription = text;
    updateDescriptionLabel();
    if (completion)
        completion(text);
}

// Returns the text unchanged if it fits the given lines; otherwise the longest prefix that still
// fits together with a space and the "more" word, ending between whole characters.
RecommendVideoPageViewController::DescriptionCut
RecommendVideoPageViewController::cutDescription(const QString& text, const QString& more, const QFont& font,
                                                 qreal width, int lines) {
    // The extra half unit tolerates fractional text heights: three lines of 17 allow 51.5, so a
    // measured 51.2 still counts as three lines.
    const qreal maxHeight = lines * QFontMetricsF(font).height() + 0.5;
    const auto fits = [&](const QString& candidate) { return Label::textHeight(candidate, font, width) <= maxHeight; };
    if (fits(text))
        return {text, false};
    const QString suffix = QStringLiteral(" ") + more;
    const auto boundaries = feedGraphemeBoundaries(text);
    const auto count = qsizetype(boundaries.size()) - 1;
    const auto prefix = [&](qsizetype n) { return text.left(boundaries[size_t(n)]); };
    qsizetype lo = 0;
    qsizetype hi = count;
    bool tooLongSeen = false;
    // Binary search for the shortest prefix that is too long once the suffix is added. With 10
    // characters of which 6 fit, it tries 5, 8, 7 and 6 and ends with hi at 7, so 6 are kept.
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (fits(prefix(mid) + suffix)) {
            lo = mid + 1;
        } else {
            hi = mid;
            tooLongSeen = true;
        }
    }
    // hi - 1 is valid only if some prefix was seen to be too long and hi is not 0. If even the
    // bare suffix is too tall, or every tried prefix fits, the fixed length is used, capped at the
    // text's own count.
    const qsizetype kept = tooLongSeen && hi >= 1 ? hi - 1 : qMin<qsizetype>(kFeedFallbackPrefixLength, count);
    return {prefix(kept) + suffix, true};
}

void RecommendVideoPageViewController::applyDescriptionTruncation() {
    if (fullDescription.isEmpty())
        return;
    // Before the first layout the label has no width, so an estimate from the screen stands in:
    // 390 gives 390 - 136 = 254. viewDidLayoutSubviews cuts again once the real width is set.
    const qreal width =
        descriptionLabel_->width() > 0 ? descriptionLabel_->width() : Screen::bounds().width() - 32 - 80 - 12 - 12;
    const QFont font = descriptionLabel_->labelFont();
    const QString more = Localization::text("videoDetailMore");
    const auto cut = cutDescription(fullDescription, more, font, width, descriptionLines);
    // handleDescriptionTap reads this flag, so only a shortened description opens in full.
    shouldShowMore_ = cut.cut;
    // This runs on layout passes too, where the cut is often the same; an unchanged text is not
    // set again.
    if (descriptionLabel_->text() != cut.text)
        descriptionLabel_->setText(cut.text);
    // The accent marks the link at the end, never a word of the description that happens to read the same.
    if (cut.cut)
        descriptionLabel_->setTrailingAccent(int(more.size()), Font::system(14, Font::Weight::medium),
                                             UIColor::appPrimary());
    else
        descriptionLabel_->setTrailingAccent(0, {}, {});
}

void RecommendVideoPageViewController::descriptionLabelTapped() {
    handleDescriptionTap();
}

void RecommendVideoPageViewController::handleDescriptionTap() {
    // Ignores the tap while something is already presented, and when the card already shows the
    // entire text.
    if (presentedViewController() || fullDescription.isEmpty() || fullDescription == noDescriptionText() ||
        !shouldShowMore_)
        return;
    showFullDescription();
}

void RecommendVideoPageViewController::showFullDescription() {
    if (fullDescription.isEmpty() || fullDescription == noDescriptionText())
        return;
    const QString name = ModelValue::text(videoData.value(QStringLiteral("name"))).value_or(QString());
    QPointer<RecommendVideoPageViewController> weakSelf(this);
    // Requests the translation again and presents from its callback, so what opens is the text the
    // callback delivers and the card is updated to match.
    auto subscription =
        deps_.translateDescription(fullDescription, videoIdText(), [weakSelf, name](const QString& text) {
            if (!weakSelf)
                return;
            weakSelf->applyTranslatedDescription(text, [weakSelf, name](const QString& shown) {
                // Checked again because something else may have been presented while the
                // translation was under way.
                if (weakSelf && !weakSelf->presentedViewController())
                    weakSelf->deps_.presentDescription(weakSelf, name, shown);
            });
        });
    if (subscription)
        cancellables_.push_back(std::move(*subscription));
}

void RecommendVideoPageViewController::playButtonTapped() {
    // The owner gets the whole videoData map. Without data or a handler the tap has no effect.
    if (!videoData.isEmpty() && onPlayButtonTap)
        onPlayButtonTap(videoData);
}

// --- the stream ---

void RecommendVideoPageViewController::loadVideoIfNeeded() {
    const auto showId = ModelValue::wholeNumber(videoData.value(QStringLiteral("id")));
    if (!showId || videoData.value(QStringLiteral("id")).typeId() == QMetaType::QString)
        return;
    // One chain at a time: the page's own appearance and the feed's page switch both ask, and the second ask
    // must not start the preview over.
    if (isLoadingVideo_)
        return;
    // A loaded page counts as ready while it has an address waiting or a player. Nothing is
    // fetched then; a paused player resumes only if the page is visible.
    if (hasLoadedVideo_ && (pendingVideoURL_ || playerView_->player())) {
        if (isViewVisible_ && playerView_->player() && !playerView_->isPlaying())
            playerView_->play();
        return;
    }
    isLoadingVideo_ = true;
    // Cleared at the start, so a chain that fails or is cancelled leaves the page marked as not
    // loaded and the next request tries again.
    hasLoadedVideo_ = false;
    pendingVideoURL_.reset();
    loadingIndicator_->startAnimating();
    QPointer<RecommendVideoPageViewController> weakSelf(this);
    deps_.fetchShowDetail(*showId, previewResolution)
        .sink(
            [weakSelf](Completion completion) {
                if (!weakSelf)
                    return;
                weakSelf->loadingIndicator_->stopAnimating();
                // Only a failure ends the loading state here. After a success the chain goes on
                // with the episode request, and the flag must stay set to keep a second chain out.
                if (completion.isFailure()) {
                    weakSelf->isLoadingVideo_ = false;
                    Log::line(QStringLiteral("❌ 获取视频详情失败: ") + completion.error->localizedDescription());
                }
            },
            [weakSelf](const QVariantMap& response) {
                if (weakSelf)
                    weakSelf->handleShowDetailResponse(response);
            })
        .store(cancellables_);
}

// Ends the chain when a reply arrives but cannot be used. hasLoadedVideo_ stays false, so a later
// loadVideoIfNeeded starts afresh.
void RecommendVideoPageViewController::failChain(const QString& message) {
    Log::line(message);
    loadingIndicator_->stopAnimating();
    isLoadingVideo_ = false;
}

// Second step of the chain: refreshes the card from the reply, picks an episode and requests its
// detail.
void RecommendVideoPageViewController::handleShowDetailResponse(const QVariantMap& response) {
    const auto data = ModelValue::dictionary(response.value(QStringLiteral("data")));
    const auto episodes = data ? ModelValue::dictionaryList(data->value(QStringLiteral("episodes"))) : std::nullopt;
    const auto showId = ModelValue::wholeNumber(videoData.value(QStringLiteral("id")));
    if (!data || !episodes || episodes->isEmpty() || !showId) {
        failChain(QStringLiteral("❌ 无法解析视频详情"));
        return;
    }
    QVariantMap show;
    // A nested "show" map is used as it is. Without one, the reply's fields are laid over
    // videoData: fields the reply lacks survive, and the reply wins where both have a key.
    if (const auto inner = ModelValue::dictionary(data->value(QStringLiteral("show")))) {
        show = *inner;
    } else {
        show = videoData;
        for (auto it = data->cbegin(); it != data->cend(); ++it)
            show.insert(it.key(), it.value());
    }
    // Queued, so the card changes on a later turn while the episode request goes out now. The card
    // is refreshed even if the episode turns out to have no usable id.
    configure(show);

    // Only the first entry decides whether the list counts as indexed. Indexes 3, 1, 2 select the
    // entry with 1; an unindexed list gives its last entry. The dereference relies on the empty
    // list having been turned away above.
    const QVariantMap episode = episodes->first().contains(QStringLiteral("episode_index"))
                                    ? *feedSmallestBy(*episodes, QStringLiteral("episode_index"))
                                    : episodes->last();
    const QVariant episodeIdValue = episode.value(QStringLiteral("id"));
    const auto episodeId = ModelValue::wholeNumber(episodeIdValue);
    if (!episodeId || episodeIdValue.typeId() == QMetaType::QString) {
        failChain(QStringLiteral("❌ 无法获取第一集的 ID"));
        return;
    }
    QPointer<RecommendVideoPageViewController> weakSelf(this);
    deps_.fetchEpisodeDetail(*showId, *episodeId, previewResolution)
        .sink(
            [weakSelf](Completion completion) {
                if (!weakSelf)
                    return;
                weakSelf->loadingIndicator_->stopAnimating();
                if (completion.isFailure()) {
                    weakSelf->isLoadingVideo_ = false;
                    Log::line(QStringLiteral("❌ 获取剧集详情失败: ") + completion.error->localizedDescription());
                }
            },
            [weakSelf](const QVariantMap& response) {
                if (weakSelf)
                    weakSelf->handleEpisodeDetailResponse(response);
            })
        .store(cancellables_);
}

// Last step of the chain: takes the stream with the smallest resolution, so 720 and 480 give 480,
// and either plays it or keeps its address.
void RecommendVideoPageViewController::handleEpisodeDetailResponse(const QVariantMap& response) {
    const auto data = ModelValue::dictionary(response.value(QStringLiteral("data")));
    const auto videos = data ? ModelValue::dictionaryList(data->value(QStringLiteral("videos"))) : std::nullopt;
    if (!data || !videos || videos->isEmpty() ||
        videos->first().value(QStringLiteral("video_path")).typeId() != QMetaType::QString) {
        failChain(QStringLiteral("❌ 无法解析剧集详情"));
        return;
    }
    const QVariantMap stream = *feedSmallestBy(*videos, QStringLiteral("resolution"));
    const QVariant path = stream.value(QStringLiteral("video_path"));
    // The test above looked only at the first video, and the chosen one may be another entry, so
    // its path is checked as well.
    if (path.typeId() != QMetaType::QString) {
        failChain(QStringLiteral("❌ 无法获取视频路径"));
        return;
    }
    loadingIndicator_->stopAnimating();
    // The state is settled before playback: from here on loadVideoIfNeeded sees a loaded page and
    // does not start a new chain.
    isLoadingVideo_ = false;
    hasLoadedVideo_ = true;
    // A page loaded ahead of its appearance must not start playing unseen, so the address waits
    // for viewDidAppear.
    if (isViewVisible_)
        playStream(path.toString());
    else
        pendingVideoURL_ = path.toString();
}

void RecommendVideoPageViewController::playStream(const QString& url) {
    playerView_->playVideo(url, false, 0);
}

// Releases the media and cancels requests and translations. hasLoadedVideo_ and pendingVideoURL_
// stay as they are, so an address still waiting is played at the next appearance.
void RecommendVideoPageViewController::stopPlayback() {
    playerView_->releasePlayerItem();
    cancellables_.clear();
    // The cancelled chain would otherwise count as running for ever, and the page would never load again.
    if (isLoadingVideo_) {
        isLoadingVideo_ = false;
        loadingIndicator_->stopAnimating();
    }
}

// --- appearance ---

void RecommendVideoPageViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Repeated from setupUI so that recognizers attached to the player since then are removed too.
    removePlayerGestures();
    isViewVisible_ = true;
    if (pendingVideoURL_) {
        // Empties the field while reading it, so the next appearance does not start the same
        // stream from the beginning.
        const QString url = *std::exchange(pendingVideoURL_, std::nullopt);
        playStream(url);
    } else if (!hasLoadedVideo_ || !playerView_->player()) {
        // Never loaded, or its media was let go while it was away.
        if (!isLoadingVideo_)
            loadVideoIfNeeded();
    } else if (wasPlayingBeforeDisappear_) {
        playerView_->play();
    }
}

void RecommendVideoPageViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    isViewVisible_ = false;
    // Must be read before the pause below, which would make it false every time; viewDidAppear
    // uses it to resume only a preview that was running.
    wasPlayingBeforeDisappear_ = playerView_->isPlaying();
    playerView_->pause();
    cancellables_.clear();
    // A chain cut off here has not set hasLoadedVideo_, so with this flag cleared the next
    // viewDidAppear starts it again.
    isLoadingVideo_ = false;
    loadingIndicator_->stopAnimating();
}

} // namespace corvale
