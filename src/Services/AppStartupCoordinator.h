#pragma once

#include "platform/core/Error.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace corvale {

class ConsentCoordinator;
class Consent;
class IDFACoordinator;
class MobileAds;
class NetworkInfoService;

// Start-up steps the application delegate drives: the region preparation at launch and, at the first activation,
// consent → tracking → ad-SDK start, which opens the AdsBootstrap gate. Main thread.
class AppStartupCoordinator final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppStartupCoordinator)
public:
    explicit AppStartupCoordinator(QObject* parent = nullptr);

    // The launch's region preparation: the cached geo-IP answer while it is fresh, else a new look-up, then the
    // region check. `completion` (optional) runs on the main thread when the check has ended.
    static void prepareRegionInfo(NetworkInfoService& service, std::function<void()> completion = {});

    // Logs the ad-SDK start's outcome (from any thread), then runs `continuation` on the main queue.
    static void handleAdSDKInitResult(const std::optional<Error>& error, const QString& applicationIdentifier,
                                      std::function<void()> continuation);

    // The first activation's chain: consent flow, tracking request, then the ad-SDK start (skipped when consent
    // forbids ads); the gate opens when that start has finished, failed or been skipped.
    static void runFirstActivation(ConsentCoordinator& consentCoordinator, IDFACoordinator& idfaCoordinator,
                                   Consent& consent, MobileAds& ads, const QString& applicationIdentifier);
};

} // namespace corvale
