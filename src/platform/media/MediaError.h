#pragma once

#include "platform/core/URLError.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// Why a media item failed: a domain and a code (a transport failure carries the URL error it came from as its
// underlying error), a description for people, and details such as the HTTP "StatusCode".
struct MediaError {
    QString domain;
    int code = 0;
    QString description;
    QVariantMap userInfo;
    std::optional<URLError> underlying;

    [[nodiscard]] QString localizedDescription() const { return description; }
};

} // namespace corvale
