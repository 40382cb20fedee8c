#pragma once

namespace corvale {

// Told by the fullscreen player just before it dismisses itself (the embedded player takes the picture back).
class FullscreenPlayerDelegate {
public:
    virtual ~FullscreenPlayerDelegate() = default;
    virtual void fullscreenPlayerWillDismiss() = 0;
};

} // namespace corvale
