#include "platform/media/MediaPlayer.h"

#include "platform/media/QtMediaPlayer.h"

namespace corvale {

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

namespace MediaPlayerFactory {

namespace {
Factory& installed() {
    static Factory factory;
    return factory;
}
} // namespace

MediaPlayer* make(const QUrl& url, QObject* parent) {
    if (const auto& factory = installed()) {
        return factory(url, parent);
    }
    return new QtMediaPlayer(url, parent);
}

void setFactory(Factory factory) {
    installed() = std::move(factory);
}

} // namespace MediaPlayerFactory

} // namespace corvale
