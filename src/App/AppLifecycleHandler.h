#pragma once

#include "platform/core/NotificationCenter.h"

#include <QObject>
#include <QPointer>

namespace corvale {

class ConfigService;
class NetworkInfoService;

// Makes the app catch up when the network comes back or changes: until one configuration fetch has succeeded in
// this run, each such change fetches the remote configuration (and refreshes the region after a success); after
// that, each change only refreshes the region, one second later and only while still online. Main thread.
class AppLifecycleHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppLifecycleHandler)
public:
    static constexpr int regionRefreshDelayMs = 1000;

    // `config` is the configuration service the handler fetches with (the shared one when null).
    explicit AppLifecycleHandler(ConfigService* config = nullptr, QObject* parent = nullptr);
    ~AppLifecycleHandler() override;

    void setupNetworkObserver(NetworkInfoService& networkService);
    void handleNetworkStatusChange(const Notification& notification, NetworkInfoService& networkService);
    void refreshRegionAfterNetworkChange(NetworkInfoService& networkService);
    void delayedRegionRefresh(NetworkInfoService& networkService);

private:
    QPointer<ConfigService> config_;
    NotificationToken networkStatusObserver_;
};

} // namespace corvale
