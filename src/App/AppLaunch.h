#pragma once

#include <memory>

namespace corvale {

class AppDelegate;
class AppLifecycle;
class SceneDelegate;

// The app as it starts: the services' alerts go to the window, the application delegate launches, and the scene
// builds and shows the window with its tabs. The entry point and the end-to-end tests start the app through this
// one road, so that what the tests drive is what a viewer runs. Main thread; destroy it before the QApplication.
class AppLaunch final {
public:
    explicit AppLaunch(AppLifecycle& lifecycle);
    ~AppLaunch();
    AppLaunch(const AppLaunch&) = delete;
    AppLaunch& operator=(const AppLaunch&) = delete;

    // Builds and shows the window; call once, after connecting to the scene's signals.
    void connectScene();

    [[nodiscard]] AppDelegate& delegate() const { return *delegate_; }
    [[nodiscard]] SceneDelegate& scene() const { return *scene_; }

private:
    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<SceneDelegate> scene_;
};

} // namespace corvale
