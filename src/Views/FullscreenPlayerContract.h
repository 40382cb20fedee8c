#pragma once

#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class FullscreenPlayerDelegate;
class MediaPlayer;
class SubtitleManager;

// What the embedded player needs of the fullscreen player: it is built on the embedded player's own player and
// subtitle manager, shows and plays that same player, and reports back through the callbacks below. The
// fullscreen player registers its factory; without one, the embedded player stays embedded. GUI thread only.
class FullscreenPlayerContract : public ViewController {
    Q_OBJECT
public:
    struct Arguments {
        MediaPlayer* player = nullptr;
        SubtitleManager* subtitleManager = nullptr;
        QList<QVariantMap> episodes;
        int currentEpisodeIndex = 0;
        QList<QVariantMap> currentSubtitles;
        std::optional<QString> videoTitle;
        std::optional<QString> originalVideoTitle;
        float playbackSpeed = 1.0F;
        std::optional<int> contentType;
    };
    using Factory = std::function<FullscreenPlayerContract*(const Arguments& arguments)>;

    static void setFactory(Factory factory);
    // The fullscreen player for these arguments, or null while no fullscreen player is registered.
    [[nodiscard]] static FullscreenPlayerContract* make(const Arguments& arguments);

    // The show page of the host, for the fullscreen player's own calls into it.
    QPointer<ViewController> detailViewControllerForCallbacks;
    // Taken out and run once after the fullscreen player's own dismissal.
    std::function<void()> onFullscreenDismissed;
    FullscreenPlayerDelegate* delegate = nullptr;
    std::function<void(int index)> onEpisodeSelected;
    std::function<void(int resolution)> onResolutionChanged;
    std::optional<QUuid> presentIdentifier;

    [[nodiscard]] virtual MediaPlayer* player() const = 0;
    [[nodiscard]] virtual float currentPlaybackSpeed() const = 0;
    // Moves onto a new player; plays it 0.1 s later when `autoPlay`, else follows its rate.
    virtual void replacePlayer(MediaPlayer* player, bool autoPlay) = 0;
    virtual void pauseVideo() = 0;
    virtual void resetHideControlsTimer() = 0;
    virtual void setVideoTitle(const QString& title) = 0;
    virtual void dismissFullscreen() = 0;

protected:
    explicit FullscreenPlayerContract(QWidget* parent = nullptr);
};

} // namespace corvale
