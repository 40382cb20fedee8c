#pragma once

#include <QString>

namespace corvale {

// Whether the address (or a bare domain) belongs to one of the iCloud mail domains, in any letter case.
[[nodiscard]] bool isICloudMailAddress(const QString& address);
// "authCodeSent", a blank line, then the tip for the mail provider (iCloud or spam folder).
[[nodiscard]] QString makeCodeSentMessage(const QString& address);

} // namespace corvale
