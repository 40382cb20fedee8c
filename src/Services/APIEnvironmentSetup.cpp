/*
 * Fills a table of callbacks through which the networking code reads the app's services, then
 * installs it as a whole. The callbacks look the services up when called, so a new token or
 * language shows in the next request.
 */
#include "Services/APIEnvironmentSetup.h"

#include "Networking/APIEnvironment.h"
#include "Services/AppInfoUtils.h"
#include "Services/KeychainService.h"
#include "Services/LanguageService.h"
#include "Services/NetworkInfoService.h"
#include "Services/UserService.h"

namespace corvale {

void APIEnvironmentSetup::install() {
    // Created here, on the main thread, before any request reads them from another thread.
    (void)UserService::shared();
    (void)NetworkInfoService::shared();

    APIEnvironment environment;
    // Being signed out is passed on as an empty token, for which buildHeaders omits Authorization.
    environment.userToken = [] { return UserService::shared().userToken().value_or(QString()); };
    environment.deviceId = [] { return DeviceIDManager::currentDeviceId(); };
    environment.apiLanguageCode = [] {
        return AppInfoUtils::apiLanguageCode(LanguageService::currentEffectiveLanguage());
    };
    environment.systemRegion = [] { return NetworkInfoService::shared().systemRegion(); };
    environment.actualRegion = []() -> std::optional<QString> {
        // Reads just the cached lookup; without one the empty result makes buildHeaders send the
        // system region instead.
        if (const auto cached = NetworkInfoService::shared().cachedGeoIPInfo())
            return cached->countryCode;
        return std::nullopt;
    };
    environment.environmentFlags = [] { return NetworkInfoService::shared().environmentFlags(); };
    environment.logoutKeepingLocalData = [] { UserService::shared().logout(true, true); };
    APIEnvironment::install(std::move(environment));
}

} // namespace corvale
