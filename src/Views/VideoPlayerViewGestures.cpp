// The embedded player's gestures: hold for fast playback (and its lock), pan to seek or to change the brightness
// and the volume.
#include "Views/VideoPlayerView.h"

#include "Views/BrightnessIndicatorView.h"
#include "Views/FastForwardIndicatorView.h"
#include "Views/PlayerFunctions.h"
#include "Views/ProgressIndicatorView.h"
#include "Views/VolumeIndicatorView.h"
#include "platform/core/Localization.h"
#include "platform/media/AudioSession.h"
#include "platform/media/PlaybackClock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenBrightness.h"

#include <cmath>

namespace corvale {

namespace {
constexpr qreal lockThreshold = 30;
constexpr int lockHintDelayMs = 1000;
constexpr int lockHintShownMs = 2000;
constexpr int topHintAutoHideMs = 1000;
constexpr int topHintFadeMs = 300;
constexpr int fastIndicatorFadeMs = 200;
constexpr int indicatorFadeMs = 300;
constexpr double seekSecondsPerPoint = 30.0 / 100.0;
constexpr int volumeDelayMs = 10;
} // namespace

// The course of a hold depends on normalPlaybackRate. At 1.0 it plays at the fast rate until
// release, and an upward swipe keeps that rate. At another value the hold itself leaves the rate
// alone, and only a downward swipe brings 1.0 back.
void VideoPlayerView::handleLongPress(GesturePhase phase, const QPointF& location) {
    if (isLocked_) {
        return;
    }
    switch (phase) {
    case GesturePhase::began:
        longPressStartTime_ = PlaybackClock::shared().now();
        longPressStartLocation_ = location;
        if (normalPlaybackRate != 1.0F) {
            // Passing false leaves the hint without a timer of its own, so it stays up until the
            // release branch replaces or fades it.
            showTopHint(Localization::text("playbackSpeedSwipeDownToRestore"), false);
            return;
        }
        if (player_) {
            player_->setRate(fastPlaybackRate);
        }
        showFastForwardIndicator();
        // A timer left from an earlier hold is stopped before the new one is scheduled, so the old
        // one cannot raise the hint too early in this hold.
        if (fastForwardLockHintTimer_) {
            fastForwardLockHintTimer_->invalidate();
        }
        fastForwardLockHintTimer_ =
            PlaybackClock::shared().schedule(lockHintDelayMs, false, this, [this] { showFastForwardLockHint(); });
        return;
    case GesturePhase::changed:
        if (normalPlaybackRate != 1.0F) {
            showTopHint(Localization::text("playbackSpeedSwipeDownToRestore"), false);
        }
        return;
    case GesturePhase::ended:
    case GesturePhase::cancelled: {
        // Without a recorded start there is no swipe to measure, so this path clears the timer and
        // the views and makes no decision about the rate.
        if (!longPressStartLocation_) {
            if (fastForwardLockHintTimer_) {
                fastForwardLockHintTimer_->invalidate();
                fastForwardLockHintTimer_.reset();
            }
            longPressStartTime_.reset();
            hideTopHint();
            hideFastForwardIndicator();
            gestureHintLabel_->hide();
            return;
        }
        // Screen y grows downwards, so a positive dy is a downward swipe. From y 200 to 240 gives
        // 40, which passes 30 and restores 1x; from 200 to 165 gives -35, which locks the fast
        // rate. A move of exactly 30 either way counts as no swipe.
        const qreal dy = location.y() - longPressStartLocation_->y();
        if (normalPlaybackRate != 1.0F) {
            if (dy > lockThreshold) {
                restorePlaybackSpeed1x();
            } else {
                hideTopHint();
            }
        } else {
            if (dy < -lockThreshold) {
                lockPlaybackSpeed2x();
            } else {
                // The normal rate is sent only while isPlaying_ is set, so the release of a hold
                // sets no rate on a paused player.
                if (isPlaying_ && player_) {
                    player_->setRate(1.0F);
                }
                hideTopHint();
            }
            hideFastForwardIndicator();
        }
        // Letting go within the first second must cancel the pending lock hint, which would
        // otherwise fire with no finger down.
        if (fastForwardLockHintTimer_) {
            fastForwardLockHintTimer_->invalidate();
            fastForwardLockHintTimer_.reset();
        }
        longPressStartTime_.reset();
        longPressStartLocation_.reset();
        return;
    }
    }
}

void VideoPlayerView::showFastForwardIndicator() {
    // Alpha goes to 0 before show(), so the indicator fades in and never appears at full strength
    // first.
    fastForwardIndicator_->setAlpha(0);
    fastForwardIndicator_->show();
    fastForwardIndicator_->raise();
    fastForwardIndicator_->startAnimating();
    Animator::animate(fastIndicatorFadeMs, {{fastForwardIndicator_, "alpha", 1.0}});
}

void VideoPlayerView::hideFastForwardIndicator() {
    // The completion runs after the fade, when the indicator may already be destroyed. QPointer
    // turns null in that case and the cleanup is skipped.
    QPointer<FastForwardIndicatorView> indicator(fastForwardIndicator_);
    Animator::animate(fastIndicatorFadeMs, {{fastForwardIndicator_, "alpha", 0.0}}, Animator::Curve::easeInOut,
                      [indicator](bool) {
                          if (indicator) {
                              indicator->stopAnimating();
                              indicator->hide();
                              indicator->setAlpha(1);
                          }
                      });
}

void VideoPlayerView::showFastForwardLockHint() {
    // The start time doubles as the sign that a hold is in progress: release resets it, so a late
    // timer call ends here.
    if (!longPressStartTime_) {
        return;
    }
    // The lock hint and the top hints share this one label, which is why hideTopHint() also takes
    // the lock hint down.
    fastForwardLockHintLabel_->setText(Localization::text("fastForwardLockHint"));
    fastForwardLockHintLabel_->setAlpha(0);
    fastForwardLockHintLabel_->show();
    fastForwardLockHintLabel_->raise();
    setNeedsLayout();
    Animator::animate(topHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 1.0}});
    PlaybackClock::shared().after(lockHintShownMs, this, [this] { hideTopHint(); });
}

// Replaces whatever the shared label shows. The earlier auto-hide timer is dropped first, or it
// would cut the new text short.
void VideoPlayerView::showTopHint(const QString& text, bool autoHide) {
    if (topHintAutoHideWorkItem_) {
        topHintAutoHideWorkItem_->invalidate();
        topHintAutoHideWorkItem_.reset();
    }
    // Marks fades already under way as outdated; hideTopHint() compares this number when its fade
    // completes.
    ++hideHintCompletionCounter_;
    fastForwardLockHintLabel_->setText(text);
    fastForwardLockHintLabel_->setAlpha(0);
    fastForwardLockHintLabel_->show();
    fastForwardLockHintLabel_->raise();
    setNeedsLayout();
    Animator::animate(topHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 1.0}});
    if (autoHide) {
        topHintAutoHideWorkItem_ =
            PlaybackClock::shared().schedule(topHintAutoHideMs, false, this, [this] { hideTopHint(); });
    }
}

void VideoPlayerView::hideTopHint() {
    // The fade remembers the counter it started with. If it captured 4 and showTopHint() has since
    // made it 5, the completion finds a mismatch and leaves the newly shown label alone.
    const int generation = hideHintCompletionCounter_;
    QPointer<VideoPlayerView> self(this);
    Animator::animate(topHintFadeMs, {{fastForwardLockHintLabel_, "alpha", 0.0}}, Animator::Curve::easeInOut,
                      [self, generation](bool) {
                          if (self && self->hideHintCompletionCounter_ == generation) {
                              // Hiding comes before the alpha reset, so the label does not flash
                              // back at full strength.
                              self->fastForwardLockHintLabel_->hide();
                              self->fastForwardLockHintLabel_->setAlpha(1);
                          }
                      });
}

// Making the fast rate the normal one is what the lock consists of: the player stays at it after
// release, and the next hold sees a value other than 1.0 and offers the restore instead.
void VideoPlayerView::lockPlaybackSpeed2x() {
    if (normalPlaybackRate != 1.0F) {
        return;
    }
    normalPlaybackRate = fastPlaybackRate;
    if (player_) {
        player_->setRate(normalPlaybackRate);
    }
    showTopHint(Localization::text("playbackSpeedLocked2x"), true);
}

void VideoPlayerView::restorePlaybackSpeed1x() {
    if (normalPlaybackRate == 1.0F) {
        return;
    }
    // The stored rate changes even when nothing is playing; the player itself is told only while
    // isPlaying_ is set.
    normalPlaybackRate = 1.0F;
    if (isPlaying_ && player_) {
        player_->setRate(1.0F);
    }
    showTopHint(Localization::text("playbackSpeedRestored1x"), true);
}

// One pan does one job, chosen at its start and kept until it ends, so a drag that drifts off its
// first direction does not switch from seeking to volume or brightness.
void VideoPlayerView::handlePan(GesturePhase phase, const QPointF& location, const QPointF& translation,
                                const QPointF& velocity) {
    if (isLocked_) {
        return;
    }
    const qreal height = bounds().height();
    switch (phase) {
    case GesturePhase::began:
        gestureStartPoint_ = location;
        // Sideways speed must exceed one and a half times the vertical speed to count as a seek.
        // With 100 vertical, 200 sideways seeks (200 > 150) while 140 does not.
        isAdjustingProgress_ = std::abs(velocity.x()) > 1.5 * std::abs(velocity.y());
        // In a view 400 wide, a vertical pan from x 150 sets the brightness, and one from x 200 or
        // beyond sets the volume.
        isAdjustingBrightness_ = !isAdjustingProgress_ && location.x() < bounds().width() / 2;
        isAdjustingVolume_ = !isAdjustingProgress_ && !isAdjustingBrightness_;
        if (isAdjustingBrightness_) {
            // The starting level is read once, and later events apply the translation to it, so
            // the steps do not add up on one another.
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
            // Dragging over the full view height covers the whole range, and upwards is negative
            // y, hence the minus. With height 300 and a start of 0.5, a translation of -60 gives
            // 0.7. The height check above keeps the division from zero.
            const double value = std::clamp(initialBrightness_ - translation.y() / height, 0.0, 1.0);
            ScreenBrightness::shared().setBrightness(value);
            brightnessIndicator_->show();
            brightnessIndicator_->raise();
            brightnessIndicator_->setAlpha(1);
            brightnessIndicator_->setProgress(static_cast<float>(value));
        } else if (isAdjustingVolume_ && height > 0) {
            const float value = std::clamp(initialVolume_ - static_cast<float>(translation.y() / height), 0.0F, 1.0F);
            setSystemVolume(value);
            volumeIndicator_->show();
            volumeIndicator_->setAlpha(1);
            volumeIndicator_->setProgress(value);
            volumeIndicator_->updateIcon(value);
        } else if (isAdjustingProgress_ && player_) {
            const double duration = player_->duration();
            const double current = player_->currentTime();
            // An unknown position gives nothing to seek from, so the event is dropped and an
            // earlier target stays as it was.
            if (!std::isfinite(current)) {
                return;
            }
            // Each point is worth 0.3 seconds, counted from the position at this event. At 50 s,
            // 100 points to the right aim at 80 s, cut to 60 if the media lasts 60; 200 points to
            // the left give -10, raised to 0.
            double target = current + translation.x() * seekSecondsPerPoint;
            // A duration that is not finite sets no upper limit; the lower limit of 0 still holds.
            if (std::isfinite(duration)) {
                target = std::min(target, duration);
            }
            target = std::max(target, 0.0);
            // Changes only record the target and show it. The player is asked to seek once, when
            // the pan ends.
            targetSeekTime_ = target;
            progressIndicator_->show();
            progressIndicator_->raise();
            progressIndicator_->setAlpha(1);
            progressIndicator_->update(formatPlaybackTime(target), formatPlaybackTime(duration), translation.x() > 0);
        }
        return;
    case GesturePhase::ended:
    case GesturePhase::cancelled:
        // The target is empty when no change event produced one, and then no seek is sent. It is
        // cleared after use so that the next pan cannot pick it up.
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

// All three indicators fade in one animation whichever was in use, so the caller need not know the
// kind of pan.
void VideoPlayerView::hideGestureIndicators() {
    QPointer<VideoPlayerView> self(this);
    Animator::animate(
        indicatorFadeMs,
        {{brightnessIndicator_, "alpha", 0.0}, {volumeIndicator_, "alpha", 0.0}, {progressIndicator_, "alpha", 0.0}},
        Animator::Curve::easeInOut, [self](bool) {
            if (!self) {
                return;
            }
            // Alpha returns to 1 only once the views are hidden, leaving them opaque for the next
            // show().
            for (View* indicator : std::initializer_list<View*>{self->brightnessIndicator_, self->volumeIndicator_,
                                                                self->progressIndicator_}) {
                indicator->hide();
                indicator->setAlpha(1);
            }
        });
}

// The value is captured by copy because the call runs 10 ms later, after the caller's local is
// gone. It is clamped again here, so callers may pass a level outside 0 to 1.
void VideoPlayerView::setSystemVolume(float value) {
    // The app's output volume is what a phone's system volume is to this player.
    PlaybackClock::shared().after(volumeDelayMs, this,
                                  [value] { AudioSession::shared().setOutputVolume(std::clamp(value, 0.0F, 1.0F)); });
}

} // namespace corvale
