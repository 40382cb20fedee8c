#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvale {

// The kind of link an interface uses.
enum class NetworkTransport { wifi, cellular, wiredEthernet, loopback, other };

// One interface a path can use.
struct NetworkInterface {
    QString name;
    NetworkTransport type = NetworkTransport::other;

    bool operator==(const NetworkInterface&) const = default;
};

// How the device reaches the network at one moment.
struct NetworkPath {
    enum class Status { satisfied, unsatisfied };

    Status status = Status::unsatisfied;
    // The interfaces the path can use, the preferred one first; empty when there is none.
    QList<NetworkInterface> availableInterfaces;
    // A metered or cellular link.
    bool isExpensive = false;
    // A VPN tunnel interface is up and running.
    bool isVPNActive = false;

    [[nodiscard]] bool isSatisfied() const { return status == Status::satisfied; }
    // The type of the preferred interface; none without interfaces.
    [[nodiscard]] std::optional<NetworkTransport> transport() const;
    [[nodiscard]] bool usesInterfaceType(NetworkTransport type) const;

    // Whether an interface of this name is a VPN tunnel (tun, tap, ppp, ipsec, utun, WireGuard's wg; any case).
    [[nodiscard]] static bool isVPNInterfaceName(const QString& name);

    bool operator==(const NetworkPath&) const = default;
};

} // namespace corvale
