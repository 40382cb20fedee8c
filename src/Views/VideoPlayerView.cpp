/*
 * Plays one source at a time inside a page and keeps controls, subtitles, saved progress, picture
 * in picture and recovery in step with it. playVideo() checks the address, replaces player_,
 * connects its signals and starts it; from then on those signals drive the view, with time ticks
 * moving the cue and the slider and status changes driving the spinner and the recovery. player_
 * is null before the first load and after releasePlayerItem(), so code that uses it tests it
 * first. While isFullscreen_ is set, ticks still save progress but leave this view's cue and
 * slider alone.
 */
#include "Views/VideoPlayerView.h"

#include "Services/PlaybackErrorClassifier.h"

#include "Controllers/FullscreenPlayerViewController.h"
#include "Services/AppRatingService.h"
#include "Services/Downloads/DownloadTaskId.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/NetworkInfoService.h"
#include "Services/PlaybackErrorClassifier.h"
#include "Services/SubtitleManager.h"
#include "Views/Base/PageToast.h"
#include "Views/Base/ResolutionUtil.h"
#include "Views/BrightnessIndicatorView.h"
#include "Views/CurrentVideoInfoProviding.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/FastForwardIndicatorView.h"
#include "Views/PlayerFunctions.h"
#include "Views/PlayerStallMonitor.h"
#include "Views/PlayerTimeline.h"
#include "Views/ProgressIndicatorView.h"
#include "Views/SubtitleView.h"
#include "Views/VolumeIndicatorView.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/media/AudioSession.h"
#include "platform/media/PlaybackClock.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenBrightness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/VideoSurfaceView.h"
#include "platform/ui/ViewController.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace corvale {

namespace {

constexpr int fadeMs = 300;
constexpr double nextHintWindow = 5.0;
// A share of the duration, not seconds: an episode of 1200 seconds reaches it at 1080.
constexpr double ratingThreshold = 0.9;
constexpr int progressSaveEverySeconds = 10;
constexpr int keyboardSeekSeconds = 10;
// Stands between the local server's base address and the task id. playVideo() cuts the id out
// behind it, and attemptOfflineRecovery() uses it both to find the id and to build the new
// address, so the three have to agree.
const QString playlistMarker = QStringLiteral("/m3u8/");

QString appDidEnterBackground() {
    return QStringLiteral("UIApplicationDidEnterBackgroundNotification");
}
QString appWillEnterForeground() {
    return QStringLiteral("UIApplicationWillEnterForegroundNotification");
}

QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

} // namespace

// The subtitle manager is made before setupUI() runs, because the overlay built there subscribes
// to it.
VideoPlayerView::VideoPlayerView(QWidget* parent)
    : View(parent)
    , subtitleManager_(std::make_unique<SubtitleManager>()) {
    progressManager_.delegate = this;
    setFocusPolicy(Qt::StrongFocus);
    setupUI();
    setupAudioSession();
}

VideoPlayerView::~VideoPlayerView() {
    // The overlay follows the subtitle manager, which goes before the child widgets do.
    delete subtitleView_;
    subtitleView_ = nullptr;
    // The player's signals are cut before it is paused, so the pause cannot call handlers of a
    // view that is going away. Progress is saved while player_ and the delegate link are still in
    // place; the link is cleared last.
    removePlayerObservers();
    stopSpeedMonitor();
    cancelStallWatchdog();
    progressManager_.saveProgress();
    if (player_) {
        player_->pause();
    }
    backgroundObserver_.remove();
    foregroundObserver_.remove();
    // Deleted at once and not later: the controller was built on player_ and must be gone before
    // the view's children are destroyed. Its delegate is cleared first, so that stopping it does
    // not call back into this destructor.
    if (pipController_) {
        pipController_->setDelegate(nullptr);
        pipController_->stopPictureInPicture();
        delete pipController_.data();
    }
    // The link is cleared only while it still points here; a controller that has since been given
    // another delegate keeps it.
    if (currentFullscreenViewController_ && currentFullscreenViewController_->delegate == this) {
        currentFullscreenViewController_->delegate = nullptr;
    }
    progressManager_.delegate = nullptr;
}

// MARK: construction

void VideoPlayerView::setupUI() {
    // Siblings created later lie above earlier ones, so the order below is also the stacking:
    // controls over the picture, hints and indicators over the controls. The two exceptions are
    // set by hand further down, where the subtitle overlay is moved under the controls and the
    // picture to the very bottom.
    setBackgroundColor(SystemColor::black());

    playerLayer_ = new VideoSurfaceView(this);
    playerLayer_->setObjectName(QStringLiteral("playerSurface"));
    playerLayer_->setVideoGravity(videoGravity_);

    playPauseButton_ = new Button(this);
    setPlayButtonSelected(false);
    playPauseButton_->setTintColor(SystemColor::white());
    playPauseButton_->setBackgroundColor(DynamicColor(QColor(0, 0, 0, 128)));
    playPauseButton_->setCornerRadius(40);
    playPauseButton_->setContentInsets({});
    connect(playPauseButton_, &Button::clicked, this, &VideoPlayerView::playPauseTapped);

    controlsContainer_ = new View(this);
    // Time runs left to right in every language (the slider's start, then the time text), as the fullscreen
    // player's timeline and seek buttons do: the bar is not mirrored.
    controlsContainer_->setLayoutDirection(Qt::LeftToRight);
    controlsContainer_->setBackgroundColor(DynamicColor(QColor(0, 0, 0, 153)));
    controlsContainer_->setCornerRadius(8);
    controlsContainer_->setClipsToBounds(true);

    progressSlider_ = new Slider(controlsContainer_);
    progressSlider_->setAccessibleName(Localization::text("playerPlaybackPosition"));
    progressSlider_->installEventFilter(this);
    connect(progressSlider_, &Slider::valueChanged, this, &VideoPlayerView::progressSliderChanged);

    timeLabel_ = new Label(controlsContainer_);
    timeLabel_->setObjectName(QStringLiteral("playerTimeLabel"));
    PlayerTimeline::Host timelineHost;
    // The host hands out the player by a call and not as a stored pointer, since playVideo()
    // replaces it and releasePlayerItem() drops it while the timeline lives on.
    timelineHost.player = [this] { return player_.data(); };
    // The controls stay while the slider is held, and may hide again once it is let go (also when paused).
    timelineHost.dragBegan = [this] { controls_->cancelAutoHide(); };
    timelineHost.dragEnded = [this] { scheduleControlsAutoHide(); };
    timeline_ = new PlayerTimeline(progressSlider_, timeLabel_, std::move(timelineHost), this);

    PlayerControlsVisibility::Host controlsHost;
    // The layout ordered beside each fade moves the cue: layoutSubviews reads whether the controls
    // are visible and places the overlay above them or back at the bottom.
    controlsHost.fadeIn = [this] {
        Animator::animate(fadeMs, {{controlsContainer_, "alpha", 1.0}, {playPauseButton_, "alpha", 1.0}});
        setNeedsLayout();
    };
    controlsHost.fadeOut = [this] {
        Animator::animate(fadeMs, {{controlsContainer_, "alpha", 0.0}, {playPauseButton_, "alpha", 0.0}});
        setNeedsLayout();
    };
    // The time and the slider were left alone while hidden: they show where the picture is now, not where it was.
    controlsHost.shown = [this] {
        if (!isFullscreen_) {
            // No real second equals -1, so the next tick redraws the time even if it falls in the
            // second that was drawn last.
            lastTimeUISecond_ = -1;
            updateProgressUI();
        }
    };
    controlsHost.isLocked = [this] { return isLocked_; };
    controlsHost.isPlaying = [this] { return isPlaying_; };
    controlsHost.isDragging = [this] { return timeline_->isDragging(); };
    // The timeline's drag callbacks above already use controls_, so no drag may be reported before
    // this line has run.
    controls_ = new PlayerControlsVisibility(std::move(controlsHost), true, this);

    fullscreenButton_ = new Button(this);
    fullscreenButton_->setImage(Image::systemNamed(QStringLiteral("arrow.up.left.and.arrow.down.right"), 14));
    fullscreenButton_->setTitle(Localization::text("videoFullscreen"));
    fullscreenButton_->setTintColor(SystemColor::white());
    fullscreenButton_->setTitleColor(SystemColor::white());
    fullscreenButton_->setTitleFont(Font::system(12, Font::Weight::semibold));
    fullscreenButton_->setBackgroundColor(DynamicColor(QColor(142, 142, 147, 153)));
    fullscreenButton_->setBorder(1, DynamicColor(QColor(72, 72, 74, 230)));
    fullscreenButton_->setCornerRadius(17);
    fullscreenButton_->setClipsToBounds(true);
    fullscreenButton_->setContentInsets(QMarginsF(10, 0, 10, 0));
    connect(fullscreenButton_, &Button::clicked, this, &VideoPlayerView::fullscreenTapped);

    loadingIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::large, this);
    loadingIndicator_->setColor(SystemColor::white());
    loadingIndicator_->setHidesWhenStopped(true);

    lockButton_ = new Button(this);
    lockButton_->setImage(Image::systemNamed(QStringLiteral("lock.open"), 18));
    lockButton_->setTintColor(SystemColor::white());
    lockButton_->setBackgroundColor(DynamicColor(QColor(0, 0, 0, 153)));
    lockButton_->setCornerRadius(20);
    lockButton_->setContentInsets({});
    lockButton_->hide();
    connect(lockButton_, &Button::clicked, this, &VideoPlayerView::lockTapped);

    gestureHintLabel_ = makePlayerHintLabel(this, Font::bold(16), QColor(0, 0, 0, 178));
    fastForwardLockHintLabel_ = makePlayerHintLabel(this, Font::system(14, Font::Weight::medium), QColor(0, 0, 0, 204));
    fastForwardLockHintLabel_->setText(Localization::text("fastForwardLockHint"));

    brightnessIndicator_ = new BrightnessIndicatorView(this);
    volumeIndicator_ = new VolumeIndicatorView(this);
    progressIndicator_ = new ProgressIndicatorView(this);
    fastForwardIndicator_ = new FastForwardIndicatorView(this);
    downloadSpeedIndicator_ = new DownloadSpeedIndicatorView(this);
    stallMonitor_ = new PlayerStallMonitor(
        downloadSpeedIndicator_, [this] { return player_.data(); }, this);
    for (QWidget* indicator :
         std::initializer_list<QWidget*>{brightnessIndicator_, volumeIndicator_, progressIndicator_,
                                         fastForwardIndicator_, downloadSpeedIndicator_}) {
        indicator->hide();
    }
    // Showing or hiding either indicator changes where both belong, and the spinner also trades
    // places with the play button; eventFilter() handles both, so code that starts or stops the
    // spinner needs no further step.
    loadingIndicator_->installEventFilter(this);
    downloadSpeedIndicator_->installEventFilter(this);

    // The overlay lies just above the picture, under every control.
    subtitleView_ = new SubtitleView(this);
    subtitleView_->setObjectName(QStringLiteral("playerSubtitleView"));
    subtitleView_->subtitleManager = subtitleManager_.get();
    subtitleView_->ignoreBottomOffset = true;
    QPointer<VideoPlayerView> self(this);
    subtitleView_->onPreferredHeightNeeded = [self](qreal height) {
        if (!self) {
            return;
        }
        // The overlay gets at most the view's height less 20, and at least 30. In a view 200 high
        // a request for 250 becomes 180, and a request for 12 becomes 30.
        const qreal cap = std::max(self->bounds().height() - 20, 30.0);
        const qreal wanted = std::min(std::max(height, 30.0), cap);
        // Every layout asks the overlay again (its style may have changed): only a new height lays out once more,
        // or each layout would order the next and an idle player would keep the GUI thread busy for ever.
        if (wanted == self->subtitleViewHeight_) {
            return;
        }
        self->subtitleViewHeight_ = wanted;
        self->setNeedsLayout();
    };
    // bind() needs the manager set above, and applyStyle() asks for a height at once, so the
    // callback has to be in place before both.
    subtitleView_->bind();
    subtitleView_->applyStyle();
    subtitleView_->stackUnder(controlsContainer_);
    playerLayer_->lower();

    PlayerGestures::Host host;
    host.player = [this] { return player_.data(); };
    host.normalRate = [this] { return normalPlaybackRate; };
    host.setNormalRate = [this](float rate) { normalPlaybackRate = rate; };
    host.isPlaying = [this] { return isPlaying_; };
    host.isLocked = [this] { return isLocked_; };
    host.relayout = [this] { setNeedsLayout(); };
    gestures_ = new PlayerGestures({this, fastForwardLockHintLabel_, gestureHintLabel_, fastForwardIndicator_,
                                    brightnessIndicator_, volumeIndicator_, progressIndicator_},
                                   std::move(host), this);
    // The controls take their own presses; gestures start only on the picture itself.
    gestures_->install([this] { viewTapped(); },
                       [this](QWidget* hit) {
                           // The walk goes from the pressed widget up to this view, so a press on
                           // something inside a control, such as the slider in the bar, counts as
                           // a press on that control.
                           for (QWidget* w = hit; w && w != this; w = w->parentWidget()) {
                               if (w == controlsContainer_ || w == playPauseButton_ || w == fullscreenButton_ ||
                                   w == lockButton_) {
                                   return false;
                               }
                           }
                           return true;
                       });
}

void VideoPlayerView::handleLongPress(GesturePhase phase, const QPointF& location) {
    gestures_->handleLongPress(phase, location);
}

void VideoPlayerView::handlePan(GesturePhase phase, const QPointF& location, const QPointF& translation,
                                const QPointF& velocity) {
    gestures_->handlePan(phase, location, translation, velocity);
}

// The session is activated only once its category has been accepted. A failure of either step is
// logged and goes no further: the view is still usable. The two observers are kept so that the
// destructor can remove them.
void VideoPlayerView::setupAudioSession() {
    auto& session = AudioSession::shared();
    Error error = session.setCategory(AudioSession::Category::playback, AudioSession::Mode::moviePlayback,
                                      AudioSession::allowBluetooth | AudioSession::allowBluetoothA2DP);
    if (!error) {
        error = session.setActive(true);
    }
    if (error) {
        Log::line(QStringLiteral("❌ 音频会话设置失败: ") + error.localizedDescription());
    } else {
        Log::line(QStringLiteral("✅ 音频会话配置成功 - 支持后台播放和画中画"));
    }
    auto& center = NotificationCenter::defaultCenter();
    backgroundObserver_ = center.addObserver(
        appDidEnterBackground(), this, [this](const Notification&) { handleAppDidEnterBackground(); }, true);
    foregroundObserver_ = center.addObserver(
        appWillEnterForeground(), this, [this](const Notification&) { handleAppWillEnterForeground(); }, true);
}

void VideoPlayerView::handleAppDidEnterBackground() {
    // Quitting passes through the background too: that is no time to start a picture in picture.
    if (!isBackgroundPlaybackEnabled() || AppLifecycle::shared().isTerminating()) {
        return;
    }
    if (!PictureInPictureController::isPictureInPictureSupported() || !pipController_) {
        return;
    }
    // Starting needs all three: the controller is able to, it is not active already, and the video
    // is playing. A paused video stays where it is when the app leaves the screen.
    if (pipController_->isPictureInPicturePossible() && !pipController_->isPictureInPictureActive() && isPlaying_) {
        Log::line(QStringLiteral("📱 应用进入后台，自动启动画中画"));
        pipController_->startPictureInPicture();
    }
}

void VideoPlayerView::handleAppWillEnterForeground() {
    Log::line(QStringLiteral("📱 应用进入前台"));
    // Compared on a later turn of the main queue, so the player may be gone by then and is tested
    // again. The rate is what counts: if playback stopped while the app was away, the button
    // changes back to "play" and the controls come up to stay.
    MainQueue::async(this, [this] {
        if (!player_) {
            return;
        }
        const bool playing = player_->rate() > 0;
        if (playing != isPlaying_) {
            isPlaying_ = playing;
            setPlayButtonSelected(playing);
            if (!playing) {
                showControls(false);
            }
        }
    });
}

void VideoPlayerView::setupPictureInPicture() {
    if (!PictureInPictureController::isPictureInPictureSupported() || !player_) {
        Log::line(QStringLiteral("❌ 该设备不支持画中画"));
        return;
    }
    // A controller belongs to one player, so a new player needs a new one. The old controller
    // loses its delegate before it is stopped, which keeps its last callbacks from being taken for
    // those of the new one.
    if (pipController_) {
        pipController_->setDelegate(nullptr);
        pipController_->stopPictureInPicture();
        pipController_->deleteLater();
    }
    pipController_ = new PictureInPictureController(player_, this);
    pipController_->setVideoGravity(videoGravity_);
    pipController_->setDelegate(this);
    Log::line(QStringLiteral("✅ 画中画功能已配置"));
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    // Kept as well as applied, because playVideo() sets it on the surface again and
    // setupPictureInPicture() gives it to each new controller.
    videoGravity_ = gravity;
    playerLayer_->setVideoGravity(gravity);
    if (pipController_) {
        pipController_->setVideoGravity(gravity);
    }
}

void VideoPlayerView::setOnPlaybackStatusChanged(PlaybackStatusHandler handler) {
    onPlaybackStatusChanged_ = std::move(handler);
}

void VideoPlayerView::setOnOnlineRecoveryNeeded(OnlineRecoveryHandler handler) {
    onOnlineRecoveryNeeded_ = std::move(handler);
}

void VideoPlayerView::setCurrentVideoId(const QString& videoId) {
    currentVideoId_ = videoId;
}

void VideoPlayerView::setProgressManagerVideoId(const QString& videoId) {
    progressManager_.currentVideoId = videoId;
}

// A timer that was invalidated but not yet dropped does not count as armed, so a new one may be
// started in its place.
bool VideoPlayerView::isStallWatchdogArmed() const {
    return onlineStallWatchdogTimer_ && onlineStallWatchdogTimer_->isValid();
}

bool VideoPlayerView::isSpeedMonitorRunning() const {
    return stallMonitor_->isRunning();
}

void VideoPlayerView::setCurrentResolution(int resolution) {
    currentResolution_ = resolution;
    if (currentFullscreenViewController_) {
        currentFullscreenViewController_->setCurrentResolution(resolution);
    }
}

FullscreenPlayerViewController* VideoPlayerView::currentFullscreenViewController() const {
    return currentFullscreenViewController_;
}

// MARK: layout

void VideoPlayerView::layoutSubviews() {
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    playerLayer_->setFrame(bounds());

    // The bar is 40 high, 12 above the bottom and 8 in from the sides: a view of 360 by 200 gives
    // it the frame (8, 148, 344, 40). The fullscreen button hangs on its top edge, at 148 - 8 - 34
    // = 106.
    const QRectF container(8, h - 12 - 40, std::max<qreal>(0, w - 16), 40);
    controlsContainer_->setFrame(container);
    // The time text takes the width it needs, at least 40, and the slider gets the rest. In a bar
    // 344 wide with a label of 80, the label starts at 252 and the slider is 252 - 24 = 228 wide.
    const qreal labelWidth = std::max<qreal>(40, std::ceil(timeLabel_->sizeThatFits(-1).width()) + 2);
    const qreal labelX = container.width() - 12 - labelWidth;
    timeLabel_->setFrame(QRectF(labelX, 0, labelWidth, container.height()));
    const qreal sliderHeight = Slider::preferredHeight;
    progressSlider_->setFrame(
        QRectF(12, (container.height() - sliderHeight) / 2, std::max<qreal>(0, labelX - 12 - 12), sliderHeight));

    playPauseButton_->setFrame(QRectF((w - 80) / 2, (h - 80) / 2, 80, 80));
    fullscreenButton_->setFrame(QRectF((w - 140) / 2, container.top() - 8 - 34, 140, 34));
    lockButton_->setFrame(QRectF(20, (h - 40) / 2, 40, 40));

    const qreal hintWidth = std::max<qreal>(100, gestureHintLabel_->sizeThatFits(-1).width() + 24);
    gestureHintLabel_->setFrame(QRectF((w - hintWidth) / 2, (h - 50) / 2, hintWidth, 50));
    const qreal topWidth = std::min(std::max<qreal>(200, fastForwardLockHintLabel_->sizeThatFits(-1).width() + 24), w);
    fastForwardLockHintLabel_->setFrame(QRectF((w - topWidth) / 2, 20, topWidth, 36));

    brightnessIndicator_->setFrame(QRectF((w - 155) / 2, (h - 155) / 2, 155, 155));
    volumeIndicator_->setFrame(QRectF((w - 155) / 2, (h - 155) / 2, 155, 155));
    progressIndicator_->setFrame(QRectF((w - 200) / 2, (h - 80) / 2, 200, 80));
    const QSizeF fast = fastForwardIndicator_->sizeHint();
    fastForwardIndicator_->setFrame(
        QRectF((w - fast.width()) / 2, (h - fast.height()) / 2, fast.width(), fast.height()));
    placeLoadingIndicators();

    // While the controls show, the cue sits above them instead of behind the progress bar; it drops back to the
    // bottom once they fade out.
    qreal subtitleBottom = h - 20;
    if (controls_->isVisible()) {
        for (const View* control :
             {static_cast<const View*>(controlsContainer_), static_cast<const View*>(fullscreenButton_)}) {
            if (!control->isHidden()) {
                // The lowest clear line is above the higher of the two: with the bar at 148 and
                // the button at 106, the cue's bottom goes from 180 to 144 and then to 102.
                subtitleBottom = std::min(subtitleBottom, control->frame().top() - 4);
            }
        }
    }
    // A cue of several lines that would reach up into the fullscreen button (it stays when the controls fade)
    // stands above the button instead.
    if (!fullscreenButton_->isHidden()) {
        const QRectF button = fullscreenButton_->frame();
        // With the controls faded in a view 200 high, the cue's bottom is 180 and the button spans
        // 106 to 140. A cue 30 high starts at 150 and stays; one 50 high would start at 130,
        // inside the button, so its bottom moves up to 102.
        if (subtitleBottom > button.top() && subtitleBottom - subtitleViewHeight_ < button.bottom()) {
            subtitleBottom = button.top() - 4;
        }
    }
    // A cue taller than the space above its bottom line is cut to that space, so the overlay does
    // not reach over the view's top edge.
    const qreal subtitleHeight = std::min(subtitleViewHeight_, std::max<qreal>(0, subtitleBottom));
    subtitleView_->setFrame(QRectF(16, subtitleBottom - subtitleHeight, std::max<qreal>(0, w - 32), subtitleHeight));
    // The cap is kept for the fullscreen player's use of the same overlay.
    subtitleView_->maxBottomOffset = h > 0 ? std::optional<qreal>(std::max<qreal>(0, h - 20 - 30)) : std::nullopt;
    // Runs after the overlay has its frame, because the label is measured against the overlay's
    // width.
    subtitleView_->applyStyle();
}

void VideoPlayerView::placeLoadingIndicators() {
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    // While the source loads the spinner stands in the play button's place (the button hides meanwhile); with
    // the speed reading as well, the two stand one over the other, centred above the fullscreen button.
    const QSizeF spinner = loadingIndicator_->sizeHint();
    qreal spinnerTop = (h - spinner.height()) / 2;
    qreal speedTop = (h - 35) / 2;
    // Only when both show are they stacked. In a view 200 high with the button at 106, a spinner
    // 37 high makes a group of 37 + 8 + 35 = 80: the spinner starts at (106 - 80) / 2 = 13 and the
    // speed at 58. Too little room starts the group at 0. One shown alone keeps the centre of the
    // view.
    if (!loadingIndicator_->isHidden() && !downloadSpeedIndicator_->isHidden()) {
        const qreal group = spinner.height() + 8 + 35;
        const qreal room = std::min(h, fullscreenButton_->frame().top());
        spinnerTop = std::max<qreal>(0, (room - group) / 2);
        speedTop = spinnerTop + spinner.height() + 8;
    }
    loadingIndicator_->setFrame(QRectF((w - spinner.width()) / 2, spinnerTop, spinner.width(), spinner.height()));
    downloadSpeedIndicator_->setFrame(QRectF((w - 100) / 2, speedTop, 100, 35));
}

// MARK: loading a source

bool VideoPlayerView::playVideo(const QString& urlString, bool isOffline, double startTime) {
    // Validate first: a refused source changes nothing and the current one keeps playing.
    QUrl url;
    const QString trimmed = urlString.trimmed();
    const bool isHTTP = trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"));
    if (isHTTP) {
        url = QUrl(trimmed, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) {
            Log::line(QStringLiteral("❌ 无效的HTTP URL: ") + urlString);
            return false;
        }
    } else {
        Log::line(QStringLiteral("❌ 无效的视频URL（无scheme）: ") + urlString);
        return false;
    }
    std::optional<QString> taskId;
    if (isOffline) {
        // A downloaded copy is only ever played through the loopback server's own playlist route.
        const auto base = LocalHTTPServer::shared().baseURL();
        const QUrl baseUrl = base ? QUrl(*base) : QUrl();
        const QString path = url.path();
        // Under the server's own path (its token), which the base carries.
        const QString prefix = baseUrl.path() + playlistMarker;
        // The task id is whatever follows the prefix: with a base path of /t, the path /t/m3u8/X
        // gives X. A path that lies elsewhere leaves the candidate empty.
        const QString candidate = path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
        // Scheme, host and port have to equal those of the running server, and a query or a
        // fragment refuses the address, so that nothing but the task id can follow the marker.
        if (!base || url.scheme() != QLatin1String("http") || url.host() != baseUrl.host() ||
            url.port() != baseUrl.port() || !DownloadTaskId::isValid(candidate) || url.hasQuery() ||
            url.hasFragment()) {
            Log::line(QStringLiteral("❌ 离线播放地址不是本地服务的地址: ") + urlString);
            return false;
        }
        taskId = candidate;
    }
    Log::line(QStringLiteral("🌐 使用HTTP URL: ") + urlString);

    // The last refusal lies above this line; from here on the view's state changes and the call
    // returns true. A check added later belongs before it, or a refused source would disturb the
    // one that is playing.
    currentIsOffline_ = isOffline;
    currentPlayURLString_ = urlString;
    if (taskId) {
        if (const auto parts = DownloadTaskId::split(*taskId)) {
            currentResolution_ = ResolutionUtil::resolutionCode(parts->resolution);
        }
    }
    // While recovery replays a source the counts stand. Cleared here, they would start from zero
    // with each replay, and a source that fails on every load would be tried again without end.
    if (!isRecoveryReplay_) {
        offlineRecoveryAttempts_ = 0;
        onlineRecoveryAttempts_ = 0;
    }
    cancelStallWatchdog();

    // Read before pause() clears it: the fullscreen player is told whether playback was running,
    // so that it can go on with the new source.
    const bool wasPlaying = isPlaying_;
    pause();
    // Saved while player_ is still the old source; after the replacement the time and duration
    // would be those of the new one.
    progressManager_.saveProgress();
    hasShownAutoPlayNextHint_ = false;
    removePlayerObservers();
    stopSpeedMonitor();

    // The old player is held until the fullscreen controller and the surface have been given the
    // new one, and is then paused and deleted later, so none of them is left with a player that is
    // already gone.
    MediaPlayer* old = player_;
    player_ = MediaPlayerFactory::make(url, this);
    if (isOffline && taskId) {
        const QString id = *taskId;
        player_->setTransferredBytesSource([id] { return LocalHTTPServer::shared().bytesSent(id); });
    }
    // Both return to -1, so that the new source's first tick draws its time and can save, even in
    // the same second as the old source's last tick.
    lastTimeUISecond_ = -1;
    lastProgressSaveSecond_ = -1;
    if (!isRecoveryReplay_) {
        // Another episode: nothing of the one before (its time, its cue) may stay on screen, least of all behind
        // the alert of a load that fails.
        timeline_->reset();
        subtitleManager_->forgetPlaybackTime();
        if (currentFullscreenViewController_) {
            currentFullscreenViewController_->resetProgressDisplay();
        }
    }

    if (currentFullscreenViewController_) {
        currentFullscreenViewController_->setCurrentResolution(currentResolution_);
        currentFullscreenViewController_->replacePlayer(player_, wasPlaying);
    }
    playerLayer_->setPlayer(player_);
    playerLayer_->setVideoGravity(videoGravity_);
    // In fullscreen the picture is shown elsewhere, so the surface on the page stays hidden.
    // layerSuppressed_ remembers that it was hidden for this reason and keeps the step from being
    // repeated.
    if (isFullscreen_ && !layerSuppressed_) {
        playerLayer_->hide();
        layerSuppressed_ = true;
    }
    if (old) {
        // Picture in picture that still shows the old player has to end before that player does. A
        // controller on another player is left alone here.
        if (pipController_ && pipController_->player() == old) {
            pipController_->setDelegate(nullptr);
            pipController_->stopPictureInPicture();
            pipController_->deleteLater();
            pipController_ = nullptr;
        }
        old->pause();
        old->deleteLater();
    }
    addPlayerObservers();
    MainQueue::async(this, [this] { setupPictureInPicture(); });

    pendingStartTime_.reset();
    if (startTime > 0 && std::isfinite(startTime)) {
        // Remembered until the seek has finished. If loading fails before that, resumePosition()
        // answers this time and not the player's own, and a retry does not fall back to the
        // beginning.
        pendingStartTime_ = startTime;
        QPointer<VideoPlayerView> self(this);
        QPointer<MediaPlayer> seeking(player_);
        player_->seek(startTime, [self, seeking](bool) {
            // A seek may finish after another source has been loaded. It clears the start time
            // only for its own player, as the time stored by then would belong to the newer one.
            if (self && seeking && self->player_ == seeking) {
                self->pendingStartTime_.reset();
            }
            MainQueue::async(self, [self] {
                if (self) {
                    self->play();
                }
            });
        });
    } else {
        play();
    }
    return true;
}

void VideoPlayerView::play() {
    Log::line(QStringLiteral("play"));
    // Without a source (the page never loaded one) there is nothing to play: the button keeps saying "play".
    if (!player_) {
        updatePlayingState();
        return;
    }
    player_->play();
    // The chosen speed is applied at every start, so it outlives a pause and a change of source.
    player_->setRate(normalPlaybackRate);
    // Set at once for the controls' sake; the player's rate signal is handled later, in
    // updatePlayingState(), which then confirms or corrects it.
    isPlaying_ = true;
    setPlayButtonSelected(true);
    scheduleControlsAutoHide();
}

// Works without a player too, so the button and the controls can be reset at any time. The pending
// hide is cancelled before the controls are shown without one: a paused picture keeps its
// controls.
void VideoPlayerView::pause() {
    if (player_) {
        player_->pause();
    }
    isPlaying_ = false;
    setPlayButtonSelected(false);
    controls_->cancelAutoHide();
    showControls(false);
    if (isFullscreen_ && currentFullscreenViewController_) {
        currentFullscreenViewController_->pauseVideo();
    }
}

// Gives the player up for good until the next playVideo(). Progress is saved before player_
// becomes null, because playbackCurrentTime() and playbackDuration() answer 0 without a player.
void VideoPlayerView::releasePlayerItem() {
    pause();
    if (!player_) {
        return;
    }
    progressManager_.saveProgress();
    cancelStallWatchdog();
    removePlayerObservers();
    stopSpeedMonitor();
    MediaPlayer* old = player_;
    player_ = nullptr;
    pendingStartTime_.reset();
    if (pipController_ && pipController_->player() == old) {
        pipController_->setDelegate(nullptr);
        pipController_->stopPictureInPicture();
        pipController_->deleteLater();
        pipController_ = nullptr;
    }
    playerLayer_->setPlayer(nullptr);
    old->pause();
    old->deleteLater();
    // Without an address attemptOfflineRecovery() refuses, so a late failure cannot bring the
    // released source back.
    currentPlayURLString_.reset();
    updatePlayingState();
}

void VideoPlayerView::addPlayerObservers() {
    if (!player_) {
        updatePlayingState();
        return;
    }
    // The connections are collected so that removePlayerObservers() can cut exactly these. The
    // changes of rate and of time control are queued: their handlers run after the player's own
    // call has returned and read its state at that moment, not the state it had when the signal
    // was sent.
    MediaPlayer* p = player_;
    playerConnections_ << connect(p, &MediaPlayer::statusChanged, this, &VideoPlayerView::handleItemStatusChange);
    playerConnections_ << connect(p, &MediaPlayer::timeControlStatusChanged, this,
                                  &VideoPlayerView::handleTimeControlStatusChange, Qt::QueuedConnection);
    playerConnections_ << connect(p, &MediaPlayer::rateChanged, this, &VideoPlayerView::updatePlayingState,
                                  Qt::QueuedConnection);
    playerConnections_ << connect(p, &MediaPlayer::newAccessLogEntry, this, &VideoPlayerView::updateDownloadSpeed);
    playerConnections_ << connect(p, &MediaPlayer::periodicTime, this, &VideoPlayerView::handleTimeTick);
    playerConnections_ << connect(p, &MediaPlayer::didPlayToEndTime, this, &VideoPlayerView::playerDidFinishPlaying);
    playerConnections_ << connect(p, &MediaPlayer::playbackStalled, this, &VideoPlayerView::handlePlaybackStalled);
    playerConnections_ << connect(p, &MediaPlayer::failedToPlayToEndTime, this,
                                  &VideoPlayerView::handleFailedToPlayToEnd);
    updatePlayingState();
}

// An old player is deleted later and not at once, so until then it could still signal; cutting the
// connections first keeps its ticks and failures away from the source that follows.
void VideoPlayerView::removePlayerObservers() {
    for (const auto& connection : std::as_const(playerConnections_)) {
        disconnect(connection);
    }
    playerConnections_.clear();
}

void VideoPlayerView::handleTimeTick(double seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    // Clamped before the cast, since converting a double beyond the range of the integer is
    // undefined. The fraction is dropped: 12.9 belongs to second 12.
    const auto whole = static_cast<qint64>(std::trunc(std::clamp(seconds, -1.0e12, 1.0e12)));
    // A source that failed shows no cue: the track loaded may well be the episode's before.
    const bool failed = player_ && player_->status() == MediaPlayer::ItemStatus::failed;
    if (!isFullscreen_ && !failed) {
        subtitleManager_->updateCurrentTime(seconds);
        // Ticks may come several times a second, but the shown time changes once: the ticks at
        // 12.3 and 12.6 after one at 12.1 redraw nothing. With the controls hidden, neither label
        // nor slider is touched.
        if ((controls_->isVisible() || timeline_->isDragging()) && whole != lastTimeUISecond_) {
            lastTimeUISecond_ = whole;
            updateProgressUI();
        } else if (!controls_->isVisible() && !timeline_->isDragging()) {
            // The coming episode is announced whether or not the controls are up.
            announceNextEpisodeIfDue(seconds);
        }
    }
    // Saves once in each tenth second: the tick at 20.1 saves, the one at 20.6 does not, the next
    // save falls at 30. Second 0 counts too.
    if (whole % progressSaveEverySeconds == 0 && whole != lastProgressSaveSecond_) {
        lastProgressSaveSecond_ = whole;
        // Read and written here, on the GUI thread: a save cannot interleave with another history change.
        progressManager_.saveProgress();
    }
    if (!hasMarkedForRating_ && player_) {
        const double duration = player_->duration();
        // A duration that is unknown or 0 is skipped, which also avoids the division by zero. The
        // flag falls into place at the first crossing, so later ticks do not mark again.
        if (std::isfinite(duration) && duration > 0 && seconds / duration >= ratingThreshold) {
            hasMarkedForRating_ = true;
            AppRatingService::markShouldShowRatingPrompt();
            Log::line(QStringLiteral("视频播放超过90%，已标记需要显示评分提示"));
        }
    }
}

// MARK: controls

void VideoPlayerView::setPlayButtonSelected(bool selected) {
    playPauseButton_->setSelected(selected);
    playPauseButton_->setImage(Image::systemNamed(selected ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                                                  25, Font::Weight::medium));
}

void VideoPlayerView::updateProgressUI() {
    // When the timeline gives no time back, neither the hint nor the playing state is touched.
    if (const auto current = timeline_->refresh()) {
        announceNextEpisodeIfDue(*current);
        updatePlayingState();
    }
}

void VideoPlayerView::announceNextEpisodeIfDue(double current) {
    // The hint is for a viewer watching: a player off screen keeps it for when it shows again. Its page's pause as
    // its window closes refreshes the progress too, and a toast made then would be a child of a window half torn
    // down (a window's own hide comes before its children's, so they still read as visible then).
    if (!isVisible() || !window()->isVisible()) {
        return;
    }
    const double duration = player_ ? player_->duration() : 0;
    if (!std::isfinite(duration) || duration <= 0) {
        return;
    }
    const double left = duration - current;
    // In an episode of 600 seconds the hint is due from 595 until just before 600. The flag is set
    // by showAutoPlayNextHint() only when there is a next episode to announce.
    if (left > 0 && left <= nextHintWindow && !hasShownAutoPlayNextHint_) {
        showAutoPlayNextHint();
    }
}

// Takes the truth from the player's rate, whoever changed it: this view, the fullscreen player or
// picture in picture. The button's image is rebuilt only on a change, and the visibility rules get
// both the old and the new state, so that they can tell a start from a stop.
void VideoPlayerView::updatePlayingState() {
    if (!player_) {
        isPlaying_ = false;
        setPlayButtonSelected(false);
        return;
    }
    const bool playing = player_->rate() > 0;
    const bool was = isPlaying_;
    isPlaying_ = playing;
    if (playPauseButton_->isSelected() != playing) {
        setPlayButtonSelected(playing);
    }
    controls_->playbackChanged(was, playing);
}

void VideoPlayerView::showControls(bool autoHide) {
    controls_->show(autoHide);
}

void VideoPlayerView::scheduleControlsAutoHide() {
    controls_->scheduleAutoHide();
}

void VideoPlayerView::playPauseTapped() {
    Log::line(QStringLiteral("playPauseTapped2"));
    if (isPlaying_) {
        pause();
    } else {
        play();
    }
}

void VideoPlayerView::progressSliderTouchDown() {
    timeline_->touchDown();
}

void VideoPlayerView::progressSliderChanged() {
    timeline_->valueChanged();
}

void VideoPlayerView::progressSliderTouchUp() {
    timeline_->touchUp();
}

// Watches and does not consume: the event goes on to the base class, so slider and indicators
// behave as usual. ShowToParent and HideToParent follow a widget's own hidden flag, so the swap
// with the play button also happens while the whole player is off screen.
bool VideoPlayerView::eventFilter(QObject* watched, QEvent* event) {
    const bool shownOrHidden = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    if (watched == loadingIndicator_ && shownOrHidden) {
        // Nothing can be played or paused before the item is ready: the spinner takes the button's place.
        playPauseButton_->setHidden(event->type() == QEvent::ShowToParent);
    }
    if ((watched == loadingIndicator_ || watched == downloadSpeedIndicator_) && shownOrHidden) {
        placeLoadingIndicators();
    }
    if (watched == progressSlider_) {
        if (event->type() == QEvent::MouseButtonPress) {
            progressSliderTouchDown();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The slider takes the release first, so a tap on the track still counts as the target.
            QMetaObject::invokeMethod(this, &VideoPlayerView::progressSliderTouchUp, Qt::QueuedConnection);
        }
    }
    return View::eventFilter(watched, event);
}

void VideoPlayerView::lockTapped() {
    // Flipped before the controls are told, because they ask for the lock through their host while
    // they hide or show. Unlocking brings them back with the usual timed hide.
    isLocked_ = !isLocked_;
    lockButton_->setSelected(isLocked_);
    lockButton_->setImage(Image::systemNamed(isLocked_ ? QStringLiteral("lock") : QStringLiteral("lock.open"), 18));
    if (isLocked_) {
        controls_->hide();
    } else {
        showControls(true);
    }
}

// A tap while locked does nothing, leaving the lock button as the way out. Otherwise it toggles
// the controls and takes the keyboard focus, which the keys below depend on.
void VideoPlayerView::viewTapped() {
    if (isLocked_) {
        return;
    }
    controls_->toggle();
    setFocus(Qt::MouseFocusReason);
}

// While locked, space, K and the arrows do nothing, yet they are still taken and not passed on; F
// acts in either state. Keys not listed go to the base class.
void VideoPlayerView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_K:
        if (!isLocked_) {
            playPauseTapped();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!isLocked_ && player_) {
            const double step = event->key() == Qt::Key_Right ? keyboardSeekSeconds : -keyboardSeekSeconds;
            const double duration = player_->duration();
            double target = player_->currentTime() + step;
            // The target is kept within the video: from 595 of 600 the right key seeks to 600, and
            // from 5 the left key seeks to 0. While the duration is unknown there is no upper
            // limit.
            if (std::isfinite(duration)) {
                target = std::min(target, duration);
            }
            player_->seek(std::max(0.0, std::isfinite(target) ? target : 0.0));
            showControls(true);
        }
        return;
    case Qt::Key_F:
        fullscreenTapped();
        return;
    default:
        View::keyPressEvent(event);
    }
}

// The nearest controller above this view wins; null means the view stands outside any page, and
// the caller has to cope with that.
ViewController* VideoPlayerView::hostViewController() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* controller = qobject_cast<ViewController*>(w)) {
            return controller;
        }
    }
    return nullptr;
}

void VideoPlayerView::showPlaybackFailedAlert(const QString& message) {
    ViewController* presenter = nullptr;
    // The alert belongs on what the viewer sees: in fullscreen a page's alert would open behind
    // the player.
    if (isFullscreen_ && currentFullscreenViewController_) {
        presenter = currentFullscreenViewController_;
    } else {
        presenter = hostViewController();
    }
    if (!presenter) {
        Log::line(QStringLiteral("❌ 无法找到视图控制器，无法显示播放失败提示"));
        return;
    }
    auto* alert =
        new AlertController(Localization::text("videoDetailPlaybackFailed"), message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::cancel, {}});
    // Retry is offered only where it can do something: for an online source whose page has set a
    // recovery handler.
    if (!currentIsOffline_ && onOnlineRecoveryNeeded_) {
        QPointer<VideoPlayerView> self(this);
        alert->addAction({Localization::text("commonRetry"), AlertController::Action::Style::normal, [self] {
                              if (self) {
                                  // The automatic attempts may be used up by the time the alert
                                  // shows, and attemptOnlineRecovery() would then refuse. A retry
                                  // the viewer asks for starts a new count.
                                  self->onlineRecoveryAttempts_ = 0;
                                  self->attemptOnlineRecovery(QStringLiteral("user retry"));
                              }
                          }});
    }
    presenter->present(alert, true);
}

// MARK: end of an episode

void VideoPlayerView::playerDidFinishPlaying() {
    // Completion is saved before the rewind below puts the position back to 0.
    progressManager_.saveCompletedProgress();
    if (currentFullscreenViewController_) {
        // Full screen, the fullscreen player moves on to the next episode itself (and keeps playing through it).
        hasShownAutoPlayNextHint_ = false;
        return;
    }
    if (player_) {
        player_->seek(0);
    }
    // Paused before the callback, as the handler may load the next episode: a pause after it would
    // stop that one. Rewound and paused, the view otherwise plays from the beginning when started
    // again.
    pause();
    if (onPlaybackFinished) {
        onPlaybackFinished();
    }
    hasShownAutoPlayNextHint_ = false;
}

void VideoPlayerView::showAutoPlayNextHint() {
    // The last episode has nothing to follow it: with 12 episodes, index 10 still announces one
    // and index 11 does not. A negative index announces nothing either, and in both cases the flag
    // stays clear.
    if (selectedEpisodeIndex < 0 || selectedEpisodeIndex >= static_cast<int>(episodes.size()) - 1) {
        return;
    }
    hasShownAutoPlayNextHint_ = true;
    showToast(Localization::text("autoPlayNextTitle"));
}

void VideoPlayerView::showToast(const QString& text) {
    PageToast::show(this, text);
}

// MARK: failure detection and recovery

double VideoPlayerView::resumePosition() const {
    if (!player_) {
        return 0;
    }
    // Until the first seek has landed, the player's own time says nothing of the viewer's place: a
    // source meant to start at 300 that fails while loading resumes at 300, not at 0.
    if (pendingStartTime_) {
        return *pendingStartTime_;
    }
    const double time = player_->currentTime();
    return std::isfinite(time) ? time : 0;
}

// True means that an attempt has begun, not that it worked: callers then stay silent, and a
// failure of the attempt is reported from inside it. False means the source is online, the limit
// is reached or no task id can be found, and the caller deals with the failure.
bool VideoPlayerView::attemptOfflineRecovery(const QString& reason) {
    if (!currentIsOffline_ || offlineRecoveryAttempts_ >= recoveryAttemptLimit || !currentPlayURLString_) {
        return false;
    }
    const auto at = currentPlayURLString_->indexOf(playlistMarker);
    if (at < 0) {
        return false;
    }
    const QString taskId = currentPlayURLString_->mid(at + playlistMarker.size());
    const int attempt = ++offlineRecoveryAttempts_;
    const double resume = resumePosition();
    Log::line(QStringLiteral("🔁 [播放] 尝试恢复离线播放（第 %1/%2 次），taskId=%3，续播位置=%4秒，原因: %5")
                  .arg(attempt)
                  .arg(recoveryAttemptLimit)
                  .arg(taskId, oneDecimal(resume), reason));
    // The guarded pointer travels to the other queue but is tested and used only back on the GUI
    // thread, where the view lives and dies.
    QPointer<VideoPlayerView> self(this);
    // The health check blocks for up to a few seconds; it runs off the GUI thread.
    GlobalQueue::async([self, taskId, resume] {
        const auto base = LocalHTTPServer::shared().ensureRunning();
        MainQueue::async([self, base, taskId, resume] {
            if (!self) {
                return;
            }
            if (base) {
                // Built from the base the server gives now, since a restarted server may answer at
                // another address than the one that failed.
                const QString source = *base + playlistMarker + taskId;
                Log::line(QStringLiteral("🔁 [播放] 用新播放源恢复离线播放: ") + source);
                // Raised just around the call, which reads it before returning: playVideo() then
                // keeps the attempt counts and leaves the time and the cue on screen, as it is the
                // same episode.
                self->isRecoveryReplay_ = true;
                self->playVideo(source, true, resume);
                self->isRecoveryReplay_ = false;
            } else {
                Log::line(QStringLiteral("❌ [播放] 离线播放恢复失败：本地 HTTP 服务不可用"));
                if (self->onPlaybackStatusChanged_) {
                    self->onPlaybackStatusChanged_(
                        self->currentIsOffline_, false,
                        QStringLiteral("Offline recovery failed: local HTTP server unavailable"), Error());
                }
                self->showPlaybackFailedAlert(Localization::text("videoDetailPlaybackFailed"));
            }
        });
    });
    return true;
}

// The counterpart for online sources, with the same meaning of true and false. This view cannot
// renew an address itself; it hands the resume position to the page's handler, which is expected
// to start playback again.
bool VideoPlayerView::attemptOnlineRecovery(const QString& reason) {
    if (currentIsOffline_ || onlineRecoveryAttempts_ >= recoveryAttemptLimit || !onOnlineRecoveryNeeded_) {
        return false;
    }
    // Tested before the attempt is counted, so that a lost connection does not use up the
    // attempts.
    if (!NetworkInfoService::shared().isConnected()) {
        Log::line(QStringLiteral("❌ [播放] 在线恢复跳过：网络不可用"));
        return false;
    }
    const int attempt = ++onlineRecoveryAttempts_;
    const double resume = resumePosition();
    cancelStallWatchdog();
    Log::line(QStringLiteral("🔁 [播放] 尝试恢复在线播放（第 %1/%2 次），续播位置=%3秒，原因: %4")
                  .arg(attempt)
                  .arg(recoveryAttemptLimit)
                  .arg(oneDecimal(resume), reason));
    // The handler may replace the player (and even this view's state); take a copy so it outlives the call.
    auto handler = onOnlineRecoveryNeeded_;
    handler(resume);
    return true;
}

void VideoPlayerView::unrepairedFailure(const QString& message, const Error& error) {
    // Nothing plays any more: the button says "play", the controls stay up, and no cue is left over the picture.
    pause();
    subtitleManager_->forgetPlaybackTime();
    if (onPlaybackStatusChanged_) {
        onPlaybackStatusChanged_(currentIsOffline_, false, message, error);
    }
    // The viewer reads the app's words; the pipeline's own text (with its source paths) went to the log.
    const QString text = PlaybackErrorClassifier::userMessage(error);
    // Posted, so that the alert opens after the player's signal now being handled has returned.
    // The text is worked out beforehand and carried along by value.
    MainQueue::async(this, [this, text] { showPlaybackFailedAlert(text); });
}

// A source that is not ready yet keeps the spinner turning; ready or failed ends it. Success is
// reported from here, while a failure is reported only if no recovery begins.
void VideoPlayerView::handleItemStatusChange() {
    if (!player_) {
        return;
    }
    switch (player_->status()) {
    case MediaPlayer::ItemStatus::unknown:
        loadingIndicator_->startAnimating();
        break;
    case MediaPlayer::ItemStatus::readyToPlay:
        loadingIndicator_->stopAnimating();
        if (onPlaybackStatusChanged_) {
            onPlaybackStatusChanged_(currentIsOffline_, true, std::nullopt, Error());
        }
        break;
    case MediaPlayer::ItemStatus::failed:
        handleItemFailure();
        break;
    }
}

void VideoPlayerView::handleItemFailure() {
    loadingIndicator_->stopAnimating();
    const auto mediaError = player_ ? player_->error() : std::nullopt;
    const QString message = mediaError ? mediaError->localizedDescription() : QStringLiteral("Unknown error");
    const Error error = mediaError ? Error::from(*mediaError) : Error();
    Log::line(QStringLiteral("播放失败: ") + message);
    if (currentIsOffline_) {
        const auto base = LocalHTTPServer::shared().baseURL();
        const QString port = base ? QString::number(QUrl(*base).port()) : QStringLiteral("0");
        Log::line(QStringLiteral(
                      "⚠️ [离线播放失败] isOffline=true, 错误: %1, 本地HTTP服务 isRunning=%2, port=%3")
                      .arg(message, base ? QStringLiteral("true") : QStringLiteral("false"), port));
    }
    const QString reason = QStringLiteral("playerItem failed: ") + message;
    // One kind of recovery refuses online sources and the other refuses downloaded ones, so at
    // most one of the two begins. Only when both refuse does the viewer hear of the failure.
    if (attemptOfflineRecovery(reason) || attemptOnlineRecovery(reason)) {
        return;
    }
    unrepairedFailure(message, error);
}

// Covers a source that breaks off after it has started. An error without a description is replaced
// by a general text and an empty Error, so that the log and the callback still have something to
// say.
void VideoPlayerView::handleFailedToPlayToEnd(const MediaError& mediaError) {
    const QString message =
        mediaError.description.isEmpty() ? QStringLiteral("Failed to play to end") : mediaError.localizedDescription();
    const Error error = mediaError.description.isEmpty() ? Error() : Error::from(mediaError);
    Log::line(QStringLiteral("⚠️ [播放] 中途播放失败: ") + message);
    if (attemptOfflineRecovery(message) || attemptOnlineRecovery(message)) {
        return;
    }
    unrepairedFailure(message, error);
}

void VideoPlayerView::handlePlaybackStalled() {
    Log::line(QStringLiteral("⚠️ [播放] 收到 AVPlayerItemPlaybackStalled"));
    // Acts for a downloaded source only, since the call refuses the others; an online stall is
    // left to the watchdog. The answer is not needed: a stall may pass by itself and is no failure
    // yet.
    attemptOfflineRecovery(QStringLiteral("playback stalled"));
}

void VideoPlayerView::cancelStallWatchdog() {
    if (onlineStallWatchdogTimer_) {
        onlineStallWatchdogTimer_->invalidate();
        onlineStallWatchdogTimer_.reset();
    }
}

void VideoPlayerView::handleTimeControlStatusChange() {
    if (!player_) {
        updatePlayingState();
        return;
    }
    switch (player_->timeControlStatus()) {
    case MediaPlayer::TimeControlStatus::paused:
        stallMonitor_->hide();
        cancelStallWatchdog();
        // A source still loading is paused as well, and there the spinner has to stay until the
        // status says ready or failed.
        if (player_->status() != MediaPlayer::ItemStatus::unknown) {
            loadingIndicator_->stopAnimating();
        }
        break;
    case MediaPlayer::TimeControlStatus::playing:
        stallMonitor_->hide();
        cancelStallWatchdog();
        // Playing proves that the source works, so a later failure gets its full number of
        // attempts again.
        offlineRecoveryAttempts_ = 0;
        onlineRecoveryAttempts_ = 0;
        loadingIndicator_->stopAnimating();
        break;
    case MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate:
        // The large spinner stands over the frozen picture for the whole wait, the speed reading beneath it.
        loadingIndicator_->startAnimating();
        stallMonitor_->show();
        startOnlineStallWatchdog();
        break;
    }
    updatePlayingState();
}

void VideoPlayerView::startOnlineStallWatchdog() {
    // Armed for a downloaded source too: a starved loopback server leaves the player waiting just the same.
    if (isStallWatchdogArmed()) {
        return;
    }
    onlineStallWatchdogTimer_ = PlaybackClock::shared().schedule(stallWatchdogSeconds * 1000, false, this, [this] {
        // Dropped before anything else, so that the recovery started below finds no timer armed
        // and a new wait can start its own. The state is then read again, as the player may have
        // got going or been released in the meantime.
        onlineStallWatchdogTimer_.reset();
        if (!player_ || player_->timeControlStatus() != MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate) {
            return;
        }
        if (currentIsOffline_) {
            Log::line(QStringLiteral("⏱️ [播放] 离线缓冲卡死超过 %1 秒，尝试恢复本地播放")
                          .arg(stallWatchdogSeconds));
            attemptOfflineRecovery(QStringLiteral("stall watchdog timeout"));
            return;
        }
        Log::line(QStringLiteral("⏱️ [播放] 在线缓冲卡死超过 %1 秒，尝试刷新 URL")
                      .arg(stallWatchdogSeconds));
        attemptOnlineRecovery(QStringLiteral("stall watchdog timeout"));
    });
}

void VideoPlayerView::stopSpeedMonitor() {
    stallMonitor_->stop();
}

void VideoPlayerView::updateDownloadSpeed() {
    stallMonitor_->sample();
}

// MARK: progress answers

double VideoPlayerView::playbackProgress() const {
    if (!player_) {
        return 0;
    }
    const double duration = player_->duration();
    const double time = player_->currentTime();
    // A live or unread source has no usable duration; it answers 0 and spares callers a division
    // by zero or a NaN. Otherwise 300 of 1200 seconds gives 0.25.
    if (!std::isfinite(duration) || duration <= 0 || !std::isfinite(time)) {
        return 0;
    }
    return time / duration;
}

double VideoPlayerView::playbackCurrentTime() const {
    if (!player_) {
        return 0;
    }
    const double time = player_->currentTime();
    return std::isfinite(time) ? time : 0;
}

double VideoPlayerView::playbackDuration() const {
    if (!player_) {
        return 0;
    }
    const double duration = player_->duration();
    // An unknown, endless or negative duration answers 0, so callers can take 0 to mean that there
    // is none.
    return std::isfinite(duration) && duration > 0 ? duration : 0;
}

} // namespace corvale
