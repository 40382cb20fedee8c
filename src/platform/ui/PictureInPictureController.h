#pragma once

#include "platform/core/Error.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/media/VideoGravity.h"
#include "platform/ui/VideoSurfaceView.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace corvale {

class MediaPlayer;
class PictureInPictureController;
class VideoSurfaceView;

// What a picture-in-picture controller tells its owner, in the order things happen.
class PictureInPictureControllerDelegate {
public:
    virtual ~PictureInPictureControllerDelegate() = default;
    virtual void pictureInPictureControllerWillStart(PictureInPictureController& controller) = 0;
    virtual void pictureInPictureControllerDidStart(PictureInPictureController& controller) = 0;
    virtual void pictureInPictureControllerWillStop(PictureInPictureController& controller) = 0;
    virtual void pictureInPictureControllerDidStop(PictureInPictureController& controller) = 0;
    virtual void pictureInPictureControllerFailedToStart(PictureInPictureController& controller,
                                                         const Error& error) = 0;
    // The viewer asked to go back to the app: restore the interface, then call the completion.
    virtual void pictureInPictureControllerRestoreUserInterface(PictureInPictureController& controller,
                                                                std::function<void(bool restored)> completion) = 0;
};

// Picture in picture: a small frameless window that stays on top of every other window and shows the same frames
// as the player's other surfaces (no second decode). It has a button to close it and one to return to the app; it
// can be dragged. GUI thread only.
class PictureInPictureController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureInPictureController)
public:
    explicit PictureInPictureController(MediaPlayer* player, QObject* parent = nullptr);
    ~PictureInPictureController() override;

    // Whether this desktop can show such a window at all (a screen exists).
    [[nodiscard]] static bool isPictureInPictureSupported();

    void setDelegate(PictureInPictureControllerDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] MediaPlayer* player() const { return player_; }
    // Possible while the player is alive and its item has not failed.
    [[nodiscard]] bool isPictureInPicturePossible() const;
    [[nodiscard]] bool isPictureInPictureActive() const { return active_; }
    void setVideoGravity(VideoGravity gravity);

    void startPictureInPicture();
    void stopPictureInPicture();
    // What the window's return button does: restore the app's interface, then close.
    void restoreUserInterface();

    // The window while active (tests look at it).
    [[nodiscard]] QWidget* window() const { return window_; }
    [[nodiscard]] VideoSurfaceView* surface() const { return surface_; }

private:
    QPointer<MediaPlayer> player_;
    PictureInPictureControllerDelegate* delegate_ = nullptr;
    QPointer<QWidget> window_;
    QPointer<VideoSurfaceView> surface_;
    VideoGravity gravity_ = VideoGravity::resizeAspect;
    bool active_ = false;
};

} // namespace corvale
