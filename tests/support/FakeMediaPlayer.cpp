#include "support/FakeMediaPlayer.h"

#include "platform/media/VideoFrameHub.h"

#include <QPointer>

namespace corvale::test {

namespace {
QList<QPointer<FakeMediaPlayer>>& live() {
    static QList<QPointer<FakeMediaPlayer>> players;
    return players;
}
} // namespace

QList<FakeMediaPlayer*>& FakeMediaPlayer::made() {
    static QList<FakeMediaPlayer*> players;
    players.clear();
    for (const auto& p : std::as_const(live())) {
        if (p) {
            players << p.data();
        }
    }
    return players;
}

FakeMediaPlayer* FakeMediaPlayer::last() {
    for (auto it = live().crbegin(); it != live().crend(); ++it) {
        if (*it) {
            return it->data();
        }
    }
    return nullptr;
}

void FakeMediaPlayer::install() {
    live().clear();
    MediaPlayerFactory::setFactory([](const QUrl& url, QObject* parent) { return new FakeMediaPlayer(url, parent); });
}

void FakeMediaPlayer::uninstall() {
    MediaPlayerFactory::setFactory({});
    live().clear();
}

FakeMediaPlayer::FakeMediaPlayer(const QUrl& url, QObject* parent)
    : MediaPlayer(parent)
    , url_(url)
    , hub_(new VideoFrameHub(this)) {
    live() << this;
}

FakeMediaPlayer::~FakeMediaPlayer() = default;

void FakeMediaPlayer::setRate(float rate) {
    rates << rate;
    if (rate == rate_) {
        return;
    }
    rate_ = rate;
    emit rateChanged();
}

void FakeMediaPlayer::seek(double seconds, SeekCompletion completion) {
    seeks << seconds;
    if (heldSeek_) {
        std::exchange(heldSeek_, {})(false);
    }
    if (holdSeeks) {
        heldSeek_ = std::move(completion);
        return;
    }
    time_ = seconds;
    if (completion) {
        completion(true);
    }
}

void FakeMediaPlayer::completeHeldSeek(bool finished) {
    if (auto completion = std::exchange(heldSeek_, {})) {
        completion(finished);
    }
}

void FakeMediaPlayer::makeReady() {
    status_ = ItemStatus::readyToPlay;
    emit statusChanged();
}

void FakeMediaPlayer::fail(const MediaError& error) {
    error_ = error;
    status_ = ItemStatus::failed;
    emit statusChanged();
}

void FakeMediaPlayer::failWithoutError() {
    error_.reset();
    status_ = ItemStatus::failed;
    emit statusChanged();
}

void FakeMediaPlayer::setTimeControl(TimeControlStatus status) {
    timeControl_ = status;
    emit timeControlStatusChanged();
}

void FakeMediaPlayer::tick(double seconds) {
    time_ = seconds;
    emit periodicTime(seconds);
}

void FakeMediaPlayer::reachEnd() {
    if (std::isfinite(duration_)) {
        time_ = duration_;
    }
    emit didPlayToEndTime();
    if (rate_ != 0) {
        rate_ = 0;
        emit rateChanged();
    }
}

void FakeMediaPlayer::addAccessLogEvent(AccessLogEvent event, bool announce) {
    log_ << event;
    if (announce) {
        emit newAccessLogEntry();
    }
}

} // namespace corvale::test
