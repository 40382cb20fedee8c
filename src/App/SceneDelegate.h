#pragma once

#include <QObject>

#include <memory>

namespace corvale {

class AppLifecycle;
class HistoryUploadHandler;
class HistoryUploadServiceProtocol;
class MainTabBarController;
class NetworkInfoService;
class PhoneWindow;
class SceneLifecycleHandler;

// Owns the app's one window, with the tab bar as its root, in dark appearance. Tells a cold start from a warm one,
// ends the cold start behind the ads-ready gate (at most 15 s) and then checks for an update, restores and resumes
// downloads on every activation, refreshes the session on a warm start, and uploads unsynchronised watch history
// in a background task when the app goes to the background. Main thread.
class SceneDelegate final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SceneDelegate)
public:
    static constexpr double adsReadyTimeoutSeconds = 15;
    static constexpr int updateCheckDelayMs = 2500;
    static inline const char* backgroundTaskName = "UploadHistory";

    // Null collaborators are the shared ones.
    explicit SceneDelegate(AppLifecycle& lifecycle, NetworkInfoService* network = nullptr,
                           HistoryUploadServiceProtocol* history = nullptr, QObject* parent = nullptr);
    ~SceneDelegate() override;

    // Builds and shows the window; the lifecycle follows it from then on.
    void connectScene();

    [[nodiscard]] PhoneWindow* window() const { return window_.get(); }
    [[nodiscard]] MainTabBarController* tabBarController() const;
    [[nodiscard]] SceneLifecycleHandler& lifecycleHandler() const { return *lifecycleHandler_; }
    [[nodiscard]] HistoryUploadHandler& historyUploadHandler() const { return *historyUploadHandler_; }
    [[nodiscard]] bool hasScheduledColdStart() const { return hasScheduledColdStart_; }

    void sceneDidBecomeActive();
    void sceneWillEnterForeground();
    void sceneDidEnterBackground();

signals:
    // The viewer closed the window: the app should quit.
    void closeRequested();
    void coldStartFinished();
    void warmStartPerformed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishColdStart();
    void performWarmStart();
    [[nodiscard]] static bool isSyncEnabled();
    void uploadPendingHistoryInBackground(bool signedIn, bool syncEnabled, HistoryUploadServiceProtocol& history);

    AppLifecycle& lifecycle_;
    NetworkInfoService* network_;
    HistoryUploadServiceProtocol* history_;
    std::unique_ptr<PhoneWindow> window_;
    SceneLifecycleHandler* lifecycleHandler_;
    HistoryUploadHandler* historyUploadHandler_;
    bool hasScheduledColdStart_ = false;
    bool firstPaintLogged_ = false;
};

} // namespace corvale
