#pragma once

#include "platform/core/NetworkPathSource.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace corvale {

// The system's network: reachability, transport medium and metering from QNetworkInformation (its default backend,
// else any backend that reports reachability), interfaces and VPN tunnels from QNetworkInterface. Tunnels that come
// up do not always change reachability, so the interfaces are also looked at every few seconds.
// Without a backend the path counts as satisfied, so that start-up logic that waits for the network still runs.
// Lives on the main thread: start() and stop() post their work there; currentPath() may be read from any thread.
class SystemNetworkPathSource final : public NetworkPathSource {
public:
    SystemNetworkPathSource();
    ~SystemNetworkPathSource() override;

    [[nodiscard]] NetworkPath currentPath() const override;
    void start(ChangeHandler onChange) override;
    void stop() override;

    // What the path is built from, so the rules can be checked without a real network.
    enum class Reachability { unknown, disconnected, local, site, online };
    enum class Medium { unknown, ethernet, cellular, wifi, bluetooth };
    struct Interface {
        QString name;
        NetworkTransport type = NetworkTransport::other;
        bool isUpAndRunning = false;
    };
    struct Facts {
        std::optional<Reachability> reachability; // none without a backend
        Medium medium = Medium::unknown;
        bool isMetered = false;
        QList<Interface> interfaces;
    };
    [[nodiscard]] static NetworkPath makePath(const Facts& facts);

    struct Private;

private:
    std::shared_ptr<Private> d_;
};

} // namespace corvale
