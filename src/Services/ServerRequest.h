#pragma once

#include "platform/core/Publisher.h"

#include <QString>
#include <QVariantMap>

#include <functional>

namespace corvale {

// A GET of a content-server path without parameters, through the API pipeline: the decoded response dictionary on
// the main queue, or the pipeline's error. Services take one in their constructor so tests can script the server.
using ServerRequest = std::function<Publisher<QVariantMap>(const QString& path)>;

// The app's real pipeline (APIService).
[[nodiscard]] ServerRequest apiServerRequest();

} // namespace corvale
