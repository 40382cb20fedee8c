#pragma once

#include "platform/core/NotificationCenter.h"

#include <QObject>

namespace corvale {

class AppLifecycle;
class AppLifecycleHandler;
class AppStartupCoordinator;
class ConsentCoordinator;
class IDFACoordinator;
class NetworkInfoService;
struct NotificationRequest;

// The application delegate: brings the process-wide services up in order, points the realtime database at its
// address, starts cloud sync for a signed-in viewer who switched it on (merging what their other devices changed
// meanwhile), runs consent → tracking → ad-SDK start once at the first activation (which opens the ads-ready gate),
// re-checks the region after every configuration update and decides how local notifications show while the app is
// in the foreground. Main thread.
class AppDelegate final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDelegate)
public:
    static constexpr int startSyncDelayMs = 1000;

    // `network` is the service the launch prepares and the network handler follows (the shared one when null).
    explicit AppDelegate(AppLifecycle& lifecycle, NetworkInfoService* network = nullptr, QObject* parent = nullptr);
    ~AppDelegate() override;

    bool didFinishLaunching();
    void applicationWillResignActive();
    void applicationWillTerminate();
    // Whether a delivered notification is shown while the app runs: the continue-watching reminder is not shown
    // while the app is active; everything else shows as a banner with sound.
    [[nodiscard]] bool shouldPresentNotification(const NotificationRequest& request) const;

    [[nodiscard]] AppLifecycleHandler& lifecycleHandler() const { return *lifecycleHandler_; }
    [[nodiscard]] bool isObservingFirstActivation() const { return adsBootstrapActiveObserver_.isRegistered(); }

private:
    void configureRealtimeDatabase();
    void startSyncIfEnabled();
    void observeFirstActivationForAds();
    void startConsentFlow();
    void handleConfigDidUpdate();
    void removeObservers();

    AppLifecycle& lifecycle_;
    NetworkInfoService* network_;
    AppStartupCoordinator* startupCoordinator_;
    ConsentCoordinator* consentCoordinator_;
    IDFACoordinator* idfaCoordinator_;
    AppLifecycleHandler* lifecycleHandler_;
    NotificationToken configDidUpdateObserver_;
    NotificationToken adsBootstrapActiveObserver_;
};

} // namespace corvale
