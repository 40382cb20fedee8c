// The fullscreen player's gestures: hold for double speed (swipe up to keep it, down to go back to normal), drag
// sideways to seek, drag up and down on the left for brightness and on the right for the volume.
#include "Controllers/FullscreenPlayerViewController.h"

#include "Views/BrightnessIndicatorView.h"
#include "Views/FastForwardIndicatorView.h"
#include "Views/FullscreenPlayerDelegate.h"
#include "Views/PlayerFunctions.h"
#include "Views/ProgressIndicatorView.h"
#include "Views/VolumeIndicatorView.h"
#include "platform/core/Localization.h"
#include "platform/core/UserDefaults.h"
#include "platform/media/AudioSession.h"
#include "platform/media/PlaybackClock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenBrightness.h"

#include <cmath>

namespace corvale {

namespace {

constexpr qreal fullscreenSpeedSwipeThreshold = 30;
constexpr int fullscreenLockHintDelayMs = 1000;
constexpr int fullscreenLockHintShownMs = 2000;
constexpr int fullscreenSpeedHintAutoHideMs = 1000;
constexpr int fullscreenSpeedHintFadeMs = 300;
constexpr int fullscreenFastIndicatorFadeMs = 200;
constexpr int fullscreenIndicatorFadeMs = 300;
constexpr double fullscreenPanSeekPerPoint = 30.0 / 100.0;
constexpr int fullscreenVolumeDelayMs = 10;

} // namespace

void FullscreenPlayerViewController::handleLongPressGesture(GesturePhase phase, const QPointF& location) {
    if (isLocked_) {
        return;
    }
    switch (phase) {
    case GesturePhase::began:
        longPressStartTime_ = PlaybackClock::shared().now();
        longPressStartLocation_ = location;
        if (currentPlaybackSpeed_ != 1.0F) {
            showSpeedHint(Localization::text("playbackSpeedSwipeDownToRestore"), false);
            return;
        }
        if (player_) {
            player_->setRate(fastPlaybackRate);
        }
        showFastForwardIndicator();
        if (fastForwardLockHintTimer_) {
            fastForwardLockHintTimer_->invalidate();
        }
        fastForwardLockHintTimer_ = PlaybackClock::shared().schedule(fullscreenLockHintDelayMs, false, this,
                                                                     [this] { showFastForwardLockHint(); });
        return;
    case GesturePhase::changed:
        if (currentPlaybackSpeed_ != 1.0F) {
            showSpeedHint(Localization::text("playbackSpeedSwipeDownToRestore"), false);
        }
        return;
    case GesturePhase::ended:
    case GesturePhase::cancelled: {
        if (fastForwardLockHintTimer_) {
            fastForwardLockHintTimer_->invalidate();
            fastForwardLockHintTimer_.reset();
        }
        if (!longPressStartLocation_) {
            longPressStartTime_.reset();
            hideSpeedHint();
            hideFastForwardIndicator();
            gestureHintLabel_->hide();
            return;
        }
        const qreal dy = location.y() - longPressStartLocation_->y();
        if (currentPlaybackSpeed_ == 1.0F) {
            if (dy < -fullscreenSpeedSwipeThreshold) {
                lockFastPlayback();
                hideFastForwardIndicator();
            } else {
                if (player_ && player_->rate() > 0) {
                    player_->setRate(1.0F);
                }
                hideSpeedHint();
                hideFastForwardIndicator();
            }
        } else if (dy > fullscreenSpeedSwipeThreshold) {
            restoreNormalSpeed();
        } else {
            hideSpeedHint();
        }
        longPressStartTime_.reset();
        longPressStartLocation_.reset();
        return;
    }
    }
}

void FullscreenPlayerViewController::showFastForwardIndicator() {
    fastForwardIndicator_->setAlpha(0);
    fastForwardIndicator_->show();
    fastForwardIndicator_->raise();
    fastForwardIndicator_->startAnimating();
    Animator::animate(fullscreenFastIndicatorFadeMs, {{fastForwardIndicator_, "alpha", 1.0}});
}

void FullscreenPlayerViewController::hideFastForwardIndicator() {
    QPointer<FastForwardIndicatorView> indicator(fastForwardIndicator_);
    Animator::animate(fullscreenFastIndicatorFadeMs, {{fastForwardIndicator_, "alpha", 0.0}},
                      Animator::Curve::easeInOut, [indicator](bool) {
                          if (indicator) {
                              indicator->stopAnimating();
                              indicator->hide();
                              indicator->setAlpha(1);
                          }
                      });
}

void FullscreenPlayerViewController::showFastForwardLockHint() {
    if (!longPressStartTime_) {
        return;
    }
    fastForwardLockHintLabel_->setText(Localization::text("fastForwardLockHint"));
    fastForwardLockHintLabel_->setAlpha(0);
    fastForwardLockHintLabel_->show();
    fastForwardLockHintLabel_->raise();
    layoutControls();
    Animator::animate(fullscreenSpeedHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 1.0}});
    PlaybackClock::shared().after(fullscreenLockHintShownMs, this, [this] { hideSpeedHint(); });
}

void FullscreenPlayerViewController::showSpeedHint(const QString& text, bool autoHide) {
    if (topHintAutoHideWorkItem_) {
        topHintAutoHideWorkItem_->invalidate();
        topHintAutoHideWorkItem_.reset();
    }
    const int generation = ++hideHintCompletionCounter_;
    fastForwardLockHintLabel_->setText(text);
    fastForwardLockHintLabel_->setAlpha(0);
    fastForwardLockHintLabel_->show();
    fastForwardLockHintLabel_->raise();
    layoutControls();
    Animator::animate(fullscreenSpeedHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 1.0}});
    if (autoHide) {
        topHintAutoHideWorkItem_ =
            PlaybackClock::shared().schedule(fullscreenSpeedHintAutoHideMs, false, this, [this, generation] {
                if (hideHintCompletionCounter_ == generation) {
                    hideSpeedHint();
                }
            });
    }
}

void FullscreenPlayerViewController::hideSpeedHint() {
    const int generation = hideHintCompletionCounter_;
    QPointer<FullscreenPlayerViewController> self(this);
    Animator::animate(fullscreenSpeedHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 0.0}},
                      Animator::Curve::easeInOut, [self, generation](bool) {
                          if (self && self->hideHintCompletionCounter_ == generation) {
                              self->fastForwardLockHintLabel_->hide();
                              self->fastForwardLockHintLabel_->setAlpha(1);
                          }
                      });
}

void FullscreenPlayerViewController::reportPlaybackSpeed() {
    if (!delegate) {
        return;
    }
    delegate->fullscreenPlayerDidChangePlaybackSpeed(currentPlaybackSpeed_);
    UserDefaults::standard().set(QStringLiteral("user_preferred_playback_speed"), currentPlaybackSpeed_);
}

void FullscreenPlayerViewController::lockFastPlayback() {
    if (currentPlaybackSpeed_ != 1.0F) {
        return;
    }
    currentPlaybackSpeed_ = fastPlaybackRate;
    if (player_) {
        player_->setRate(fastPlaybackRate);
    }
    wantsPlayback_ = true;
    updateSpeedButtonTitles();
    showSpeedHint(Localization::text("playbackSpeedLocked2x"), true);
    reportPlaybackSpeed();
}

void FullscreenPlayerViewController::restoreNormalSpeed() {
    if (currentPlaybackSpeed_ == 1.0F) {
        return;
    }
    currentPlaybackSpeed_ = 1.0F;
    if (player_ && player_->rate() > 0) {
        player_->setRate(1.0F);
    }
    updateSpeedButtonTitles();
    showSpeedHint(Localization::text("playbackSpeedRestored1x"), true);
    reportPlaybackSpeed();
}

void FullscreenPlayerViewController::handlePanGesture(GesturePhase phase, const QPointF& location,
                                                      const QPointF& translation, const QPointF& velocity) {
    if (isLocked_) {
        return;
    }
    const qreal height = bounds().height();
    switch (phase) {
    case GesturePhase::began:
        isAdjustingProgress_ = std::abs(velocity.x()) > 1.5 * std::abs(velocity.y());
        isAdjustingBrightness_ = !isAdjustingProgress_ && location.x() < bounds().width() / 2;
        isAdjustingVolume_ = !isAdjustingProgress_ && !isAdjustingBrightness_;
        if (isAdjustingBrightness_) {
            initialBrightness_ = ScreenBrightness::shared().brightness();
        } else if (isAdjustingVolume_) {
            initialVolume_ = AudioSession::shared().outputVolume();
            volumeIndicator_->show();
            volumeIndicator_->raise();
            volumeIndicator_->setAlpha(1);
            volumeIndicator_->setProgress(initialVolume_);
            volumeIndicator_->updateIcon(initialVolume_);
        }
        return;
    case GesturePhase::changed:
        if (isAdjustingBrightness_ && height > 0) {
            const double value = std::clamp(initialBrightness_ - translation.y() / height, 0.0, 1.0);
            ScreenBrightness::shared().setBrightness(value);
            brightnessIndicator_->show();
            brightnessIndicator_->raise();
            brightnessIndicator_->setAlpha(1);
            brightnessIndicator_->setProgress(static_cast<float>(value));
        } else if (isAdjustingVolume_ && height > 0) {
            const float value = std::clamp(
                initialVolume_ - static_cast<float>(translation.y()) / static_cast<float>(height), 0.0F, 1.0F);
            setSystemVolume(value);
            volumeIndicator_->show();
            volumeIndicator_->setAlpha(1);
            volumeIndicator_->setProgress(value);
            volumeIndicator_->updateIcon(value);
        } else if (isAdjustingProgress_ && player_) {
            // Seeking by drag needs a known length: a live or not yet loaded stream has nothing to aim at.
            const auto duration = usableDuration();
            const double current = player_->currentTime();
            if (!duration || !std::isfinite(current)) {
                return;
            }
            const double target = std::clamp(current + translation.x() * fullscreenPanSeekPerPoint, 0.0, *duration);
            targetSeekTime_ = target;
            progressIndicator_->show();
            progressIndicator_->raise();
            progressIndicator_->setAlpha(1);
            progressIndicator_->update(formatPlaybackTime(target), formatPlaybackTime(*duration), translation.x() > 0);
        }
        return;
    case GesturePhase::ended:
    case GesturePhase::cancelled:
        if (isAdjustingProgress_ && targetSeekTime_) {
            if (player_) {
                player_->seek(*targetSeekTime_);
            }
            targetSeekTime_.reset();
        }
        hideGestureIndicators();
        isAdjustingBrightness_ = false;
        isAdjustingVolume_ = false;
        isAdjustingProgress_ = false;
        return;
    }
}

void FullscreenPlayerViewController::hideGestureIndicators() {
    QPointer<FullscreenPlayerViewController> self(this);
    Animator::animate(
        fullscreenIndicatorFadeMs,
        {{brightnessIndicator_, "alpha", 0.0}, {volumeIndicator_, "alpha", 0.0}, {progressIndicator_, "alpha", 0.0}},
        Animator::Curve::easeInOut, [self](bool) {
            if (!self) {
                return;
            }
            for (View* indicator : std::initializer_list<View*>{self->brightnessIndicator_, self->volumeIndicator_,
                                                                self->progressIndicator_}) {
                indicator->hide();
                indicator->setAlpha(1);
            }
        });
}

void FullscreenPlayerViewController::setSystemVolume(float value) {
    // The app's output volume is what the phone's system volume is to this player.
    PlaybackClock::shared().after(fullscreenVolumeDelayMs, this,
                                  [value] { AudioSession::shared().setOutputVolume(std::clamp(value, 0.0F, 1.0F)); });
}

void FullscreenPlayerViewController::showGestureHint(const QString& text) {
    gestureHintLabel_->setText(text);
    gestureHintLabel_->show();
    gestureHintLabel_->raise();
    layoutControls();
    if (gestureHintHideTimer_) {
        gestureHintHideTimer_->invalidate();
    }
    gestureHintHideTimer_ = PlaybackClock::shared().schedule(1000, false, this, [this] {
        gestureHintHideTimer_.reset();
        gestureHintLabel_->hide();
    });
}

} // namespace corvale
