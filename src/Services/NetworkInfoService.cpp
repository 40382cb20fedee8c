/*
 * Watches the network path and the viewer's region and answers questions about both from any
 * thread. Path reports arrive on a serial queue, are reduced to plain values there and are stored
 * on the main thread, which then emits signals and posts notifications. The region comes from a
 * geo-IP lookup cached in the defaults, with the system region as the fallback; matched against
 * the configured lists it gives the blocked state. One mutex guards the shared values and is
 * released before anything is emitted. Numbered tickets keep late answers from overriding newer
 * ones.
 */
#include "Services/NetworkInfoService.h"

#include "Services/ConfigService.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NetworkPathMonitor.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/SystemNetworkPathSource.h"
#include "platform/core/UserDefaults.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <mutex>

namespace corvale {

namespace {

const QString kVStatusChanged = QStringLiteral("APIServiceVStatusDidChangeNotification");
// While vstatus has this value no region counts as blocked.
const QString kReviewMode = QStringLiteral("ing");

QString localeRegion() {
    const auto code = Locale::regionCode();
    return code.isEmpty() ? QStringLiteral("US") : code;
}

} // namespace

struct NetworkInfoService::Private {
    Dependencies deps;
    std::unique_ptr<SerialQueue> queue;
    std::unique_ptr<NetworkPathMonitor> monitor;
    QNetworkAccessManager* network = nullptr;
    std::vector<NotificationToken> observers;

    // Written on the main thread, read from any thread.
    mutable std::mutex mutex;
    bool isVPNConnected = false;
    QString systemRegion;
    QString actualRegion;
    // Connected and WiFi are assumed until a path says otherwise.
    bool isConnected = true;
    bool isWiFi = true;
    std::optional<NetworkTransport> connectionType;
    bool isBlocked = false;
    std::optional<GeoIPInfo> currentRegion;
    // Snapshots of main-thread state that the off-main readers need.
    QStringList blockedRegions;
    QStringList unsupportedRegions;
    QString vstatus;

    // Main thread only: the newest region check and geo-IP lookup started, and the newest lookup that answered.
    quint64 latestRegionCheck = 0;
    quint64 latestLookup = 0;
    quint64 newestAnsweredLookup = 0;
};

NetworkInfoService& NetworkInfoService::shared() {
    return SharedSlot<NetworkInfoService>::get(
        [] { return std::make_unique<NetworkInfoService>(defaultDependencies()); });
}

NetworkInfoService::Dependencies NetworkInfoService::defaultDependencies() {
    Dependencies deps;
    deps.pathSource = std::make_shared<SystemNetworkPathSource>();
    deps.geoIPURL = QUrl(AppConfig::string(QStringLiteral("geoIP/url")));
    deps.now = [] { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    deps.systemRegion = localeRegion();
    deps.blockedRegions = [] { return ConfigService::shared().blockedRegions(); };
    deps.unsupportedRegions = [] { return ConfigService::shared().unsupportedRegions(); };
    return deps;
}

NetworkInfoService::NetworkInfoService(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , d_(std::make_unique<Private>()) {
    // Each gap is filled with the real source, so a caller replaces only what it names. The geo-IP
    // address is not filled in: left empty, it turns lookups off.
    auto fallback = defaultDependencies();
    if (!dependencies.pathSource)
        dependencies.pathSource = std::move(fallback.pathSource);
    if (!dependencies.now)
        dependencies.now = fallback.now;
    if (dependencies.systemRegion.isEmpty())
        dependencies.systemRegion = fallback.systemRegion;
    if (!dependencies.blockedRegions)
        dependencies.blockedRegions = fallback.blockedRegions;
    if (!dependencies.unsupportedRegions)
        dependencies.unsupportedRegions = fallback.unsupportedRegions;
    d_->deps = std::move(dependencies);
    d_->queue = std::make_unique<SerialQueue>(QStringLiteral("NetworkInfoService"));
    d_->monitor = std::make_unique<NetworkPathMonitor>(d_->deps.pathSource);
    d_->network = new QNetworkAccessManager(this);
    d_->systemRegion = d_->deps.systemRegion;
    // Both snapshots are filled before observers and monitoring start, so isRegionBlocked() has
    // lists to work with from the beginning.
    refreshConfigSnapshot();
    refreshVStatusSnapshot();
    d_->observers.push_back(NotificationCenter::defaultCenter().addObserver(
        ConfigService::configDidUpdate, this, [this](const Notification&) { refreshConfigSnapshot(); }, true));
    NetworkInfoService::startMonitoring();
    NetworkInfoService::restoreCachedRegion();
    NetworkInfoService::observeVStatusChanges();
}

NetworkInfoService::~NetworkInfoService() {
    d_->observers.clear();
    d_->monitor->cancel();
    // Path reports still queued finish before the state goes; they only queue work guarded by this object.
    d_->queue.reset();
}

// This and the getters below return copies taken under the lock. Two calls in a row may still
// straddle an update.
bool NetworkInfoService::isVPNConnected() const {
    std::lock_guard lock(d_->mutex);
    return d_->isVPNConnected;
}
QString NetworkInfoService::systemRegion() const {
    std::lock_guard lock(d_->mutex);
    return d_->systemRegion;
}
QString NetworkInfoService::actualRegion() const {
    std::lock_guard lock(d_->mutex);
    return d_->actualRegion;
}
bool NetworkInfoService::isConnected() const {
    std::lock_guard lock(d_->mutex);
    return d_->isConnected;
}
bool NetworkInfoService::isWiFi() const {
    std::lock_guard lock(d_->mutex);
    return d_->isWiFi;
}
std::optional<NetworkTransport> NetworkInfoService::connectionType() const {
    std::lock_guard lock(d_->mutex);
    return d_->connectionType;
}
bool NetworkInfoService::isBlocked() const {
    std::lock_guard lock(d_->mutex);
    return d_->isBlocked;
}
std::optional<GeoIPInfo> NetworkInfoService::currentRegion() const {
    std::lock_guard lock(d_->mutex);
    return d_->currentRegion;
}

void NetworkInfoService::startMonitoring() {
    // The current path gives an early connection state; WiFi, transport and VPN wait for the first
    // report.
    const bool connected = d_->monitor->currentPath().isSatisfied();
    MainQueue::async(this, [this, connected] {
        {
            std::lock_guard lock(d_->mutex);
            d_->isConnected = connected;
        }
        emit isConnectedChanged(connected);
    });
    QPointer<NetworkInfoService> self(this);
    d_->monitor->start(
        [self](const NetworkPath& path) {
            if (self)
                self->handlePathUpdate(path);
        },
        d_->queue.get());
}

// Runs on the monitor's queue and touches no shared state there; the four results go to the main
// thread together, so one report is applied as a unit.
void NetworkInfoService::handlePathUpdate(const NetworkPath& path) {
    const bool connected = path.isSatisfied();
    const auto type = path.transport();
    const bool wifi = detectWiFi(path);
    const bool vpn = detectVPN(path);
    MainQueue::async(this, [this, connected, wifi, type, vpn] { applyNetworkStatus(connected, wifi, type, vpn); });
}

// True for wired connections too. Without WiFi or Ethernet, a path counts as WiFi unless it uses
// cellular, so one with only an unknown transport gives true; an unsatisfied path gives false.
bool NetworkInfoService::detectWiFi(const NetworkPath& path) {
    if (!path.isSatisfied())
        return false;
    if (path.usesInterfaceType(NetworkTransport::wifi) || path.usesInterfaceType(NetworkTransport::wiredEthernet))
        return true;
    return !path.usesInterfaceType(NetworkTransport::cellular);
}

// Judges by interface names alone, ignoring case: "utun3" and "tun0" match a marker, "eth0" and
// "wlan0" do not.
bool NetworkInfoService::detectVPN(const NetworkPath& path) {
    static const QStringList markers{QStringLiteral("tun"), QStringLiteral("tap"), QStringLiteral("ipsec"),
                                     QStringLiteral("ppp"), QStringLiteral("utun")};
    for (const auto& iface : path.availableInterfaces) {
        const auto name = iface.name.toLower();
        for (const auto& marker : markers)
            if (name.contains(marker))
                return true;
        // WireGuard tunnels on Linux are named wg0, wg1, ...
        if (name.startsWith(QLatin1String("wg")))
            return true;
    }
    return false;
}

// Compares with the old values first, then stores and signals each field. The signals go out for
// every report, even an unchanged one; the notification needs a real change.
void NetworkInfoService::applyNetworkStatus(bool connected, bool wifi, std::optional<NetworkTransport> type, bool vpn) {
    bool wasConnected, wasWiFi, wasVPN;
    std::optional<NetworkTransport> previousType;
    {
        std::lock_guard lock(d_->mutex);
        wasConnected = d_->isConnected;
        wasWiFi = d_->isWiFi;
        previousType = d_->connectionType;
        wasVPN = d_->isVPNConnected;
    }
    const bool connectivityChanged = wasConnected != connected;
    const bool wifiStatusChanged = wasWiFi != wifi;
    const bool typeChanged = previousType != type;
    const bool vpnStatusChanged = wasVPN != vpn;

    {
        std::lock_guard lock(d_->mutex);
        d_->isConnected = connected;
    }
    // Emitted with the lock released: a slot that calls isConnected() would otherwise lock the
    // same mutex twice and hang. The other three fields still hold their old values at this point.
    emit isConnectedChanged(connected);
    {
        std::lock_guard lock(d_->mutex);
        d_->isWiFi = wifi;
    }
    emit isWiFiChanged(wifi);
    {
        std::lock_guard lock(d_->mutex);
        d_->connectionType = type;
    }
    emit connectionTypeChanged();
    {
        std::lock_guard lock(d_->mutex);
        d_->isVPNConnected = vpn;
    }
    emit isVPNConnectedChanged(vpn);

    // Posted last, so observers see all four new values. Going from WiFi to cellular posts once,
    // with isConnected true, isWiFi false and both connectionTypeChanged and wifiStatusChanged
    // true. The first report with a known transport also counts as a change, since connectionType
    // starts empty.
    if (connectivityChanged || wifiStatusChanged || typeChanged || vpnStatusChanged) {
        NotificationCenter::defaultCenter().post(
            networkStatusDidChange, {},
            {{QStringLiteral("wasConnected"), wasConnected},
             {QStringLiteral("isConnected"), connected},
             {QStringLiteral("isWiFi"), wifi},
             {QStringLiteral("previousConnectionType"), connectionTypeName(previousType)},
             {QStringLiteral("connectionType"), connectionTypeName(type)},
             {QStringLiteral("connectionTypeChanged"), typeChanged},
             {QStringLiteral("wifiStatusChanged"), wifiStatusChanged},
             {QStringLiteral("vpnStatusChanged"), vpnStatusChanged}});
    }
}

QString NetworkInfoService::connectionTypeName(std::optional<NetworkTransport> type) {
    if (!type)
        return QStringLiteral("未知");
    switch (*type) {
    case NetworkTransport::wifi:
        return QStringLiteral("WiFi");
    case NetworkTransport::cellular:
        return QStringLiteral("Cellular");
    case NetworkTransport::wiredEthernet:
        return QStringLiteral("Ethernet");
    case NetworkTransport::loopback:
        return QStringLiteral("Loopback");
    case NetworkTransport::other:
        return QStringLiteral("Other");
    }
    return QStringLiteral("Unknown");
}

// Looks the region up without consulting the cache. The completion gets nothing on a bad address,
// a failed request or an unreadable answer; what was stored earlier then stays.
void NetworkInfoService::fetchGeoIPInfo(std::function<void(std::optional<GeoIPInfo>)> completion) {
    MainQueue::async(this, [this, completion = std::move(completion)] {
        const auto finish = [completion](std::optional<GeoIPInfo> result) {
            if (completion)
                completion(std::move(result));
        };
        const QUrl url = d_->deps.geoIPURL;
        const auto scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() ||
            (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
            finish(std::nullopt);
            return;
        }
        const auto ticket = ++d_->latestLookup;
        Log::line(QStringLiteral("🌍 [NetworkInfoService] 开始获取IP区域信息"));
        QNetworkRequest request(url);
        request.setTransferTimeout(30000);
        auto* reply = d_->network->get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, ticket, finish] {
            reply->deleteLater();
            const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // No status code means that no HTTP response came, as after a timeout or a failed name
            // lookup.
            if (!status.isValid()) {
                Log::line(QStringLiteral("❌ 获取IP区域信息失败: ") + reply->errorString());
                finish(std::nullopt);
                return;
            }
            if (status.toInt() != 200) {
                finish(std::nullopt);
                return;
            }
            QString decodeError;
            const auto info = GeoIPInfo::fromJsonData(reply->readAll(), &decodeError);
            if (!info) {
                Log::line(QStringLiteral("❌ 获取IP区域信息失败: ") + decodeError);
                finish(std::nullopt);
                return;
            }
            // An older lookup that answers late never overwrites a newer one's answer. Until the newer one has
            // answered, the older answer is the freshest known and is kept: else the check that follows it finds
            // no cache and looks up once more.
            if (ticket > d_->newestAnsweredLookup) {
                // With lookups 1 and 2 under way and 2 answering first, this becomes 2, and the
                // later answer of 1 fails the test and is not stored.
                d_->newestAnsweredLookup = ticket;
                cacheGeoIPInfo(*info);
                // Read before the new value replaces it, or the comparison below could never see a
                // change.
                const auto previous = currentRegion();
                setCurrentRegion(*info);
                setActualRegion(info->countryCode);
                if (!previous || previous->countryCode != info->countryCode)
                    postRegionDidChange();
            }
            // The caller gets its own answer even when it was too old to be stored.
            finish(*info);
        });
    });
}

void NetworkInfoService::observeVStatusChanges() {
    d_->observers.push_back(NotificationCenter::defaultCenter().addObserver(
        kVStatusChanged, this,
        [this](const Notification&) {
            // Done at once so isRegionBlocked() already uses the new value while the check below
            // is still queued.
            refreshVStatusSnapshot();
            refreshRegionStatus();
        },
        true));
}

// Decides anew whether the region is blocked, from a fresh cache entry or else a lookup. Each call
// gets its own result, but only the newest one changes the stored state.
void NetworkInfoService::refreshRegionStatus(std::function<void(bool)> completion) {
    MainQueue::async(this, [this, completion = std::move(completion)] {
        const auto ticket = ++d_->latestRegionCheck;
        auto decide = [this, ticket, completion](std::optional<GeoIPInfo> source) {
            // A lookup can take a while, so the value in force when the answer arrives is what
            // counts.
            refreshVStatusSnapshot();
            // If the lookup failed the system region decides. The code is upper-cased below, so
            // the configured list must hold upper-case codes: "de" matches "DE".
            const auto region = source ? source->countryCode : systemRegion();
            const bool listed = d_->deps.blockedRegions().contains(region.toUpper());
            QString vstatus;
            {
                std::lock_guard lock(d_->mutex);
                vstatus = d_->vstatus;
            }
            // With the region listed, a vstatus of "ing" gives false and any other value true; an
            // unlisted region gives false either way.
            const bool blocked = vstatus != kReviewMode && listed;
            // A check started later owns the state; an older one finishing now would put back an
            // outdated answer.
            if (ticket == d_->latestRegionCheck) {
                bool wasBlocked;
                {
                    std::lock_guard lock(d_->mutex);
                    wasBlocked = d_->isBlocked;
                    d_->isBlocked = blocked;
                }
                emit isBlockedChanged(blocked);
                setCurrentRegion(source);
                if (blocked != wasBlocked)
                    postRegionDidChange();
            }
            if (completion)
                completion(blocked);
        };
        const auto cached = cachedGeoIPInfo();
        // An entry that is present but expired, or fresh but unreadable, leads to a lookup.
        if (cached && isGeoIPCacheValid())
            decide(cached);
        else
            fetchGeoIPInfo(decide);
    });
}

void NetworkInfoService::postRegionDidChange() {
    const auto region = currentRegion();
    NotificationCenter::defaultCenter().post(regionDidChange, {},
                                             {{QStringLiteral("countryCode"), region ? region->countryCode : QString()},
                                              {QStringLiteral("isBlocked"), isBlocked()}});
}

// A cached entry of any age is good enough here, unlike in refreshRegionStatus(); without one the
// system region is used.
QString NetworkInfoService::regionCodeForFlags() const {
    const auto cached = cachedGeoIPInfo();
    return (cached ? cached->countryCode : systemRegion()).toUpper();
}

// Worked out from the snapshots on each call, so it can differ from isBlocked(), which holds the
// result of the last check.
bool NetworkInfoService::isRegionBlocked() const {
    QString vstatus;
    QStringList blocked;
    {
        // Copied out so the lock is free again before regionCodeForFlags(), which may lock the
        // same mutex through systemRegion().
        std::lock_guard lock(d_->mutex);
        vstatus = d_->vstatus;
        blocked = d_->blockedRegions;
    }
    if (vstatus == kReviewMode)
        return false;
    return blocked.contains(regionCodeForFlags());
}

// Packs three answers into one number: 1 for VPN, 2 for a blocked region, 4 for an unsupported
// one. With VPN on and the region unsupported but not blocked the result is 1 + 4 = 5.
int NetworkInfoService::environmentFlags() const {
    QStringList unsupported;
    {
        std::lock_guard lock(d_->mutex);
        unsupported = d_->unsupportedRegions;
    }
    int flags = 0;
    if (isVPNConnected())
        flags += 1;
    if (isRegionBlocked())
        flags += 2;
    if (unsupported.contains(regionCodeForFlags()))
        flags += 4;
    return flags;
}

std::optional<GeoIPInfo> NetworkInfoService::cachedGeoIPInfo() const {
    const auto data = UserDefaults::standard().data(cacheKey);
    if (!data)
        return std::nullopt;
    return GeoIPInfo::fromJsonData(*data);
}

void NetworkInfoService::cacheGeoIPInfo(const GeoIPInfo& info) {
    auto& defaults = UserDefaults::standard();
    defaults.set(cacheKey, QJsonDocument(info.toJson()).toJson(QJsonDocument::Compact));
    defaults.set(cacheTimestampKey, d_->deps.now());
}

// Gives a first answer at start without the network. The age is not checked: an expired region
// serves until the next check looks it up again.
void NetworkInfoService::restoreCachedRegion() {
    if (const auto cached = cachedGeoIPInfo()) {
        setCurrentRegion(cached);
        setActualRegion(cached->countryCode);
    }
}

bool NetworkInfoService::isGeoIPCacheValid() const {
    // A missing time reads as 0, which counts as expired rather than as an age since 1970.
    const double stored = UserDefaults::standard().doubleValue(cacheTimestampKey).value_or(0);
    if (stored == 0)
        return false;
    return d_->deps.now() - stored < cacheExpirationInterval;
}

void NetworkInfoService::setCurrentRegion(std::optional<GeoIPInfo> region) {
    {
        std::lock_guard lock(d_->mutex);
        d_->currentRegion = std::move(region);
    }
    emit currentRegionChanged();
}

void NetworkInfoService::setActualRegion(const QString& region) {
    {
        std::lock_guard lock(d_->mutex);
        d_->actualRegion = region;
    }
    emit actualRegionChanged(region);
}

void NetworkInfoService::refreshConfigSnapshot() {
    // The callbacks run before the lock is taken, so their code never runs under this mutex; both
    // lists are then replaced together.
    const auto blocked = d_->deps.blockedRegions();
    const auto unsupported = d_->deps.unsupportedRegions();
    std::lock_guard lock(d_->mutex);
    d_->blockedRegions = blocked;
    d_->unsupportedRegions = unsupported;
}

void NetworkInfoService::refreshVStatusSnapshot() {
    // The API service stores every new review-mode value under "vstatus" before it announces it; until one was
    // ever received the value counts as "ing".
    const auto stored = UserDefaults::standard().string(QStringLiteral("vstatus"));
    std::lock_guard lock(d_->mutex);
    d_->vstatus = stored.value_or(kReviewMode);
}

} // namespace corvale
