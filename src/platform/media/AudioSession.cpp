#include "platform/media/AudioSession.h"

#include <algorithm>
#include <cmath>

namespace corvale {

AudioSession& AudioSession::shared() {
    static auto* session = new AudioSession();
    return *session;
}

AudioSession::AudioSession(QObject* parent)
    : QObject(parent) {}

Error AudioSession::setCategory(Category category, Mode mode, int options) {
    calls_ << QStringLiteral("setCategory %1 %2 %3")
                  .arg(category == Category::playback ? QStringLiteral("playback") : QStringLiteral("ambient"),
                       mode == Mode::moviePlayback ? QStringLiteral("moviePlayback") : QStringLiteral("default"))
                  .arg(options);
    if (failure_) {
        return failure_;
    }
    category_ = category;
    mode_ = mode;
    return {};
}

Error AudioSession::setActive(bool active) {
    calls_ << QStringLiteral("setActive %1").arg(active ? 1 : 0);
    if (failure_) {
        return failure_;
    }
    active_ = active;
    return {};
}

void AudioSession::setOutputVolume(float volume) {
    if (!std::isfinite(volume)) {
        return;
    }
    volume = std::clamp(volume, 0.0F, 1.0F);
    if (volume == volume_) {
        return;
    }
    volume_ = volume;
    emit outputVolumeChanged(volume_);
}

void AudioSession::reset() {
    calls_.clear();
    failure_ = {};
    otherAudioPlaying_ = false;
    active_ = false;
    category_ = Category::ambient;
    mode_ = Mode::defaultMode;
    setOutputVolume(1.0F);
}

} // namespace corvale
