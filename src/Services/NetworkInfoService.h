#pragma once

#include "Models/GeoIPInfo.h"
#include "platform/core/NetworkPath.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace corvale {

class NetworkPathSource;

// The one source of network and region facts: follows the network path (online, Wi-Fi-like or cellular, the first
// interface's type, a VPN tunnel), looks up the public region through a geo-IP service and keeps that answer for a
// day, and decides whether the service is blocked in the viewer's region. Lives on the main thread, where every
// property is written and every notification posted; the getters, environmentFlags and isRegionBlocked are safe from
// any thread (requests are built off the main thread).
class NetworkInfoService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkInfoService)
public:
    struct Dependencies {
        std::shared_ptr<NetworkPathSource> pathSource;   // the system's network, or a test's fake
        QUrl geoIPURL;                                   // a setting: [geoIP] url
        std::function<double()> now;                     // seconds since 1970
        QString systemRegion;                            // the device locale's region
        std::function<QStringList()> blockedRegions;     // ConfigService, read on the main thread
        std::function<QStringList()> unsupportedRegions; // ConfigService, read on the main thread
    };

    static inline const QString networkStatusDidChange = QStringLiteral("NetworkInfoService.networkStatusDidChange");
    static inline const QString regionDidChange = QStringLiteral("NetworkInfoService.regionDidChange");
    static inline const QString cacheKey = QStringLiteral("NetworkInfoService.regionInfo");
    static inline const QString cacheTimestampKey = QStringLiteral("NetworkInfoService.regionInfoTimestamp");
    static constexpr double cacheExpirationInterval = 86400;

    static NetworkInfoService& shared();
    // The app's dependencies: the system's network path, the configured endpoint, the clock, the locale, the
    // remote configuration. Unset members of `dependencies` get these.
    [[nodiscard]] static Dependencies defaultDependencies();

    explicit NetworkInfoService(Dependencies dependencies, QObject* parent = nullptr);
    ~NetworkInfoService() override;

    // Published properties.
    [[nodiscard]] bool isVPNConnected() const;
    [[nodiscard]] QString systemRegion() const;
    [[nodiscard]] QString actualRegion() const;
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] bool isWiFi() const;
    [[nodiscard]] std::optional<NetworkTransport> connectionType() const;
    [[nodiscard]] bool isBlocked() const;
    [[nodiscard]] std::optional<GeoIPInfo> currentRegion() const;

    virtual void startMonitoring();
    // Looks up the region; the completion gets the answer (none on failure) on the main thread.
    virtual void fetchGeoIPInfo(std::function<void(std::optional<GeoIPInfo>)> completion = {});
    virtual void observeVStatusChanges();
    // The region check; the completion gets the new isBlocked on the main thread. Of overlapping checks only the
    // newest one started changes the state.
    virtual void refreshRegionStatus(std::function<void(bool)> completion = {});
    virtual void postRegionDidChange();
    [[nodiscard]] virtual int environmentFlags() const;
    [[nodiscard]] virtual bool isRegionBlocked() const;
    [[nodiscard]] virtual std::optional<GeoIPInfo> cachedGeoIPInfo() const;
    virtual void cacheGeoIPInfo(const GeoIPInfo& info);
    virtual void restoreCachedRegion();
    [[nodiscard]] virtual bool isGeoIPCacheValid() const;

    [[nodiscard]] static QString connectionTypeName(std::optional<NetworkTransport> type);
    [[nodiscard]] static bool detectWiFi(const NetworkPath& path);
    [[nodiscard]] static bool detectVPN(const NetworkPath& path);

signals:
    // Emitted on every assignment, also when the value stays the same.
    void isVPNConnectedChanged(bool value);
    void actualRegionChanged(const QString& value);
    void isConnectedChanged(bool value);
    void isWiFiChanged(bool value);
    void connectionTypeChanged();
    void isBlockedChanged(bool value);
    void currentRegionChanged();

private:
    struct Private;
    std::unique_ptr<Private> d_;

    void handlePathUpdate(const NetworkPath& path);
    void applyNetworkStatus(bool connected, bool wifi, std::optional<NetworkTransport> type, bool vpn);
    void setCurrentRegion(std::optional<GeoIPInfo> region);
    void setActualRegion(const QString& region);
    void refreshConfigSnapshot();
    void refreshVStatusSnapshot();
    [[nodiscard]] QString regionCodeForFlags() const;
};

} // namespace corvale
