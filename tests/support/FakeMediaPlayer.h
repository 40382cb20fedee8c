#pragma once

#include "platform/media/MediaPlayer.h"

#include <QList>

#include <limits>

namespace corvale::test {

// A scripted player: tests set its status, time-control status, position, duration and access log, and make it
// report ticks, stalls, ends and failures. Rate changes follow the real contract (a rate above 0 plays); seeks are
// recorded and complete at once unless `holdSeeks` is set.
class FakeMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    explicit FakeMediaPlayer(const QUrl& url, QObject* parent = nullptr);
    ~FakeMediaPlayer() override;

    // The fakes made since the last reset, oldest first; the factory below installs them.
    static QList<FakeMediaPlayer*>& made();
    static FakeMediaPlayer* last();
    static void install();
    static void uninstall();

    [[nodiscard]] QUrl url() const override { return url_; }
    [[nodiscard]] ItemStatus status() const override { return status_; }
    [[nodiscard]] std::optional<MediaError> error() const override { return error_; }
    [[nodiscard]] TimeControlStatus timeControlStatus() const override { return timeControl_; }
    [[nodiscard]] float rate() const override { return rate_; }
    void setRate(float rate) override;
    [[nodiscard]] double currentTime() const override { return time_; }
    [[nodiscard]] double duration() const override { return duration_; }
    void seek(double seconds, SeekCompletion completion) override;
    [[nodiscard]] QList<AccessLogEvent> accessLog() const override { return log_; }
    void setTransferredBytesSource(BytesSource source) override { bytesSource = std::move(source); }
    [[nodiscard]] VideoFrameHub* videoOutput() const override { return hub_; }

    // Scripting.
    void makeReady();
    void fail(const MediaError& error);
    void failWithoutError();
    void setTimeControl(TimeControlStatus status);
    void setTime(double seconds) { time_ = seconds; }
    void setDuration(double seconds) { duration_ = seconds; }
    void tick(double seconds);
    void reachEnd();
    void stall() { emit playbackStalled(); }
    void failMidway(const MediaError& error) { emit failedToPlayToEndTime(error); }
    // Appends to the access log; `announce` also posts the new-entry event.
    void addAccessLogEvent(AccessLogEvent event, bool announce = true);
    void completeHeldSeek(bool finished);

    bool holdSeeks = false;
    QList<double> seeks;
    QList<float> rates;
    BytesSource bytesSource;

private:
    QUrl url_;
    VideoFrameHub* hub_;
    ItemStatus status_ = ItemStatus::unknown;
    std::optional<MediaError> error_;
    TimeControlStatus timeControl_ = TimeControlStatus::paused;
    float rate_ = 0;
    double time_ = 0;
    double duration_ = std::numeric_limits<double>::quiet_NaN();
    QList<AccessLogEvent> log_;
    SeekCompletion heldSeek_;
};

} // namespace corvale::test
