#pragma once

namespace corvale {

// How the fullscreen player talks back to the embedded player that presented it.
class FullscreenPlayerDelegate {
public:
    virtual ~FullscreenPlayerDelegate() = default;
    // Just before the fullscreen player dismisses itself: the embedded player takes the picture back.
    virtual void fullscreenPlayerWillDismiss() = 0;
    // The viewer chose another normal speed full screen; playback goes on at it after the hand-back.
    virtual void fullscreenPlayerDidChangePlaybackSpeed(float speed) = 0;
};

} // namespace corvale
