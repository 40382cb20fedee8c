#include "Networking/APIEnvironment.h"

#include "platform/core/SharedInstances.h"

#include <QLocale>

#include <memory>
#include <mutex>

namespace corvale {

namespace {

std::mutex& environmentMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const APIEnvironment>& installed() {
    static std::shared_ptr<const APIEnvironment> environment = [] {
        SharedInstances::registerReset([] { APIEnvironment::install({}); });
        return std::make_shared<const APIEnvironment>(APIEnvironment::defaults());
    }();
    return environment;
}

QString localeRegion() {
    const auto territory = QLocale::system().territory();
    if (territory == QLocale::AnyTerritory)
        return QStringLiteral("US");
    const auto code = QLocale::territoryToCode(territory);
    return code.isEmpty() ? QStringLiteral("US") : code;
}

} // namespace

APIEnvironment APIEnvironment::defaults() {
    APIEnvironment e;
    e.userToken = [] { return QString(); };
    e.deviceId = [] { return QString(); };
    e.apiLanguageCode = [] { return QStringLiteral("en_US"); };
    e.systemRegion = [] { return localeRegion(); };
    e.actualRegion = [] { return std::optional<QString>(); };
    e.environmentFlags = [] { return 0; };
    e.logoutKeepingLocalData = [] {};
    return e;
}

APIEnvironment APIEnvironment::current() {
    std::lock_guard lock(environmentMutex());
    return *installed();
}

void APIEnvironment::install(APIEnvironment environment) {
    const auto fallback = defaults();
    if (!environment.userToken)
        environment.userToken = fallback.userToken;
    if (!environment.deviceId)
        environment.deviceId = fallback.deviceId;
    if (!environment.apiLanguageCode)
        environment.apiLanguageCode = fallback.apiLanguageCode;
    if (!environment.systemRegion)
        environment.systemRegion = fallback.systemRegion;
    if (!environment.actualRegion)
        environment.actualRegion = fallback.actualRegion;
    if (!environment.environmentFlags)
        environment.environmentFlags = fallback.environmentFlags;
    if (!environment.logoutKeepingLocalData)
        environment.logoutKeepingLocalData = fallback.logoutKeepingLocalData;
    auto next = std::make_shared<const APIEnvironment>(std::move(environment));
    std::lock_guard lock(environmentMutex());
    installed() = std::move(next);
}

} // namespace corvale
