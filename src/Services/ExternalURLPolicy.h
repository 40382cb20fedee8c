#pragma once

#include <QUrl>

namespace corvale {

// Which addresses from the server or the remote configuration the app hands to the system to open.
namespace ExternalURLPolicy {

// https with a host; http only for a loopback host (the local devserver).
[[nodiscard]] bool mayOpen(const QUrl& url);

} // namespace ExternalURLPolicy
} // namespace corvale
