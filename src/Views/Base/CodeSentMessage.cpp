#include "Views/Base/CodeSentMessage.h"

#include <QSet>
#include <QStringList>

namespace corvale {

namespace {
const QSet<QString>& iCloudMailDomains() {
    static const QSet<QString> domains{QStringLiteral("icloud.com"), QStringLiteral("me.com"),
                                       QStringLiteral("mac.com")};
    return domains;
}
} // namespace

bool isICloudMailAddress(const QString& address) {
    const QStringList pieces = address.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        return false;
    }
    return iCloudMailDomains().contains(pieces.last().toLower());
}

QString makeCodeSentMessage(const QString& address) {
    const char* tipKey = isICloudMailAddress(address) ? "authCodeSentTipICloud" : "authCodeSentTipSpam";
    return qtTrId("authCodeSent") + QStringLiteral("\n\n") + qtTrId(tipKey);
}

} // namespace corvale
