// The fullscreen player's sheets and menu (speed, episode, resolution, picture fit), and its subtitles: the overlay
// on the shared subtitle manager, the style panels with their preview, and the search for other versions.
#include "Controllers/FullscreenPlayerViewController.h"

#include "Controllers/EpisodeSelectionViewController.h"
#include "Controllers/SubtitlePanelPresenter.h"
#include "Controllers/VideoDetailViewController.h"
#include "Models/Subtitle.h"
#include "Services/SubtitleManager.h"
#include "Services/SubtitleStyleService.h"
#include "Views/Base/MenuGridSheetViewController.h"
#include "Views/Base/OptionListSheetViewController.h"
#include "Views/Base/ResolutionUtil.h"
#include "Views/FullscreenPlayerDelegate.h"
#include "Views/SubtitleView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/VideoSurfaceView.h"

#include <QRegularExpression>

#include <cmath>

namespace corvale {

namespace {

constexpr int fullscreenPreviewFadeMs = 200;

std::optional<qint64> integerId(const QVariant& value, bool allowText) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::QString: {
        if (!allowText) {
            return std::nullopt;
        }
        static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
        bool ok = false;
        const qint64 id = value.toString().toLongLong(&ok);
        return ok && decimal.match(value.toString()).hasMatch() ? std::optional<qint64>(id) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// MARK: speed

QString FullscreenPlayerViewController::speedText(float speed) {
    QString text = QString::number(double(speed), 'g', 6);
    if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text + QStringLiteral("x");
}

void FullscreenPlayerViewController::showSpeedSheet() {
    if (presentedViewController()) {
        return;
    }
    std::vector<OptionListSheetViewController::Option> options{{QStringLiteral("0.5x"), 50},
                                                               {QStringLiteral("1.0x"), 100},
                                                               {QStringLiteral("1.5x"), 150},
                                                               {QStringLiteral("2.0x"), 200}};
    int selected = static_cast<int>(currentPlaybackSpeed_ * 100);
    if (std::none_of(options.begin(), options.end(),
                     [selected](const auto& option) { return option.value == selected; })) {
        selected = 100;
    }
    QPointer<FullscreenPlayerViewController> self(this);
    auto* sheet = new OptionListSheetViewController(
        Localization::text("playbackSpeedTitle"), std::move(options), selected, [self](int value) {
            if (self) {
                self->setPlaybackSpeed(true, static_cast<float>(value) / 100.0F);
            }
        });
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    sheet->setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
    present(sheet, true);
}

void FullscreenPlayerViewController::setPlaybackSpeed(bool showHint, float speed) {
    currentPlaybackSpeed_ = speed;
    updateSpeedButtonTitles();
    if (player_ && player_->rate() > 0) {
        player_->setRate(speed);
    }
    if (showHint) {
        showGestureHint(speedText(speed));
    }
    reportPlaybackSpeed();
}

// MARK: episodes

void FullscreenPlayerViewController::showEpisodeSheet() {
    // A second tap while the picker (or another sheet) is up would stack a second one on the player.
    if (episodes_.isEmpty() || presentedViewController()) {
        return;
    }
    QPointer<FullscreenPlayerViewController> self(this);
    auto* picker = new EpisodeSelectionViewController(episodes_, currentEpisodeIndex_, true, [self](int index) {
        if (self) {
            self->handleEpisodeSheetSelection(index);
        }
    });
    picker->setObjectName(QStringLiteral("fullscreenEpisodePicker"));
    picker->setModalPresentationStyle(ModalPresentationStyle::pageSheet);
    picker->setSheetDetents({Detent::medium, Detent::large});
    picker->setPrefersGrabberVisible(true);
    present(picker, true);
}

void FullscreenPlayerViewController::handleEpisodeSheetSelection(int index) {
    Log::line(
        QStringLiteral("📺 [FullscreenPlayer] 选集: index=%1, episodes.count=%2").arg(index).arg(episodes_.size()));
    currentEpisodeIndex_ = index;
    updateEpisodeTitle();
    if (onEpisodeSelected) {
        onEpisodeSelected(index);
        Log::line(QStringLiteral("📺 [FullscreenPlayer] 已调用 onEpisodeSelected"));
    }
    updateControlsLayout();
}

// MARK: menu

void FullscreenPlayerViewController::showMenuSheet() {
    if (presentedViewController()) {
        return;
    }
    QPointer<FullscreenPlayerViewController> self(this);
    const auto weakly = [self](void (FullscreenPlayerViewController::*method)()) {
        return [self, method] {
            if (self) {
                (self.data()->*method)();
            }
        };
    };
    const QString speedSymbol =
        Image::hasSymbol(QStringLiteral("speedometer")) ? QStringLiteral("speedometer") : QStringLiteral("gauge");
    std::vector<MenuGridSheetViewController::MenuItem> items{
        {Localization::text("subtitleSelectionTitle"), Image::systemNamed(QStringLiteral("captions.bubble")),
         weakly(&FullscreenPlayerViewController::showSubtitleSelection), false},
        {Localization::text("videoDetailDownload"), Image::systemNamed(QStringLiteral("arrow.down.circle")),
         weakly(&FullscreenPlayerViewController::openDownloadSelection), true},
        {Localization::text("playbackSpeedTitle"), Image::systemNamed(speedSymbol),
         weakly(&FullscreenPlayerViewController::showSpeedSheet), true},
        {Localization::text("resolutionTitle"), Image::systemNamed(QStringLiteral("video")),
         weakly(&FullscreenPlayerViewController::showResolutionSheet), true},
        {Localization::text("pipTitle"), Image::systemNamed(QStringLiteral("pip")),
         weakly(&FullscreenPlayerViewController::togglePictureInPicture), true},
        {Localization::text("feedbackTitle"), Image::systemNamed(QStringLiteral("exclamationmark.bubble")),
         weakly(&FullscreenPlayerViewController::openFeedback), true},
    };
    auto* sheet = new MenuGridSheetViewController(std::move(items));
    sheet->setObjectName(QStringLiteral("fullscreenMenuSheet"));
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    present(sheet, true);
}

void FullscreenPlayerViewController::openDownloadSelection() {
    VideoDetailViewController* page = findDetailViewController();
    if (!page) {
        return;
    }
    QPointer<FullscreenPlayerViewController> self(this);
    page->showDownloadSelection(this, [self] {
        if (self) {
            self->showToast(Localization::text("downloadAdded"));
        }
    });
}

void FullscreenPlayerViewController::openFeedback() {
    if (VideoDetailViewController* page = findDetailViewController()) {
        page->presentFeedback(this);
    }
}

// MARK: resolution

void FullscreenPlayerViewController::showResolutionSheet() {
    if (presentedViewController()) {
        return;
    }
    std::vector<OptionListSheetViewController::Option> options{{QStringLiteral("360p"), 2},
                                                               {QStringLiteral("540p"), 3},
                                                               {QStringLiteral("720p"), 4},
                                                               {QStringLiteral("1080p"), 5}};
    QPointer<FullscreenPlayerViewController> self(this);
    auto* sheet = new OptionListSheetViewController(Localization::text("resolutionTitle"), std::move(options),
                                                    currentResolution_, [self](int value) {
                                                        if (self) {
                                                            self->applyResolution(value);
                                                        }
                                                    });
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    sheet->setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
    present(sheet, true);
}

void FullscreenPlayerViewController::applyResolution(int resolution) {
    if (resolution == currentResolution_) {
        return;
    }
    setCurrentResolution(resolution);
    if (onResolutionChanged) {
        onResolutionChanged(resolution);
    }
}

// MARK: picture fit

void FullscreenPlayerViewController::showVideoGravitySheet() {
    if (presentedViewController()) {
        return;
    }
    auto* sheet =
        new AlertController(Localization::text("videoGravityTitle"), QString(), AlertController::Style::actionSheet);
    QPointer<FullscreenPlayerViewController> self(this);
    for (const VideoGravityMode mode : VideoGravityMode::allCases()) {
        AlertController::Action action{mode.title(), AlertController::Action::Style::normal, [self, mode] {
                                           if (self) {
                                               self->applyVideoGravity(mode);
                                           }
                                       }};
        action.isChecked = mode.rawValue() == currentVideoGravity_.rawValue();
        sheet->addAction(std::move(action));
    }
    sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(sheet, true);
}

void FullscreenPlayerViewController::applyVideoGravity(VideoGravityMode mode) {
    currentVideoGravity_ = mode;
    if (playerLayer_) {
        playerLayer_->setVideoGravity(mode.layerGravity());
    }
    if (pipController_) {
        pipController_->setVideoGravity(mode.layerGravity());
    }
    showGestureHint(mode.title());
}

// MARK: subtitles

void FullscreenPlayerViewController::setupSubtitleView() {
    subtitleView_ = new SubtitleView(this);
    subtitleView_->setObjectName(QStringLiteral("fullscreenSubtitleView"));
    subtitleView_->subtitleManager = subtitleManager_.data();
    subtitleView_->ignoreBottomOffset = false;
    subtitleView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    subtitleView_->bind();
    subtitleView_->applyStyle();
    // Above the picture, under every control.
    subtitleView_->stackUnder(topControlsContainer_);
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(SubtitleStyleService::styleDidChangeNotification), this,
        [this](const Notification&) { subtitleStyleDidChange(); }, true));
    QPointer<FullscreenPlayerViewController> self(this);
    subtitleView_->onPreferredHeightNeeded = [self](qreal wanted) {
        if (!self) {
            return;
        }
        const qreal cap = std::max<qreal>(self->bounds().height() - (self->safeAreaInsets().top() + 60) - 40, 30);
        self->subtitleViewHeight_ = std::min(std::max<qreal>(wanted, 30), cap);
        self->layoutControls();
    };
    subtitleView_->applyStyle();

    subtitlePreviewLabel_ = new Label(this);
    subtitlePreviewLabel_->setObjectName(QStringLiteral("subtitlePreviewLabel"));
    subtitlePreviewLabel_->setText(QStringLiteral("Aa"));
    subtitlePreviewLabel_->setAlignment(Qt::AlignCenter);
    subtitlePreviewLabel_->setNumberOfLines(2);
    subtitlePreviewLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    View::Shadow shadow;
    shadow.color = Qt::black;
    shadow.offset = QPointF(0, 2);
    shadow.opacity = 1;
    shadow.radius = 4;
    subtitlePreviewLabel_->setShadow(shadow);
    subtitlePreviewLabel_->setAlpha(0);
    subtitlePreviewLabel_->hide();
}

void FullscreenPlayerViewController::subtitleStyleDidChange() {
    if (subtitleView_) {
        subtitleView_->applyStyle();
    }
    updateSubtitlePreview();
    subtitleButton_->setTitle(Localization::text("subtitleSelectionTitle"));
}

void FullscreenPlayerViewController::updateSubtitlePreview() {
    if (!isShowingSubtitleStylePreview_ || !subtitlePreviewLabel_) {
        return;
    }
    QString text = subtitleManager_ ? subtitleManager_->currentSubtitleText.value().trimmed() : QString();
    if (text.isEmpty()) {
        text = QStringLiteral("Aa");
    }
    const auto& style = SubtitleStyleService::shared();
    qreal offset = style.bottomOffset(!isCurrentlyPortrait_);
    const qreal room = bounds().height() - (safeAreaInsets().top() + 60) - 30 - 40;
    offset = std::min(offset, std::max<qreal>(room, 0));
    subtitlePreviewLabel_->setText(text);
    subtitlePreviewLabel_->setFont(Font::bold(style.fontSize()));
    subtitlePreviewLabel_->setTextColor(DynamicColor(style.textColor()));
    subtitlePreviewBottomConstant_ = -(offset + 40);
    layoutControls();
}

VideoDetailViewController* FullscreenPlayerViewController::findDetailViewController() const {
    if (auto* page = qobject_cast<VideoDetailViewController*>(detailViewControllerForCallbacks.data())) {
        return page;
    }
    for (ViewController* presenter = presentingViewController(); presenter;
         presenter = presenter->presentingViewController()) {
        if (auto* page = qobject_cast<VideoDetailViewController*>(presenter)) {
            return page;
        }
        if (auto* navigation = qobject_cast<NavigationController*>(presenter)) {
            if (auto* top = qobject_cast<VideoDetailViewController*>(navigation->topViewController())) {
                return top;
            }
        }
    }
    return nullptr;
}

void FullscreenPlayerViewController::showSubtitleSelection() {
    VideoDetailViewController* page = findDetailViewController();
    if (page) {
        currentSubtitles_ = page->currentSubtitles();
    }
    Log::line(QStringLiteral("📝 [FullscreenPlayer] 字幕列表: %1 条").arg(currentSubtitles_.size()));
    if (currentSubtitles_.isEmpty()) {
        showSubtitleEmptyAlert();
        return;
    }
    if (presentedViewController()) {
        return;
    }
    panelIsLandscape_ = bounds().width() > bounds().height();
    isShowingSubtitleStylePreview_ = true;
    updateSubtitlePreview();
    subtitlePreviewLabel_->show();
    subtitlePreviewLabel_->raise();
    Animator::animate(fullscreenPreviewFadeMs, {{subtitlePreviewLabel_, "alpha", 1.0}});
    SubtitlePanelPresenter::presentForFullscreenPlayer(this, this);
}

QList<QVariantMap> FullscreenPlayerViewController::subtitleTrackDictionaries() const {
    return currentSubtitles_;
}

std::optional<QString> FullscreenPlayerViewController::currentSubtitleLanguageIso() const {
    if (!subtitleManager_) {
        return std::nullopt;
    }
    const auto current = subtitleManager_->currentSubtitle.value();
    return current ? std::optional<QString>(current->languageIso) : std::nullopt;
}

std::optional<QString> FullscreenPlayerViewController::currentSubtitleFilePath() const {
    if (!subtitleManager_) {
        return std::nullopt;
    }
    const auto current = subtitleManager_->currentSubtitle.value();
    return current ? std::optional<QString>(current->filePath) : std::nullopt;
}

QString FullscreenPlayerViewController::currentCueText() const {
    return subtitleManager_ ? subtitleManager_->currentSubtitleText.value() : QString();
}

std::optional<qint64> FullscreenPlayerViewController::subtitleVideoId() const {
    if (auto* page = findDetailViewController()) {
        return integerId(page->videoData.value(QStringLiteral("id")), false);
    }
    return std::nullopt;
}

std::optional<qint64> FullscreenPlayerViewController::subtitleEpisodeId() const {
    if (auto* page = findDetailViewController(); page && page->selectedEpisodeId()) {
        return page->selectedEpisodeId();
    }
    if (currentEpisodeIndex_ >= 0 && currentEpisodeIndex_ < episodes_.size()) {
        return integerId(episodes_.at(currentEpisodeIndex_).value(QStringLiteral("id")), true);
    }
    return std::nullopt;
}

void FullscreenPlayerViewController::pausePlayback() {
    panelWasPlaying_ = player_ && player_->rate() > 0;
    if (panelWasPlaying_) {
        pauseVideo();
    }
}

void FullscreenPlayerViewController::resumePlayback() {
    playAtCurrentSpeed();
    setPlayButtonSelected(true);
    resetHideControlsTimer();
}

void FullscreenPlayerViewController::subtitlePanelDidSelect(std::optional<int> index) {
    if (!index || *index < 0) {
        if (subtitleManager_) {
            subtitleManager_->clearSubtitle();
        }
        subtitleButton_->setTitle(Localization::text("subtitleSelectionTitle"));
    } else if (*index < currentSubtitles_.size()) {
        const QVariantMap track = currentSubtitles_.at(*index);
        const QVariant iso = track.value(QStringLiteral("iso_639_1"));
        const QVariant path = track.value(QStringLiteral("file_path"));
        if (iso.typeId() != QMetaType::QString || path.typeId() != QMetaType::QString) {
            return;
        }
        Subtitle subtitle;
        const QVariant id = track.value(QStringLiteral("id"));
        subtitle.id = integerId(id, false).value_or(0);
        subtitle.languageIso = iso.toString();
        const QString language = track.value(QStringLiteral("language")).toString();
        subtitle.language = language.isEmpty() ? Subtitle::defaultLanguageName(subtitle.languageIso) : language;
        const QString name = track.value(QStringLiteral("name")).toString();
        subtitle.name = name.isEmpty() ? subtitle.language : name;
        subtitle.filePath = path.toString();
        if (subtitleManager_) {
            subtitleManager_->loadSubtitle(subtitle, true);
        }
        subtitleButton_->setTitle(Localization::text("subtitleSelectionTitle"));
    } else {
        return;
    }
    if (panelIsLandscape_ && panelWasPlaying_) {
        resumePlayback();
    }
}

void FullscreenPlayerViewController::subtitlePanelDidTranslate(const QVariantMap& track) {
    currentSubtitles_.append(track);
}

void FullscreenPlayerViewController::subtitlePanelDidDismiss() {
    isShowingSubtitleStylePreview_ = false;
    if (subtitleView_) {
        subtitleView_->show();
    }
    QPointer<Label> preview(subtitlePreviewLabel_);
    Animator::animate(fullscreenPreviewFadeMs, {{subtitlePreviewLabel_, "alpha", 0.0}}, Animator::Curve::easeInOut,
                      [preview](bool) {
                          if (preview) {
                              preview->hide();
                          }
                      });
    if (panelWasPlaying_) {
        panelWasPlaying_ = false;
        if (!player_ || player_->rate() == 0) {
            resumePlayback();
        }
    }
}

void FullscreenPlayerViewController::showSubtitleEmptyAlert() {
    if (presentedViewController()) {
        return;
    }
    auto* alert = new AlertController(Localization::text("subtitleEmptyTitle"),
                                      Localization::text("subtitleEmptyMessage"), AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::cancel, {}});
    if (searchScreenFactory()) {
        QPointer<FullscreenPlayerViewController> self(this);
        alert->addAction(
            {Localization::text("subtitleTrySearchOtherVersions"), AlertController::Action::Style::normal, [self] {
                 if (self) {
                     self->openSearchForOtherVersions(self->searchKeywordForOtherVersions());
                 }
             }});
    }
    present(alert, true);
}

QString FullscreenPlayerViewController::searchKeywordForOtherVersions() const {
    const QString separator = QStringLiteral(" - ");
    if (videoTitle_ && !videoTitle_->isEmpty()) {
        const qsizetype cut = videoTitle_->indexOf(separator);
        const QString show = cut < 0 ? *videoTitle_ : videoTitle_->left(cut);
        if (!show.isEmpty()) {
            return show;
        }
    }
    if (originalVideoTitle_ && !originalVideoTitle_->isEmpty()) {
        return *originalVideoTitle_;
    }
    if (currentEpisodeIndex_ >= 0 && currentEpisodeIndex_ < episodes_.size()) {
        const QVariantMap& episode = episodes_.at(currentEpisodeIndex_);
        for (const char* key : {"show_name", "name"}) {
            const QVariant value = episode.value(QString::fromLatin1(key));
            if (value.typeId() == QMetaType::QString && !value.toString().isEmpty()) {
                return value.toString();
            }
        }
    }
    return {};
}

FullscreenPlayerViewController::SearchScreenFactory& FullscreenPlayerViewController::searchScreenFactory() {
    static SearchScreenFactory factory;
    return factory;
}

void FullscreenPlayerViewController::openSearchForOtherVersions(const QString& keyword) {
    VideoDetailViewController* page = findDetailViewController();
    NavigationController* navigation = page ? page->navigationController() : nullptr;
    const auto& factory = searchScreenFactory();
    if (!navigation || !factory) {
        return;
    }
    ViewController* search = factory(keyword);
    if (!search) {
        return;
    }
    auto dismissed = std::exchange(onFullscreenDismissed, {});
    if (delegate) {
        delegate->fullscreenPlayerWillDismiss();
    }
    if (dismissed) {
        dismissed();
    }
    QPointer<NavigationController> weakNavigation(navigation);
    QPointer<ViewController> weakSearch(search);
    auto push = [weakNavigation, weakSearch] {
        if (weakNavigation && weakSearch) {
            weakNavigation->pushViewController(weakSearch, true);
        } else if (weakSearch) {
            weakSearch->deleteLater();
        }
    };
    if (ViewController* presenter = presentingViewController()) {
        presenter->dismiss(true, push);
    } else {
        dismiss(true, push);
    }
}

} // namespace corvale
