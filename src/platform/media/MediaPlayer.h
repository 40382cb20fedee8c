#pragma once

#include "platform/media/MediaError.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace corvale {

class VideoFrameHub;

// One sample of an item's access log: what the transfer has delivered so far.
struct AccessLogEvent {
    double observedBitrate = 0;          // bits per second, 0 when unknown
    qint64 numberOfBytesTransferred = 0; // since the item started
};

// A player of one item (a URL): the item's status, the time-control status, the rate (a rate above 0 plays),
// position and duration in seconds (either may be NaN while unknown), seeks with a completion, a 0.1 s periodic
// time report while it plays, and the item's events. Its pictures go to one VideoFrameHub, which every surface
// that shows this player reads. GUI thread only; every signal is emitted there.
class MediaPlayer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MediaPlayer)
public:
    enum class ItemStatus { unknown, readyToPlay, failed };
    enum class TimeControlStatus { paused, waitingToPlayAtSpecifiedRate, playing };
    using SeekCompletion = std::function<void(bool finished)>;
    using BytesSource = std::function<std::optional<qint64>()>;

    static constexpr int periodicIntervalMs = 100;

    ~MediaPlayer() override;

    [[nodiscard]] virtual QUrl url() const = 0;
    [[nodiscard]] virtual ItemStatus status() const = 0;
    [[nodiscard]] virtual std::optional<MediaError> error() const = 0;
    [[nodiscard]] virtual TimeControlStatus timeControlStatus() const = 0;
    [[nodiscard]] virtual float rate() const = 0;
    // A rate above 0 plays at that rate; 0 pauses.
    virtual void setRate(float rate) = 0;
    void play() { setRate(1.0F); }
    void pause() { setRate(0.0F); }
    [[nodiscard]] virtual double currentTime() const = 0;
    [[nodiscard]] virtual double duration() const = 0;
    // Seeks to `seconds`; the completion runs once, with false when a later seek (or a new item) interrupted it.
    // A seek asked before the item is loaded waits for it.
    virtual void seek(double seconds, SeekCompletion completion = {}) = 0;
    [[nodiscard]] virtual QList<AccessLogEvent> accessLog() const = 0;
    // Where the byte count of the access log comes from (the loopback server counts what it sends for a task);
    // without one the log stays empty, as it does for streams whose transfer nobody counts.
    virtual void setTransferredBytesSource(BytesSource source) = 0;
    [[nodiscard]] virtual VideoFrameHub* videoOutput() const = 0;

signals:
    void statusChanged();
    void timeControlStatusChanged();
    void rateChanged();
    // Every 0.1 s while playing, and after each seek: the current time in seconds.
    void periodicTime(double seconds);
    void didPlayToEndTime();
    void playbackStalled();
    void failedToPlayToEndTime(const corvale::MediaError& error);
    void newAccessLogEntry();

protected:
    explicit MediaPlayer(QObject* parent = nullptr);
};

// Builds the player for a URL: the real one (Qt Multimedia) unless a test installed a factory.
namespace MediaPlayerFactory {
using Factory = std::function<MediaPlayer*(const QUrl& url, QObject* parent)>;
[[nodiscard]] MediaPlayer* make(const QUrl& url, QObject* parent = nullptr);
// Tests install their fake engine; an empty factory restores the real one.
void setFactory(Factory factory);
} // namespace MediaPlayerFactory

} // namespace corvale
