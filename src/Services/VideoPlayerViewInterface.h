#pragma once

#include "platform/core/Error.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;

namespace corvale {

class SubtitleManager;

// What the playback manager drives of the embedded player. The player view (a widget, outside the core library)
// implements it; the manager only knows this, so it is tested with a fake. Main thread only.
class VideoPlayerViewInterface {
public:
    // Told when the current item became ready to play (success) and when playback failed with no recovery taking
    // over: (the source is a downloaded copy, success, the failure's message, the failure's error; a null Error when
    // there is none).
    using PlaybackStatusHandler =
        std::function<void(bool isOffline, bool isSuccess, const std::optional<QString>& message, const Error& error)>;
    // Asked to fetch the online stream again and replay it from the given position in seconds.
    using OnlineRecoveryHandler = std::function<void(double resumeTime)>;

    virtual ~VideoPlayerViewInterface() = default;

    // The object whose destruction ends the view; the manager holds the view weakly through it.
    [[nodiscard]] virtual QObject* playerViewObject() = 0;

    // Replaces the current source and starts it at `startTime` seconds (0 = from the start). Returns false when the
    // source was refused; nothing has changed then and the old source keeps playing.
    virtual bool playVideo(const QString& urlString, bool isOffline, double startTime) = 0;

    // Installed by the manager, replacing whatever handler was there.
    virtual void setOnPlaybackStatusChanged(PlaybackStatusHandler handler) = 0;
    virtual void setOnOnlineRecoveryNeeded(OnlineRecoveryHandler handler) = 0;

    // The show that plays, as decimal text: the view's own id and the one its progress saving writes under.
    virtual void setCurrentVideoId(const QString& videoId) = 0;
    virtual void setProgressManagerVideoId(const QString& videoId) = 0;

    // Set around the playVideo of a recovery, so that the replay keeps the view's recovery counters.
    virtual void setIsRecoveryReplay(bool isRecoveryReplay) = 0;

    // The resolution code of the current stream (2, 3, 4 or 5); set from each source that starts.
    [[nodiscard]] virtual int currentResolution() const = 0;
    virtual void setCurrentResolution(int resolution) = 0;

    // The subtitle tracks of the playing episode, as the show page last set them.
    [[nodiscard]] virtual QList<QVariantMap> currentSubtitles() const = 0;

    // The view's own subtitle manager (it owns it for its whole life).
    [[nodiscard]] virtual SubtitleManager& subtitleManager() = 0;

protected:
    VideoPlayerViewInterface() = default;
    VideoPlayerViewInterface(const VideoPlayerViewInterface&) = default;
    VideoPlayerViewInterface& operator=(const VideoPlayerViewInterface&) = default;
};

} // namespace corvale
