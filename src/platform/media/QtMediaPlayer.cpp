#include "platform/media/QtMediaPlayer.h"

#include "platform/media/AudioSession.h"
#include "platform/media/MediaWarmup.h"
#include "platform/media/PipelineErrorLog.h"
#include "platform/media/VideoFrameHub.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>

#include <cmath>
#include <limits>
#include <utility>

namespace corvale {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The HTTP library's own codes below 100, which GStreamer's HTTP source posts as the status of a request that got
// no answer.
enum TransportStatus : int {
    cannotResolve = 2,
    cannotResolveProxy = 3,
    cannotConnect = 4,
    cannotConnectProxy = 5,
    ioError = 7,
    malformedAnswer = 8,
};

std::optional<int> urlErrorCodeForStatus(int status) {
    switch (status) {
    case cannotResolve:
    case cannotResolveProxy:
        return URLError::cannotFindHost;
    case cannotConnect:
    case cannotConnectProxy:
        return URLError::cannotConnectToHost;
    case ioError:
        return URLError::networkConnectionLost;
    case malformedAnswer:
        return URLError::badServerResponse;
    default:
        break;
    }
    if (status >= 400) {
        return URLError::badServerResponse;
    }
    return std::nullopt;
}

} // namespace

MediaError QtMediaPlayer::mapError(QMediaPlayer::Error error, const QString& text,
                                   const std::optional<PipelineError>& cause) {
    MediaError result{QStringLiteral("Media.Player Error"),
                      static_cast<int>(error),
                      text.isEmpty() ? QStringLiteral("Playback failed") : text,
                      {},
                      std::nullopt};
    // The cause is told by codes only: the text is GStreamer's, worded in the system's language.
    std::optional<int> urlCode;
    if (cause && cause->httpStatus) {
        urlCode = urlErrorCodeForStatus(*cause->httpStatus);
        if (*cause->httpStatus >= 400) {
            result.userInfo.insert(QStringLiteral("StatusCode"), *cause->httpStatus);
        }
    }
    if (!urlCode && error == QMediaPlayer::NetworkError) {
        urlCode = URLError::networkConnectionLost;
    }
    if (urlCode) {
        result.underlying = URLError{*urlCode, result.description};
    }
    return result;
}

bool QtMediaPlayer::isBrokenOffEnd(double position, double duration, double startedAt) {
    if (!std::isfinite(position) || !std::isfinite(duration) || duration <= 0) {
        return false;
    }
    // A replay that cannot get past the point it started from ends there: a playlist whose stated durations are
    // longer than its media would otherwise fail, recover and replay at that point without end.
    return position < duration - endToleranceSeconds && position - startedAt > endToleranceSeconds;
}

QtMediaPlayer::QtMediaPlayer(const QUrl& url, QObject* parent)
    : MediaPlayer(parent)
    , url_(url)
    , lateFrames_([this] { player_ = new QMediaPlayer(this); })
    , hub_(new VideoFrameHub(this)) {
    // Before the source is set: the HTTP source element (and the libsoup it picks) comes with the source.
    preferLibsoup2();
    PipelineErrorLog::install();
    // Without an output device GStreamer would fail the whole pipeline; the picture matters more than the sound.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        audio_ = new QAudioOutput(this);
        audio_->setVolume(AudioSession::shared().outputVolume());
        connect(&AudioSession::shared(), &AudioSession::outputVolumeChanged, audio_, &QAudioOutput::setVolume);
        player_->setAudioOutput(audio_);
    }
    player_->setVideoSink(hub_->videoSink());
    preferHLSDemuxerThatPlaysFragmentedMP4();
    periodic_.setInterval(periodicIntervalMs);
    connect(&periodic_, &QTimer::timeout, this, [this] {
        // Until a start seek is taken, the clock reports the start of the stream, not where playback begins.
        if (!pendingSeek_) {
            emit periodicTime(currentTime());
        }
    });
    frameHold_.setSingleShot(true);
    frameHold_.setInterval(resumedFrameWaitMs);
    connect(&frameHold_, &QTimer::timeout, hub_, &VideoFrameHub::releaseHeldFrames);
    progressWatch_.setInterval(progressCheckMs);
    connect(&progressWatch_, &QTimer::timeout, this, &QtMediaPlayer::checkProgress);
    connect(hub_, &VideoFrameHub::frameChanged, this, [this] {
        lastFramePosition_ = static_cast<double>(player_->position()) / 1000.0;
        lateFramesAtLastPicture_ = lateFrames_.count();
        // Held, the pipeline prerolls the first picture of the data that came: playback goes on from there.
        if (holding_) {
            resetProgressWatch();
        }
    });
    connect(player_, &QMediaPlayer::positionChanged, this, &QtMediaPlayer::positionChanged);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::mediaStatusChanged);
    connect(player_, &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::errorOccurred);
    connect(player_, &QMediaPlayer::playbackStateChanged, this, &QtMediaPlayer::updateTimeControl);
    player_->setSource(url);
}

QtMediaPlayer::~QtMediaPlayer() {
    finishSeek(false);
    player_->stop();
}

void QtMediaPlayer::setRate(float rate) {
    if (!std::isfinite(rate) || rate < 0) {
        rate = 0;
    }
    const bool changed = rate != rate_;
    rate_ = rate;
    if (rate_ > 0 && status_ != ItemStatus::failed) {
        if (std::exchange(ended_, false)) {
            // Playing again after the end starts over, as the platform's player does after a rewind. Qt's play
            // goes back to 0 first; a rate set before it would seek from where the clock stopped, past the end.
            lateFramesAtStart_ = lateFrames_.count();
            player_->play();
            applyRate();
        } else {
            applyRate();
            // Held for data, the pipeline stays paused until its pictures come again.
            if (!holding_) {
                player_->play();
            }
        }
    } else {
        holding_ = false;
        // At its end the pipeline has stopped already. Qt's pause there seeks from where the clock stopped, a
        // little past the playlist's stated end, which GStreamer refuses with a critical on the terminal.
        if (!ended_) {
            player_->pause();
        }
    }
    if (changed) {
        emit rateChanged();
    }
    updateTimeControl();
}

double QtMediaPlayer::currentTime() const {
    // While the data is late, GStreamer's position runs on with its clock; the picture stands where it stopped.
    if (heldPosition_) {
        return *heldPosition_;
    }
    return static_cast<double>(player_->position()) / 1000.0;
}

double QtMediaPlayer::duration() const {
    if (!loaded_ || player_->duration() <= 0) {
        return notANumber;
    }
    return static_cast<double>(player_->duration()) / 1000.0;
}

void QtMediaPlayer::seek(double seconds, SeekCompletion completion) {
    ++seekGeneration_;
    finishSeek(false);
    if (!std::isfinite(seconds)) {
        if (completion) {
            completion(false);
        }
        return;
    }
    pendingSeek_ = std::max(0.0, seconds);
    seekCompletion_ = std::move(completion);
    if (!running_) {
        // Until the seek is taken the stream shows its opening frames, which are not where playback begins: the
        // picture is held, as the sound is muted, until a frame of the position asked for arrives.
        hub_->holdFramesBefore(*pendingSeek_);
    }
    if (loaded_) {
        takePendingSeek();
    }
}

void QtMediaPlayer::takePendingSeek() {
    if (running_) {
        applyPendingSeek();
        return;
    }
    // GStreamer drops a seek made before its pipeline has run (and Qt's first play seeks back to 0): the pipeline
    // runs silently until its clock moves, takes the seek then, and pauses again unless playback was asked for.
    if (!pendingSeek_ || priming_) {
        return;
    }
    priming_ = true;
    if (audio_) {
        audio_->setMuted(true);
    }
    player_->play();
}

void QtMediaPlayer::positionChanged(qint64 ms) {
    if (running_ || ms <= 0) {
        return;
    }
    running_ = true;
    applyRate();
    applyPendingSeek();
    if (std::exchange(priming_, false)) {
        if (rate_ == 0) {
            player_->pause();
        }
        if (audio_) {
            audio_->setMuted(false);
        }
    }
    updateTimeControl();
}

void QtMediaPlayer::applyRate() {
    // Qt changes the rate with a seek from where the pipeline stands to the end the pipeline reports at that moment,
    // or to 0 when it cannot tell yet: a pipeline just starting on a busy machine often cannot, and that seek makes
    // an empty stretch that ends the episode at once, before its first picture. The rate waits, as a seek does,
    // until the pipeline's clock has moved.
    if (running_ && rate_ > 0 && player_->playbackRate() != static_cast<qreal>(rate_)) {
        player_->setPlaybackRate(rate_);
    }
}

void QtMediaPlayer::applyPendingSeek() {
    if (!pendingSeek_) {
        return;
    }
    auto ms = static_cast<qint64>(std::llround(*pendingSeek_ * 1000.0));
    // GStreamer seeks from the target to the stream's end: a target past the end (one kept across a change of
    // episode, or taken from a longer stream) is a seek that cannot be made, with a critical on the terminal.
    if (const qint64 durationMs = player_->duration(); durationMs > 0) {
        ms = std::min(ms, std::max<qint64>(0, durationMs - endSeekMarginMs));
    }
    if (hub_->isHoldingFrames()) {
        // Its first frame ends the hold; should none come, the picture shows what there is after a while.
        hub_->holdFramesBefore(static_cast<double>(ms) / 1000.0);
        frameHold_.start();
    }
    startedAt_ = static_cast<double>(ms) / 1000.0;
    // Until a picture of the new position comes, a hold keeps the position asked for: the last picture before the
    // seek is no longer where playback stands.
    lastFramePosition_ = startedAt_;
    // The seek flushes the pipeline, and with it how late its decoder was.
    lateFramesAtStart_ = lateFrames_.count();
    lateFramesAtLastPicture_ = lateFramesAtStart_;
    lastLateFrame_.invalidate();
    pendingSeek_.reset();
    resetProgressWatch();
    ended_ = false;
    player_->setPosition(ms);
    // The position is taken at once; the completion still arrives on a later turn, as callers expect.
    const quint64 generation = ++seekGeneration_;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == seekGeneration_) {
                finishSeek(true);
            }
            emit periodicTime(currentTime());
        },
        Qt::QueuedConnection);
}

void QtMediaPlayer::resetProgressWatch() {
    lastPosition_ = player_->position();
    lastFrameCount_ = hub_->frameCount();
    lastLateFrameCount_ = lateFrames_.count();
    lastMove_.restart();
    heldPosition_.reset();
    heldTrying_ = false;
    const bool wasHolding = std::exchange(holding_, false);
    if (wasHolding && rate_ > 0 && !ended_ && !error_ && status_ != ItemStatus::failed) {
        resumedAt_.restart();
        player_->play();
    }
    if (std::exchange(stalled_, false) || wasHolding) {
        updateTimeControl();
    }
}

void QtMediaPlayer::holdForData() {
    holding_ = true;
    heldPosition_ = lastFramePosition_;
    heldTrying_ = false;
    heldWaitMs_ = heldTryAfterMs;
    heldSince_.restart();
    // Paused, the pipeline's clock stops with the picture, so nothing is dropped as late when the data comes.
    player_->pause();
    updateTimeControl();
}

void QtMediaPlayer::tryWhileHeld() {
    if (heldTrying_) {
        if (heldSince_.elapsed() < heldTryMs) {
            return;
        }
        heldTrying_ = false;
        heldWaitMs_ = std::min(heldWaitMs_ * 2, heldTryLongestWaitMs);
        heldSince_.restart();
        player_->pause();
        return;
    }
    if (heldSince_.elapsed() < heldWaitMs_ || rate_ <= 0 || ended_ || error_ || status_ == ItemStatus::failed) {
        return;
    }
    heldTrying_ = true;
    heldSince_.restart();
    player_->play();
}

void QtMediaPlayer::checkProgress() {
    // A stream with pictures moves when a new picture comes: GStreamer's position follows its clock, which runs on
    // without data. It moves too when its pictures come too late to be shown and are dropped: the data is there, and
    // the machine is too busy to decode it in time. Held, such a stream would only fall further behind; it goes on
    // as GStreamer goes on, skipping pictures. Without pictures (yet), the position is all there is.
    const bool hasPictures = hub_->frameCount() > 0;
    const qint64 position = player_->position();
    const bool droppedLate = lateFrames_.count() != lastLateFrameCount_;
    if (droppedLate) {
        lastLateFrame_.restart();
    }
    const bool moved = hasPictures ? hub_->frameCount() != lastFrameCount_ || droppedLate : position != lastPosition_;
    if (moved) {
        resetProgressWatch();
        return;
    }
    if (holding_) {
        tryWhileHeld();
    }
    const bool inGrace = resumedAt_.isValid() && resumedAt_.elapsed() < resumeGraceMs;
    const bool late = lateFrames_.count() != lateFramesAtLastPicture_ ||
                      (lastLateFrame_.isValid() && lastLateFrame_.elapsed() < lateQuietMs);
    if (hasPictures && !holding_ && !inGrace && !late && lastMove_.elapsed() >= holdAfterMs &&
        player_->playbackState() == QMediaPlayer::PlayingState) {
        holdForData();
    }
    if (stalled_ || lastMove_.elapsed() < stallDetectionMs) {
        return;
    }
    // Only where Qt still claims the data flows: a stall it reports itself is already waiting and signalled.
    const auto media = player_->mediaStatus();
    if (!holding_ && (player_->playbackState() != QMediaPlayer::PlayingState ||
                      (media != QMediaPlayer::BufferedMedia && media != QMediaPlayer::LoadedMedia))) {
        return;
    }
    stalled_ = true;
    updateTimeControl();
    emit playbackStalled();
}

void QtMediaPlayer::finishSeek(bool finished) {
    if (auto completion = std::exchange(seekCompletion_, {})) {
        completion(finished);
    }
}

QList<AccessLogEvent> QtMediaPlayer::accessLog() const {
    if (!bytesSource_) {
        return {};
    }
    const auto bytes = bytesSource_();
    if (!bytes) {
        return {};
    }
    return {AccessLogEvent{0, *bytes}};
}

void QtMediaPlayer::setStatus(ItemStatus status) {
    if (status_ == status) {
        return;
    }
    status_ = status;
    emit statusChanged();
}

void QtMediaPlayer::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        if (!loaded_) {
            loaded_ = true;
            takePendingSeek();
        }
        if (status_ == ItemStatus::unknown) {
            setStatus(ItemStatus::readyToPlay);
        }
        break;
    case QMediaPlayer::StalledMedia:
        emit playbackStalled();
        break;
    case QMediaPlayer::EndOfMedia: {
        // GStreamer's HLS source ends the stream, without an error, when its last segment cannot be fetched (the
        // server went away, the connection broke, an error status): short of the duration, that is a failure.
        // Judged by where the stream itself got to, not by the picture a hold keeps: on a machine too busy to draw
        // every frame the last one drawn can lie well before the end the stream reached.
        // Faster than real time the position lags further behind the stream (it is read from the pipeline's clock
        // as the machine gets round to it): allow for as much more as the rate adds.
        // Frames dropped as too late to show were there all the same: on a machine too busy to decode in time the
        // last seconds may all be dropped while the clock stands behind them.
        double reached = static_cast<double>(player_->position()) / 1000.0;
        if (const auto dropped = lateFrames_.lastDroppedAt(); dropped && lateFrames_.count() != lateFramesAtStart_) {
            reached = std::max(reached, *dropped);
        }
        const double lagAllowance = std::max(0.0, static_cast<double>(rate_) - 1.0);
        if (isBrokenOffEnd(reached + lagAllowance, duration(), startedAt_)) {
            const QString text = QStringLiteral("The stream broke off at %1 s of %2 s")
                                     .arg(reached, 0, 'f', 1)
                                     .arg(duration(), 0, 'f', 1);
            fail(MediaError{QStringLiteral("Media.Player Error"),
                            static_cast<int>(QMediaPlayer::NetworkError),
                            text,
                            {},
                            URLError{URLError::networkConnectionLost, text}});
            break;
        }
        ended_ = true;
        emit didPlayToEndTime();
        // The platform's player stops at the end of its item; so does the rate.
        if (rate_ != 0) {
            rate_ = 0;
            emit rateChanged();
        }
        break;
    }
    case QMediaPlayer::InvalidMedia:
        if (!error_) {
            errorOccurred(QMediaPlayer::FormatError, player_->errorString());
        }
        break;
    default:
        break;
    }
    updateTimeControl();
}

void QtMediaPlayer::errorOccurred(QMediaPlayer::Error error, const QString& text) {
    if (error == QMediaPlayer::NoError) {
        return;
    }
    // Qt Multimedia passes the pipeline's error on as its text alone; the codes are looked up by that text.
    fail(mapError(error, text, PipelineErrorLog::take(text)));
}

void QtMediaPlayer::fail(const MediaError& error) {
    const bool firstError = !error_;
    // The first error is the cause: what the pipeline reports after it (its stream stopped, too little data to tell
    // the type) follows from it and would hide it.
    if (firstError) {
        error_ = error;
    }
    finishSeek(false);
    hub_->releaseHeldFrames();
    frameHold_.stop();
    if (status_ == ItemStatus::readyToPlay) {
        if (firstError) {
            emit failedToPlayToEndTime(*error_);
        }
    } else {
        setStatus(ItemStatus::failed);
    }
    updateTimeControl();
}

void QtMediaPlayer::updateTimeControl() {
    TimeControlStatus next = TimeControlStatus::paused;
    const bool wantsToPlay = rate_ > 0 && !ended_ && status_ != ItemStatus::failed && !error_;
    if (wantsToPlay) {
        const auto media = player_->mediaStatus();
        const bool flowing = !pendingSeek_ && !stalled_ && !holding_ &&
                             player_->playbackState() == QMediaPlayer::PlayingState &&
                             (media == QMediaPlayer::BufferedMedia || media == QMediaPlayer::LoadedMedia);
        next = flowing ? TimeControlStatus::playing : TimeControlStatus::waitingToPlayAtSpecifiedRate;
    }
    // The position is watched from the pipeline's first movement on, while playback is asked for.
    if (wantsToPlay && running_) {
        if (!progressWatch_.isActive()) {
            lastPosition_ = player_->position();
            lastMove_.restart();
            progressWatch_.start();
        }
    } else {
        progressWatch_.stop();
        stalled_ = false;
        holding_ = false;
    }
    if (next == TimeControlStatus::playing) {
        if (!periodic_.isActive()) {
            periodic_.start();
        }
    } else {
        periodic_.stop();
    }
    if (next != timeControl_) {
        timeControl_ = next;
        emit timeControlStatusChanged();
    }
}

} // namespace corvale
