#include "platform/core/LogMasking.h"

#include <algorithm>

namespace corvale {

QString maskedIdForLog(const QString& id) {
    const auto keep = std::min<qsizetype>(2, id.size() / 2);
    return id.left(keep) + QStringLiteral("***");
}

} // namespace corvale
