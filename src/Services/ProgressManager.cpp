/*
 * Turns a request to save the watch position into at most one history update. Both public saves go
 * through one private routine, which needs a video id and a player, reads the delegate, and hands
 * cleaned numbers to the given history service or the shared one.
 */
#include "Services/ProgressManager.h"

#include "Services/HistoryService.h"

#include <cmath>

namespace corvale {

ProgressManager::ProgressManager(HistoryService* history)
    : history_(history) {}

HistoryService& ProgressManager::history() const {
    return history_ ? *history_ : HistoryService::shared();
}

void ProgressManager::saveProgress() {
    save(std::nullopt);
}

void ProgressManager::saveCompletedProgress() {
    save(1.0);
}

void ProgressManager::save(std::optional<double> fixedProgress) {
    if (!currentVideoId || currentVideoId->isEmpty() || !delegate || !delegate->hasPlaybackPlayer()) {
        return;
    }
    const double progress = fixedProgress ? *fixedProgress : delegate->playbackProgress();
    const double time = delegate->playbackCurrentTime();
    const double duration = delegate->playbackDuration();
    // A completed save obeys this limit too: 9.9 seconds is dropped, 10.0 is written.
    if (!std::isfinite(time) || time < minimumSavedTime) {
        return;
    }
    // A live stream's duration is unknown: the stored one is then left as it was.
    const std::optional<double> knownDuration =
        std::isfinite(duration) && duration > 0 ? std::optional<double>(duration) : std::nullopt;
    // std::clamp lets NaN through, so a non-finite ratio becomes 0 first.
    const double safeProgress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    history().updateProgress(*currentVideoId, time, knownDuration, safeProgress);
}

} // namespace corvale
