#include "platform/core/NetworkPath.h"

#include <QStringList>

#include <algorithm>

namespace corvale {

std::optional<NetworkTransport> NetworkPath::transport() const {
    if (availableInterfaces.isEmpty())
        return std::nullopt;
    return availableInterfaces.first().type;
}

bool NetworkPath::usesInterfaceType(NetworkTransport type) const {
    return std::any_of(availableInterfaces.begin(), availableInterfaces.end(),
                       [type](const NetworkInterface& i) { return i.type == type; });
}

bool NetworkPath::isVPNInterfaceName(const QString& name) {
    static const QStringList prefixes{QStringLiteral("tun"),   QStringLiteral("tap"),  QStringLiteral("ppp"),
                                      QStringLiteral("ipsec"), QStringLiteral("utun"), QStringLiteral("wg")};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&name](const QString& p) { return name.startsWith(p, Qt::CaseInsensitive); });
}

} // namespace corvale
