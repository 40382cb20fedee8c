#pragma once

namespace corvale {

// When to ask for a store review: after most of an episode was watched, never in the first 24 hours after
// installation, never again once the viewer rated or declined for good. Type-level; main thread.
class AppRatingService final {
public:
    AppRatingService() = delete;

    [[nodiscard]] static bool shouldShowRatingPrompt();
    static void markShouldShowRatingPrompt();
    static void markRated();
    static void remindLater();
    static void neverRemind();
    // Asks the platform's review sheet in the active window; nothing when the app is not in the foreground.
    static void requestReview();
};

} // namespace corvale
