#pragma once

#include <QString>

#include <optional>

namespace corvale {

class Error;

// The checks the account screens run on what the viewer typed before anything is sent, and the text a failed
// server call turns into. Free functions without state; any thread.
namespace CredentialRules {

// The whole text must be an address: local part of letters, digits and . _ % + -, one at sign, a domain of letters,
// digits, dots and hyphens, a dot and 2 to 64 letters. Nothing is trimmed here: callers decide.
[[nodiscard]] bool isValidEmail(const QString& address);

// None when acceptable; else the text of "validationPasswordLength" (fewer than 8 characters as a reader counts
// them) or "validationPasswordComplexity" (fewer than 3 of upper case, lower case, digit, special character).
[[nodiscard]] std::optional<QString> validatePassword(const QString& password);

// The server's own message of a server error when it has one, else the error's description.
[[nodiscard]] QString errorMessage(const Error& error);

} // namespace CredentialRules
} // namespace corvale
