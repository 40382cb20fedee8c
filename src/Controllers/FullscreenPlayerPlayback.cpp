// What the fullscreen player's controls do: play and pause, the slider and the seek buttons, showing and hiding the
// controls, the lock, the end of an episode and the next one, picture in picture, and the stall speed indicator.
#include "Controllers/FullscreenPlayerViewController.h"

#include "Services/SubtitleManager.h"
#include "Views/Base/PageToast.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/PlayerFunctions.h"
#include "Views/PlayerStallMonitor.h"
#include "Views/PlayerTimeline.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/media/AudioSession.h"
#include "platform/media/PlaybackClock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SystemColor.h"

#include <QThread>

#include <cmath>

namespace corvale {

namespace {

constexpr int fullscreenControlsFadeMs = 300;
constexpr int fullscreenAutoHideMs = 3000;
constexpr int fullscreenLockFadeDelayMs = 3000;
constexpr double fullscreenSeekStepSeconds = 10;
constexpr double fullscreenAutoPlayNextWindow = 5;
constexpr double fullscreenEndTolerance = 1;

} // namespace

std::optional<double> FullscreenPlayerViewController::usableDuration() const {
    return PlayerTimeline::usableDuration(player_);
}

bool FullscreenPlayerViewController::hasNextEpisode() const {
    return currentEpisodeIndex_ >= 0 && currentEpisodeIndex_ < episodes_.size() - 1;
}

bool FullscreenPlayerViewController::isHideControlsTimerPending() const {
    return controls_->isAutoHidePending();
}

// MARK: progress

void FullscreenPlayerViewController::updateProgressUI() {
    if (const auto current = timeline_->refresh()) {
        announceNextEpisodeIfDue(*current);
        syncPlayPauseButton();
    }
}

void FullscreenPlayerViewController::announceNextEpisodeIfDue(double current) {
    // Only to a viewer watching: not from a player off screen, nor from the pause that comes as the window closes
    // (whose own hide comes before its children's).
    if (!isVisible() || !window()->isVisible()) {
        return;
    }
    const auto duration = usableDuration();
    if (!duration) {
        return;
    }
    const double remaining = *duration - current;
    if (remaining <= fullscreenAutoPlayNextWindow && remaining > 0 && !hasShownAutoPlayNextHint_) {
        showAutoPlayNextHint();
    }
}

void FullscreenPlayerViewController::syncPlayPauseButton() {
    const bool wasSelected = playPauseButton_->isSelected();
    // The end is reported before the player's rate drops: an ended episode is stopped whatever the rate says.
    const bool playing = player_ && player_->rate() > 0 && !hasPlayedToEnd_;
    if (playing) {
        wantsPlayback_ = true;
    }
    setPlayButtonSelected(playing);
    // A stop brings the controls up; playback started from outside (a new episode handed over, the show page
    // resuming after a sheet) sends controls held up while it was stopped away again by themselves.
    controls_->playbackChanged(wasSelected, playing);
}

// MARK: showing and hiding

void FullscreenPlayerViewController::showControls(bool autoHide) {
    controls_->show(autoHide);
}

void FullscreenPlayerViewController::hideControls() {
    controls_->hide();
}

void FullscreenPlayerViewController::fadeControlsIn() {
    const qreal barAlpha = bottomEpisodeBar_->isHidden() ? 0.0 : 1.0;
    Animator::animate(fullscreenControlsFadeMs, {{topControlsContainer_, "alpha", 1.0},
                                                 {controlsContainer_, "alpha", 1.0},
                                                 {playPauseButton_, "alpha", 1.0},
                                                 {backward10Button_, "alpha", 1.0},
                                                 {forward10Button_, "alpha", 1.0},
                                                 {lockButton_, "alpha", 1.0},
                                                 {bottomEpisodeBar_, "alpha", barAlpha}});
    lockButton_->show();
    lockButton_->raise();
    layoutControls();
}

void FullscreenPlayerViewController::fadeControlsOut() {
    std::vector<Animator::Change> changes{{topControlsContainer_, "alpha", 0.0}, {controlsContainer_, "alpha", 0.0},
                                          {bottomEpisodeBar_, "alpha", 0.0},     {playPauseButton_, "alpha", 0.0},
                                          {backward10Button_, "alpha", 0.0},     {forward10Button_, "alpha", 0.0}};
    // The lock button stays while locked: it is the way back.
    if (!isLocked_) {
        changes.push_back({lockButton_, "alpha", 0.0});
    }
    Animator::animate(fullscreenControlsFadeMs, std::move(changes));
    layoutControls();
    if (!isLocked_) {
        lockButton_->hide();
    }
    lockButton_->raise();
}

void FullscreenPlayerViewController::resetHideControlsTimer() {
    controls_->scheduleAutoHide();
}

void FullscreenPlayerViewController::resetHideLockButtonTimer() {
    if (hideLockButtonTimer_) {
        hideLockButtonTimer_->invalidate();
    }
    hideLockButtonTimer_ = PlaybackClock::shared().schedule(fullscreenLockFadeDelayMs, false, this, [this] {
        hideLockButtonTimer_.reset();
        if (!isLocked_) {
            return;
        }
        QPointer<Button> lock(lockButton_);
        QPointer<FullscreenPlayerViewController> self(this);
        Animator::animate(fullscreenControlsFadeMs, {{lockButton_, "alpha", 0.0}}, Animator::Curve::easeInOut,
                          [lock, self](bool) {
                              if (lock && self && self->isLocked_) {
                                  lock->hide();
                              }
                          });
    });
}

// MARK: play, pause, seek

void FullscreenPlayerViewController::togglePlayPause() {
    Log::line(QStringLiteral("▶️ [FullscreenPlayer] 播放/暂停: rate=%1").arg(player_ ? player_->rate() : 0.0F));
    if (!player_) {
        return;
    }
    if (player_->rate() > 0) {
        player_->pause();
        wantsPlayback_ = false;
        setPlayButtonSelected(false);
        showControls(false);
    } else {
        playAtCurrentSpeed();
        setPlayButtonSelected(true);
        resetHideControlsTimer();
    }
}

void FullscreenPlayerViewController::pauseVideo() {
    const float before = player_ ? player_->rate() : 0.0F;
    if (delayedPlayWorkItem_) {
        delayedPlayWorkItem_->invalidate();
        delayedPlayWorkItem_.reset();
    }
    if (player_) {
        player_->pause();
    }
    wantsPlayback_ = false;
    setPlayButtonSelected(false);
    showControls(false);
    Log::line(QStringLiteral("⏸️ [FullscreenPlayer] pauseVideo: mainThread=%1, rate %2 -> %3")
                  .arg(MainQueue::isMainThread() ? QStringLiteral("true") : QStringLiteral("false"))
                  .arg(before)
                  .arg(player_ ? player_->rate() : 0.0F));
    QPointer<MediaPlayer> player(player_);
    MainQueue::after(100, this, [player] {
        Log::line(QStringLiteral("⏸️ [FullscreenPlayer] pauseVideo 0.1s 后: rate=%1")
                      .arg(player ? player->rate() : 0.0F));
    });
}

void FullscreenPlayerViewController::progressSliderTouchDown() {
    timeline_->touchDown();
}

void FullscreenPlayerViewController::progressSliderChanged() {
    timeline_->valueChanged();
}

void FullscreenPlayerViewController::commitSliderSeek() {
    timeline_->touchUp();
}

void FullscreenPlayerViewController::seekBackward10() {
    if (!player_) {
        return;
    }
    const double current = player_->currentTime();
    if (!std::isfinite(current)) {
        return;
    }
    const double target = std::max(current - fullscreenSeekStepSeconds, 0.0);
    player_->seek(target);
    updateProgressAfterSeek(target);
    resetHideControlsTimer();
}

void FullscreenPlayerViewController::seekForward10() {
    const auto duration = usableDuration();
    if (!duration) {
        return;
    }
    const double current = player_->currentTime();
    if (!std::isfinite(current)) {
        return;
    }
    const double target = std::min(current + fullscreenSeekStepSeconds, *duration);
    player_->seek(target);
    updateProgressAfterSeek(target);
    resetHideControlsTimer();
}

void FullscreenPlayerViewController::updateProgressAfterSeek(double target) {
    if (!usableDuration()) {
        return;
    }
    timeline_->showPosition(target);
    if (subtitleManager_) {
        subtitleManager_->updateCurrentTime(target);
    }
}

// MARK: lock and tap

void FullscreenPlayerViewController::toggleLock() {
    isLocked_ = !isLocked_;
    lockButton_->setSelected(isLocked_);
    lockButton_->setImage(Image::systemNamed(isLocked_ ? QStringLiteral("lock") : QStringLiteral("lock.open"), 18));
    if (!isLocked_) {
        showControls(true);
        if (hideLockButtonTimer_) {
            hideLockButtonTimer_->invalidate();
            hideLockButtonTimer_.reset();
        }
        return;
    }
    hideControls();
    lockButton_->show();
    Animator::animate(fullscreenControlsFadeMs, {{lockButton_, "alpha", 1.0}});
    lockButton_->raise();
    resetHideLockButtonTimer();
}

void FullscreenPlayerViewController::handleViewTap() {
    setFocus(Qt::MouseFocusReason);
    if (!isLocked_) {
        controls_->toggle();
        return;
    }
    lockButton_->show();
    Animator::animate(fullscreenControlsFadeMs, {{lockButton_, "alpha", 1.0}});
    lockButton_->raise();
    resetHideLockButtonTimer();
}

// MARK: end of an episode

void FullscreenPlayerViewController::handlePlaybackEnded() {
    // The player has stopped by itself at the end, so its rate says nothing; what counts is that the viewer had
    // it playing.
    if (!wantsPlayback_ || !player_) {
        return;
    }
    const double duration = player_->duration();
    const double current = player_->currentTime();
    if (std::isfinite(duration) && duration > 0 && std::isfinite(current) &&
        duration - current > fullscreenEndTolerance) {
        return;
    }
    hasShownAutoPlayNextHint_ = false;
    if (!hasNextEpisode()) {
        // The last episode has ended: playback has stopped, and the controls say so and stay.
        hasPlayedToEnd_ = true;
        wantsPlayback_ = false;
        setPlayButtonSelected(false);
        showControls(false);
        return;
    }
    ++currentEpisodeIndex_;
    updateEpisodeTitle();
    Log::line(QStringLiteral("▶️ [FullscreenPlayer] 播放结束，自动播放下一集: index=%1")
                  .arg(currentEpisodeIndex_));
    if (onEpisodeSelected) {
        onEpisodeSelected(currentEpisodeIndex_);
    }
}

void FullscreenPlayerViewController::playNextEpisode() {
    if (!hasNextEpisode()) {
        return;
    }
    ++currentEpisodeIndex_;
    updateEpisodeTitle();
    if (onEpisodeSelected) {
        onEpisodeSelected(currentEpisodeIndex_);
    }
    updateControlsLayout();
}

void FullscreenPlayerViewController::showAutoPlayNextHint() {
    if (!hasNextEpisode()) {
        return;
    }
    hasShownAutoPlayNextHint_ = true;
    showToast(Localization::text("autoPlayNextTitle"));
}

void FullscreenPlayerViewController::showToast(const QString& message) {
    PageToast::show(this, message);
}

void FullscreenPlayerViewController::handleReturnToForeground() {
    MainQueue::async(this, [this] {
        syncPlayPauseButton();
        if (player_ && player_->rate() == 0) {
            showControls(false);
        }
    });
}

// MARK: picture in picture

void FullscreenPlayerViewController::setupPictureInPicture() {
    if (!PictureInPictureController::isPictureInPictureSupported() || !playerLayer_ || !player_) {
        return;
    }
    if (pipController_) {
        if (pipController_->player() == player_) {
            return;
        }
        pipController_->setDelegate(nullptr);
        pipController_->stopPictureInPicture();
        pipController_->deleteLater();
    }
    pipController_ = new PictureInPictureController(player_, this);
    pipController_->setVideoGravity(currentVideoGravity_.layerGravity());
    pipController_->setDelegate(this);
}

void FullscreenPlayerViewController::startBackgroundPictureInPicture() {
    // Quitting passes through the background too: that is no time to start a picture in picture.
    if (!isBackgroundPlaybackEnabled() || AppLifecycle::shared().isTerminating() ||
        !PictureInPictureController::isPictureInPictureSupported() || !pipController_) {
        return;
    }
    if (pipController_->isPictureInPicturePossible() && !pipController_->isPictureInPictureActive() && player_ &&
        player_->rate() > 0) {
        pipController_->startPictureInPicture();
    }
}

void FullscreenPlayerViewController::togglePictureInPicture() {
    if (!pipController_) {
        showAlert(Localization::text("alertInfo"), Localization::text("pipNotSupported"));
        return;
    }
    if (pipController_->isPictureInPictureActive()) {
        pipController_->stopPictureInPicture();
    } else if (pipController_->isPictureInPicturePossible()) {
        pipController_->startPictureInPicture();
    } else {
        showAlert(Localization::text("alertInfo"), Localization::text("pipNotSupported"));
    }
}

void FullscreenPlayerViewController::showAlert(const QString& title, const QString& message) {
    if (presentedViewController()) {
        return;
    }
    auto* alert = new AlertController(title, message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::normal, {}});
    present(alert, true);
}

void FullscreenPlayerViewController::activatePlaybackAudioSession() {
    auto& session = AudioSession::shared();
    if (!session.setCategory(AudioSession::Category::playback, AudioSession::Mode::moviePlayback,
                             AudioSession::allowBluetooth | AudioSession::allowBluetoothA2DP)) {
        (void)session.setActive(true);
    }
    if (player_ && player_->rate() == 0) {
        playAtCurrentSpeed();
    }
}

void FullscreenPlayerViewController::pictureInPictureControllerWillStart(PictureInPictureController&) {}

void FullscreenPlayerViewController::pictureInPictureControllerDidStart(PictureInPictureController&) {
    activatePlaybackAudioSession();
}

void FullscreenPlayerViewController::pictureInPictureControllerWillStop(PictureInPictureController&) {}

void FullscreenPlayerViewController::pictureInPictureControllerDidStop(PictureInPictureController&) {}

void FullscreenPlayerViewController::pictureInPictureControllerFailedToStart(PictureInPictureController&,
                                                                             const Error& error) {
    Log::line(QStringLiteral("❌ [FullscreenPlayer] 画中画启动失败: ") + error.localizedDescription());
}

void FullscreenPlayerViewController::pictureInPictureControllerRestoreUserInterface(
    PictureInPictureController&, std::function<void(bool restored)> completion) {
    if (QWidget* top = window()) {
        top->showNormal();
        top->raise();
        top->activateWindow();
    }
    if (completion) {
        completion(true);
    }
}

// MARK: stall indicator

void FullscreenPlayerViewController::handleTimeControlStatusChange() {
    if (!player_) {
        return;
    }
    switch (player_->timeControlStatus()) {
    case MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate:
        stallMonitor_->show();
        break;
    case MediaPlayer::TimeControlStatus::paused:
    case MediaPlayer::TimeControlStatus::playing:
        stallMonitor_->hide();
        break;
    }
    syncPlayPauseButton();
}

void FullscreenPlayerViewController::stopSpeedMonitor() {
    stallMonitor_->stop();
}

bool FullscreenPlayerViewController::isSpeedMonitorRunning() const {
    return stallMonitor_->isRunning();
}

void FullscreenPlayerViewController::updateDownloadSpeed() {
    stallMonitor_->sample();
}

} // namespace corvale
