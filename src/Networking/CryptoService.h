#pragma once

#include "Networking/Expected.h"

#include <QByteArray>
#include <QString>

namespace corvale {

// AES-256-CBC with PKCS7 padding (OpenSSL EVP). Stateless; safe on any thread. Failures are CryptoErrors.
namespace CryptoService {

inline constexpr int keyLength = 32;
inline constexpr int ivLength = 16;

// Encrypts the UTF-8 bytes of `plaintext` with `key` (32 bytes of UTF-8) and `iv` (16 bytes of UTF-8).
[[nodiscard]] Expected<QByteArray> encrypt(const QString& plaintext, const QString& key, const QString& iv);
// The same for bytes that are already UTF-8 (the JSON text of a request, the devserver's replies).
[[nodiscard]] Expected<QByteArray> encryptBytes(const QByteArray& plaintext, const QString& key, const QString& iv);
// Decrypts `ciphertext`; a padding that does not verify is `decryptionFailed`.
[[nodiscard]] Expected<QByteArray> decrypt(const QByteArray& ciphertext, const QString& key, const QString& iv);

} // namespace CryptoService
} // namespace corvale
