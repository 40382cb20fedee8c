#pragma once

#include <QString>

#include <optional>

// The devserver's session tokens: the users routes register the tokens they issue, and every route that needs to
// know who is asking looks the user up here. Kept in "dev-tokens.json" of the data folder as SHA-256 digests, so
// the file never holds a usable token. Thread-safe.
namespace devserver::DevTokens {

// Reads the tokens kept in `dataDir`; later calls with the same folder do nothing.
void open(const QString& dataDir);
void registerToken(const QString& token, qint64 userId);
void revokeToken(const QString& token);
// The user a token was issued to; absent for an unknown (or empty) token.
[[nodiscard]] std::optional<qint64> userIdForToken(const QString& token);
// The digest under which a token is kept (tests seed the file with it).
[[nodiscard]] QString digestOf(const QString& token);

} // namespace devserver::DevTokens
