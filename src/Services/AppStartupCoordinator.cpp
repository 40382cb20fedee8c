#include "Services/AppStartupCoordinator.h"

#include "Services/AdsBootstrap.h"
#include "Services/ConsentCoordinator.h"
#include "Services/IDFACoordinator.h"
#include "Services/NetworkInfoService.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/MobileAds.h"

#include <QPointer>

namespace corvale {

AppStartupCoordinator::AppStartupCoordinator(QObject* parent)
    : QObject(parent) {}

void AppStartupCoordinator::prepareRegionInfo(NetworkInfoService& service, std::function<void()> completion) {
    QPointer<NetworkInfoService> guard(&service);
    auto check = [guard, completion] {
        if (!guard) {
            if (completion)
                completion();
            return;
        }
        guard->refreshRegionStatus([completion](bool) {
            if (completion)
                completion();
        });
    };
    if (service.cachedGeoIPInfo() && service.isGeoIPCacheValid()) {
        check();
        return;
    }
    // The look-up's answer is not used here: on success it has filled the cache that the check reads; after a
    // failure the check looks up once more.
    service.fetchGeoIPInfo([check](std::optional<GeoIPInfo>) { check(); });
}

void AppStartupCoordinator::handleAdSDKInitResult(const std::optional<Error>& error, const QString&,
                                                  std::function<void()> continuation) {
    // The application identifier is a build setting and stays out of the log.
    if (error)
        Log::line(QStringLiteral("❌ [AppStartupCoordinator] 广告SDK初始化失败: ") + error->localizedDescription());
    else
        Log::line(QStringLiteral("✅ [AppStartupCoordinator] 广告SDK初始化成功"));
    MainQueue::async(std::move(continuation));
}

void AppStartupCoordinator::runFirstActivation(ConsentCoordinator& consentCoordinator, IDFACoordinator& idfaCoordinator,
                                               Consent& consent, MobileAds& ads, const QString& applicationIdentifier) {
    QPointer<IDFACoordinator> idfa(&idfaCoordinator);
    consentCoordinator.requestConsent(nullptr, [idfa, &consent, &ads, applicationIdentifier] {
        auto startAds = [&consent, &ads, applicationIdentifier] {
            if (!consent.canRequestAds()) {
                Log::line(QStringLiteral(
                    "ℹ️ [AppStartupCoordinator] 同意状态不允许请求广告，跳过广告SDK初始化"));
                AdsBootstrap::markReady();
                return;
            }
            ads.start(applicationIdentifier, [applicationIdentifier](std::optional<Error> error) {
                handleAdSDKInitResult(error, applicationIdentifier, [] { AdsBootstrap::markReady(); });
            });
        };
        if (idfa)
            idfa->requestTrackingAuthorization(startAds);
        else
            startAds();
    });
}

} // namespace corvale
