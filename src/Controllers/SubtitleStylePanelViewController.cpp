/*
 * Builds a dark column of subtitle controls at the right edge of a dimmed full-screen view, slides
 * it in and out, and passes the viewer's language choice to the host. Views are styled once when
 * the view loads, and their frames are recomputed on each layout pass. The close button, the
 * backdrop, a grid choice and a finished translation all leave the same way: animateOut first,
 * then dismissPanel from its completion. Since several of these can overlap, dismissPanel keeps a
 * flag and acts only once. Delayed steps hold a QPointer, because the panel may be deleted before
 * they run.
 */
#include "Controllers/SubtitleStylePanelViewController.h"

#include "Models/Subtitle.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <QPointer>

#include <algorithm>

namespace corvale {

namespace {
constexpr int kSlideInMs = 350;
constexpr int kSlideOutMs = 300;
// Counted from the arrival of the translated track. The slide-out follows it, so the panel is gone
// about 300 + 300 = 600 ms after the translation ends.
constexpr int kCloseAfterTranslationMs = 300;
} // namespace

// Passes no preview text and turns on both the height control and the landscape flag. closeButton_
// is created inside panelView_, so panelView_ must stay declared before it in the class.
SubtitleStylePanelViewController::SubtitleStylePanelViewController(
    std::optional<TrackList> subtitles, std::optional<QString> currentSubtitleLanguageIso,
    std::optional<QString> currentSubtitleFilePath, std::optional<qint64> videoId, std::optional<qint64> episodeId,
    SelectionCallback onSubtitleSelected, TranslationCallback onSubtitleTranslated, QWidget* parent)
    : SubtitleStyleBaseViewController(std::move(subtitles), std::move(currentSubtitleLanguageIso),
                                      std::move(currentSubtitleFilePath), std::nullopt, videoId, episodeId, true, true,
                                      std::move(onSubtitleSelected), std::move(onSubtitleTranslated), parent)
    , backgroundView_(new View(this))
    , panelView_(new View(this))
    , closeButton_(new Button(panelView_)) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
}

// The fraction applies until the cap is reached: a root 600 wide gives 390, while one 800 wide
// would give 520 and is held to 400.
qreal SubtitleStylePanelViewController::panelWidth(qreal rootWidth) {
    return std::min(panelWidthFraction * rootWidth, maximumPanelWidth);
}

// setupUI goes first so that the sliders have their ranges and the optional sync row exists before
// the stored style is loaded.
void SubtitleStylePanelViewController::viewDidLoad() {
    SubtitleStyleBaseViewController::viewDidLoad();
    setupUI();
    loadCurrentStyle();
}

// The slide-in plays on each appearance, whatever `animated` says.
void SubtitleStylePanelViewController::viewWillAppear(bool animated) {
    SubtitleStyleBaseViewController::viewWillAppear(animated);
    animateIn();
}

// Must run once only: it adds a gesture recogniser and signal connections, and a second run would
// make each tap or slider move act twice. Frames are left to viewDidLayoutSubviews.
void SubtitleStylePanelViewController::setupUI() {
    setBackgroundColor(DynamicColor::clear());
    backgroundView_->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.4));
    // The panel is a sibling of the backdrop, not its child, so a tap inside the panel does not
    // land here and close it.
    new TapGestureRecognizer(backgroundView_, [this](GestureRecognizer&) { backgroundTapped(); });
    panelView_->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.92));
    panelView_->raise();

    closeButton_->setImage(Image::systemNamed(QStringLiteral("xmark"), 17));
    closeButton_->setTintColor(SystemColor::white());
    closeButton_->setContentInsets(QMarginsF());
    connect(closeButton_, &Button::clicked, this, [this] { closeTapped(); });
    // Inside the panel the scroll view moves with the slide and takes its frame in panel
    // coordinates. Qt hides a widget when its parent changes, hence the show() below.
    scrollView_->setParent(panelView_);
    scrollView_->setBackgroundColor(DynamicColor::clear());
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->show();

    const DynamicColor titleColour = QColor::fromRgbF(1, 1, 1, 0.9);
    const QList<QPair<Label*, const char*>> titles = {
        {fontSizeLabel_, "subtitleStyleFontSize"},
        {heightLabel_, "subtitleStyleHeight"},
        {textColorLabel_, "subtitleStyleTextColor"},
        {subtitleSelectionLabel_, "subtitleStyleLanguage"},
    };
    for (const auto& [label, key] : titles) {
        label->setText(qtTrId(key));
        label->setFont(Font::system(14, Font::Weight::medium));
        label->setTextColor(titleColour);
    }
    const DynamicColor valueColour = QColor::fromRgbF(1, 1, 1, 0.6);
    for (Label* label : {fontSizeValueLabel_, heightValueLabel_}) {
        label->setFont(Font::system(12));
        label->setTextColor(valueColour);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fontSizeSlider_->setMinimumTrackTintColor(SystemColor::systemOrange());
    fontSizeSlider_->setMinimumValue(12);
    fontSizeSlider_->setMaximumValue(32);
    // Connected after the range is set, so a value change caused by the new limits does not reach
    // fontSizeChanged.
    connect(fontSizeSlider_, &Slider::valueChanged, this, [this] { fontSizeChanged(); });
    heightSlider_->setMinimumTrackTintColor(SystemColor::systemOrange());
    configureHeightSlider();
    setupTextColorButtons();
    // syncLabel_ starts out null, so setupSyncControls has to come before the label is styled.
    if (hasSyncControls()) {
        setupSyncControls(QColor::fromRgbF(1, 1, 1, 0.9));
        syncLabel_->setText(qtTrId("subtitleStyleSync"));
        syncLabel_->setFont(Font::system(14, Font::Weight::medium));
        syncLabel_->setTextColor(titleColour);
    }
    separatorView_->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.15));
}

// With a root 800 wide and no top inset, the panel is 400 wide at x = 400. Inside it the close
// button sits at x = 352, y = 16, and the scroll view starts at y = 56.
void SubtitleStylePanelViewController::viewDidLayoutSubviews() {
    SubtitleStyleBaseViewController::viewDidLayoutSubviews();
    const QRectF root = bounds();
    backgroundView_->setFrame(root);
    // Kept for animateIn, which needs the width to know how far to shift the panel.
    panelWidthConstraint_ = panelWidth(root.width());
    const qreal width = *panelWidthConstraint_;
    panelView_->setFrame(QRectF(root.width() - width, 0, width, root.height()));
    const qreal closeTop = safeAreaInsets().top() + 16;
    closeButton_->setFrame(QRectF(width - 16 - 32, closeTop, 32, 32));
    const qreal scrollTop = closeTop + 32 + 8;
    scrollView_->setFrame(QRectF(0, scrollTop, width, std::max<qreal>(0, root.height() - scrollTop)));
    layoutContent();
}

// Stacks the rows from top to bottom. `y` carries the bottom edge of the last row, so a row can be
// added or left out without touching those below it, and its final value becomes the scrollable
// height.
void SubtitleStylePanelViewController::layoutContent() {
    const qreal width = scrollView_->width();
    qreal y = placeTitle(fontSizeLabel_, 20, width);
    y = placeSliderRow(fontSizeSlider_, fontSizeValueLabel_, y + 12, width);
    y = placeTitle(heightLabel_, y + 32, width);
    y = placeSliderRow(heightSlider_, heightValueLabel_, y + 12, width);
    y = placeTitle(textColorLabel_, y + 32, width);
    y = placeStack(textColorStackView_, y + 12, 32);
    if (syncStackView_) {
        y = placeTitle(syncLabel_, y + 32, width);
        y = placeStack(syncStackView_, y + 8, syncStackView_->sizeHint().height());
    }
    separatorView_->setFrame(QRectF(20, y + 32, std::max<qreal>(0, width - 40), 1));
    y += 32 + 1;
    y = placeTitle(subtitleSelectionLabel_, y + 20, width);
    // The grid keeps its fixed height however many items it has; gridHeightConstraint_ plays no
    // part here. The sum below must repeat the same gap and height, or the content size no longer
    // matches.
    collectionView_->setFrame(QRectF(20, y + 12, std::max<qreal>(0, width - 40), gridFixedHeight));
    y += 12 + gridFixedHeight + 20;
    scrollView_->setContentSize(QSizeF(width, y));
}

// A second tap during the slide saves and animates again, but dismissed_ lets only the first
// completion dismiss the panel.
void SubtitleStylePanelViewController::closeTapped() {
    saveStyle();
    QPointer<SubtitleStylePanelViewController> self(this);
    animateOut([self] {
        if (self) {
            self->dismissPanel();
        }
    });
}

void SubtitleStylePanelViewController::backgroundTapped() {
    closeTapped();
}

// Starts with the panel shifted right by its own width, just outside the root, and animates the
// shift back to zero. Before the first layout no width is stored, so it is worked out from the
// current root width.
void SubtitleStylePanelViewController::animateIn() {
    const qreal width = panelWidthConstraint_.value_or(panelWidth(this->width()));
    backgroundView_->setAlpha(0);
    panelView_->setTranslation(QPointF(width, 0));
    Animator::spring(kSlideInMs, {{backgroundView_, "alpha", 1.0}, {panelView_, "translation", QPointF(0, 0)}});
}

// The completion ignores the flag the animator passes, so `completion` runs whatever that flag
// says.
void SubtitleStylePanelViewController::animateOut(std::function<void()> completion) {
    const qreal width = panelView_->width();
    Animator::animate(kSlideOutMs, {{backgroundView_, "alpha", 0.0}, {panelView_, "translation", QPointF(width, 0)}},
                      Animator::Curve::easeIn, [completion = std::move(completion)](bool) {
                          if (completion) {
                              completion();
                          }
                      });
}

// The flag is set before anything else, so a repeated or nested call returns at once and the host
// is told only once.
void SubtitleStylePanelViewController::dismissPanel() {
    if (dismissed_) {
        return;
    }
    dismissed_ = true;
    cancelTranslation();
    // The callback outlives the panel, which the presentation deletes once it is gone.
    auto onDismiss = [callback = dismissCallback()] {
        if (callback) {
            callback();
        }
    };
    // Not animated, because the slide-out has already moved the panel away. From here on no member
    // is touched.
    dismiss(false);
    onDismiss();
}

// With 3 tracks and 2 translatable languages, items 0 to 2 are tracks, 3 and 4 start a
// translation, and 5 switches subtitles off. Anything outside 0 to 5 is ignored.
void SubtitleStylePanelViewController::handleSubtitleItemSelected(int item) {
    const auto& tracks = subtitles();
    if (!tracks || item < 0 || item >= gridItemCount()) {
        return;
    }
    const int trackTotal = int(tracks->size());
    const int languages = int(translatableLanguages().size());
    QPointer<SubtitleStylePanelViewController> self(this);
    auto close = [self] {
        if (self) {
            self->animateOut([self] {
                if (self) {
                    self->dismissPanel();
                }
            });
        }
    };
    if (item == trackTotal + languages) {
        reportSelection(std::nullopt);
        close();
    } else if (item >= trackTotal) {
        // The panel stays open while the translation runs; handleTranslatedSubtitle closes it once
        // the track arrives.
        SubtitleStyleBaseViewController::handleSubtitleItemSelected(item);
    } else {
        // A missing or non-string code only changes the log line. The choice is reported by
        // position, so such a track can still be selected.
        const auto code = tracks->at(item).value(QStringLiteral("iso_639_1"));
        const bool hasCode = code.typeId() == QMetaType::QString;
        const QString name = Subtitle::defaultLanguageName(hasCode ? code.toString() : QString());
        Log::line(QStringLiteral("🌐 选择了语言：") + name + QStringLiteral(" (") +
                  (hasCode ? code.toString() : QStringLiteral("未知代码")) + QStringLiteral(")"));
        reportSelection(item);
        close();
    }
}

// The base runs first because the search needs the updated list. If a new French track replaced
// the one at index 1 of three, 1 is reported, not 2.
void SubtitleStylePanelViewController::handleTranslatedSubtitle(const QVariantMap& track) {
    SubtitleStyleBaseViewController::handleTranslatedSubtitle(track);
    const auto& tracks = subtitles();
    if (!tracks || tracks->isEmpty()) {
        return;
    }
    // The track the translation produced: the base put it in place of a track of the same language, or at the end.
    // Reporting the last track would pick the wrong language when the new track replaced one in place.
    int index = int(tracks->size()) - 1;
    // Compares whole maps, so a track that differs in any value is not taken for the new one. The
    // first match wins, and the last index remains if none matches.
    for (int i = 0; i < tracks->size(); ++i) {
        if (tracks->at(i) == track) {
            index = i;
            break;
        }
    }
    QPointer<SubtitleStylePanelViewController> self(this);
    MainQueue::after(kCloseAfterTranslationMs, this, [self, index] {
        if (!self) {
            return;
        }
        self->reportSelection(index);
        self->animateOut([self] {
            if (self) {
                self->dismissPanel();
            }
        });
    });
}

} // namespace corvale
