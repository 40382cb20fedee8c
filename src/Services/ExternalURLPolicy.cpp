#include "Services/ExternalURLPolicy.h"

#include <QHostAddress>

namespace corvale {

bool ExternalURLPolicy::mayOpen(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const auto scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const auto host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace corvale
