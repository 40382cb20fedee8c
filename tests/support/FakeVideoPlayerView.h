#pragma once

#include "Services/LoadingIndicatorInterface.h"
#include "Services/SubtitleManager.h"
#include "Services/VideoPlayerViewInterface.h"

#include <QObject>

namespace corvale::test {

// A player view that records what the playback manager asks of it and lets a test play the player's part:
// report ready or failed, ask for an online recovery, refuse a source.
class FakeVideoPlayerView final : public QObject, public VideoPlayerViewInterface {
public:
    struct PlayCall {
        QString urlString;
        bool isOffline = false;
        double startTime = 0;
        bool wasRecoveryReplay = false;
        QString videoId;         // the view's currentVideoId when playVideo was called
        QString progressVideoId; // the progress manager's, at the same moment
        int resolution = 0;      // currentResolution at the same moment
    };

    explicit FakeVideoPlayerView(QObject* parent = nullptr)
        : QObject(parent) {}

    QObject* playerViewObject() override { return this; }

    bool playVideo(const QString& urlString, bool isOffline, double startTime) override {
        if (refuseSources)
            return false;
        plays.append({urlString, isOffline, startTime, isRecoveryReplay, currentVideoId, progressVideoId, resolution});
        currentIsOffline = isOffline;
        return true;
    }

    void setOnPlaybackStatusChanged(PlaybackStatusHandler handler) override {
        onPlaybackStatusChanged = std::move(handler);
    }
    void setOnOnlineRecoveryNeeded(OnlineRecoveryHandler handler) override {
        onOnlineRecoveryNeeded = std::move(handler);
    }
    void setCurrentVideoId(const QString& videoId) override { currentVideoId = videoId; }
    void setProgressManagerVideoId(const QString& videoId) override { progressVideoId = videoId; }
    void setIsRecoveryReplay(bool value) override { isRecoveryReplay = value; }
    int currentResolution() const override { return resolution; }
    void setCurrentResolution(int value) override { resolution = value; }
    QList<QVariantMap> currentSubtitles() const override { return subtitles; }
    SubtitleManager& subtitleManager() override { return subtitleManager_; }

    // The player's part.
    void reportReady() {
        if (onPlaybackStatusChanged)
            onPlaybackStatusChanged(currentIsOffline, true, std::nullopt, Error());
    }
    void reportFailure(const std::optional<QString>& message, const Error& error = Error()) {
        if (onPlaybackStatusChanged)
            onPlaybackStatusChanged(currentIsOffline, false, message, error);
    }
    void requestOnlineRecovery(double resumeTime) {
        if (onOnlineRecoveryNeeded)
            onOnlineRecoveryNeeded(resumeTime);
    }

    QList<PlayCall> plays;
    PlaybackStatusHandler onPlaybackStatusChanged;
    OnlineRecoveryHandler onOnlineRecoveryNeeded;
    QString currentVideoId;
    QString progressVideoId;
    bool isRecoveryReplay = false;
    bool currentIsOffline = false;
    bool refuseSources = false;
    int resolution = 4;
    QList<QVariantMap> subtitles;

private:
    SubtitleManager subtitleManager_;
};

// A spinner that only remembers whether it turns.
class FakeLoadingIndicator final : public QObject, public LoadingIndicatorInterface {
public:
    explicit FakeLoadingIndicator(QObject* parent = nullptr)
        : QObject(parent) {}

    QObject* loadingIndicatorObject() override { return this; }
    void startAnimating() override {
        isAnimating = true;
        ++starts;
    }
    void stopAnimating() override {
        isAnimating = false;
        ++stops;
    }

    bool isAnimating = false;
    int starts = 0;
    int stops = 0;
};

} // namespace corvale::test
