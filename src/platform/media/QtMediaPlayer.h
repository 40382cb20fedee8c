#pragma once

#include "platform/media/LateFrameCounter.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/PipelineErrorLog.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTimer>

class QAudioOutput;

namespace corvale {

// The real player: Qt Multimedia (GStreamer) behind the MediaPlayer contract. Plays without an audio device (the
// sound is then dropped). GUI thread only.
class QtMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(const QUrl& url, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    [[nodiscard]] QUrl url() const override { return url_; }
    [[nodiscard]] ItemStatus status() const override { return status_; }
    [[nodiscard]] std::optional<MediaError> error() const override { return error_; }
    [[nodiscard]] TimeControlStatus timeControlStatus() const override { return timeControl_; }
    [[nodiscard]] float rate() const override { return rate_; }
    void setRate(float rate) override;
    [[nodiscard]] double currentTime() const override;
    [[nodiscard]] double duration() const override;
    void seek(double seconds, SeekCompletion completion) override;
    [[nodiscard]] QList<AccessLogEvent> accessLog() const override;
    void setTransferredBytesSource(BytesSource source) override { bytesSource_ = std::move(source); }
    [[nodiscard]] VideoFrameHub* videoOutput() const override { return hub_; }

    // How a Qt Multimedia failure reads as a media error: network failures carry the URL error they stand for, told
    // by the pipeline's codes (`cause`) and never by the text, which is in the system's language.
    [[nodiscard]] static MediaError mapError(QMediaPlayer::Error error, const QString& text,
                                             const std::optional<PipelineError>& cause);
    // Whether an end of media at `position` is the stream breaking off rather than its end: it stops clearly short
    // of `duration`, after playing on from `startedAt` (where it last started or was sought to).
    [[nodiscard]] static bool isBrokenOffEnd(double position, double duration, double startedAt);
    static constexpr double endToleranceSeconds = 0.5;
    static constexpr int resumedFrameWaitMs = 1500;
    // How far before the stated end a seek past it lands: the stream's own end may fall short of the rounded
    // duration.
    static constexpr int endSeekMarginMs = 100;
    // How long the pictures may stop, while Qt reports the media playing, before the player holds the pipeline's
    // clock with them: GStreamer's clock runs on while a segment is late, and once the data comes it drops every
    // frame the clock has passed, so the picture would jump ahead by the time waited.
    // The clock runs on for this long at most, so resuming drops no more than that of the picture (a flushing seek
    // back would fetch the late segment again, over the network that was slow with it).
    static constexpr int holdAfterMs = 300;
    // The clock is not held once the pipeline has dropped a frame as too late to show since the last picture, nor
    // for this long after a drop: its data is there and decoded, only more slowly than the clock runs on a busy
    // machine.
    // Paused then, GStreamer's decoder goes on dropping every frame up to where its clock stood late, with the clock
    // stopped: the picture stays frozen for as long, and an episode's end could come with none of its last seconds
    // shown.
    static constexpr int lateQuietMs = 1000;
    // After the pictures come again, the frames late for the clock's short run on are dropped for a moment: that is
    // no new wait.
    static constexpr int resumeGraceMs = 1000;
    // Held, the pipeline shows the first picture of the data that comes; but when the pictures stopped only
    // because the machine was too busy to decode them in time, the data is all there already and nothing new comes
    // while it is paused. So it is let run, briefly, now and then (after the first wait, each wait twice the one
    // before, up to the longest): a picture in that moment ends the hold; none, and it is held again. Each try lets
    // the clock run on no longer than a try lasts.
    static constexpr int heldTryAfterMs = 3000;
    static constexpr int heldTryLongestWaitMs = 12000;
    static constexpr int heldTryMs = 100;
    // How long the position may stand still, while Qt reports the media buffered and playing, before the player
    // reports a stall: Qt keeps the buffered status through a stall in the middle of a stream.
    static constexpr int stallDetectionMs = 3000;
    static constexpr int progressCheckMs = 100;

private:
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void errorOccurred(QMediaPlayer::Error error, const QString& text);
    // A failure while loading fails the item; once it has played, it is a failure to play to the end.
    void fail(const MediaError& error);
    void updateTimeControl();
    void setStatus(ItemStatus status);
    void takePendingSeek();
    void applyPendingSeek();
    void applyRate();
    void positionChanged(qint64 ms);
    void finishSeek(bool finished);
    void checkProgress();
    void resetProgressWatch();
    void holdForData();
    void tryWhileHeld();

    QUrl url_;
    QMediaPlayer* player_ = nullptr;
    // Made with the player: the pipeline Qt makes for it is the one whose late frames are counted.
    LateFrameCounter lateFrames_;
    QAudioOutput* audio_ = nullptr;
    VideoFrameHub* hub_ = nullptr;
    QTimer periodic_;
    // How long a start from a resumed position keeps its picture held once the seek is taken, when no frame of
    // that position comes: the picture then shows whatever it is rather than staying black.
    QTimer frameHold_;
    // While playback is asked for: whether the position still moves.
    QTimer progressWatch_;
    QElapsedTimer lastMove_;
    qint64 lastPosition_ = -1;
    quint64 lastFrameCount_ = 0;
    // Frames dropped as too late to show: the count the watch last saw, when it last grew, and at the last picture.
    quint64 lastLateFrameCount_ = 0;
    QElapsedTimer lastLateFrame_;
    quint64 lateFramesAtLastPicture_ = 0;
    // How many frames had been dropped as late when playback last started from `startedAt_`.
    quint64 lateFramesAtStart_ = 0;
    // Where the last picture came, in seconds.
    double lastFramePosition_ = 0;
    bool stalled_ = false;
    // The pipeline is paused by the player itself while the data it waits for is on its way (playback stays asked
    // for); the position holds at the last picture until pictures come again.
    bool holding_ = false;
    std::optional<double> heldPosition_;
    // Since when the pipeline is paused for the hold (or runs for a try), and the wait before the next try.
    QElapsedTimer heldSince_;
    int heldWaitMs_ = 0;
    bool heldTrying_ = false;
    QElapsedTimer resumedAt_;
    ItemStatus status_ = ItemStatus::unknown;
    std::optional<MediaError> error_;
    TimeControlStatus timeControl_ = TimeControlStatus::paused;
    float rate_ = 0;
    bool loaded_ = false;
    // The pipeline's clock has moved since the source was set: only from then on does a seek take.
    bool running_ = false;
    // Run silently to take a start seek.
    bool priming_ = false;
    bool ended_ = false;
    std::optional<double> pendingSeek_;
    double startedAt_ = 0;
    SeekCompletion seekCompletion_;
    quint64 seekGeneration_ = 0;
    BytesSource bytesSource_;
};

} // namespace corvale
