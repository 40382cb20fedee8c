#include "Networking/CryptoService.h"

#include "Networking/CryptoError.h"
#include "platform/core/Localization.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace corvale {

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The cipher's own error code, never 0, so that a failure always carries a non-zero status.
int lastCipherStatus() {
    const auto code = ERR_get_error();
    ERR_clear_error();
    return code == 0 ? -1 : static_cast<int>(code & 0x7fffffff);
}

// Checks the key and IV in the order the callers rely on: UTF-8 first, then the byte lengths.
std::optional<CryptoError> checkKeyAndIV(const QString& key, const QString& iv, QByteArray& keyBytes,
                                         QByteArray& ivBytes) {
    if (!key.isValidUtf16())
        return CryptoError::invalidInput(Localization::text("cryptoInputKeyNotUTF8"));
    if (!iv.isValidUtf16())
        return CryptoError::invalidInput(Localization::text("cryptoInputIVNotUTF8"));
    keyBytes = key.toUtf8();
    ivBytes = iv.toUtf8();
    if (keyBytes.size() != CryptoService::keyLength)
        return CryptoError::keyLengthInvalid(CryptoService::keyLength, static_cast<int>(keyBytes.size()));
    if (ivBytes.size() != CryptoService::ivLength)
        return CryptoError::ivLengthInvalid(CryptoService::ivLength, static_cast<int>(ivBytes.size()));
    return std::nullopt;
}

Expected<QByteArray> run(bool encrypting, const QByteArray& input, const QByteArray& key, const QByteArray& iv) {
    auto fail = [encrypting](int status) {
        return Error::from(encrypting ? CryptoError::encryptionFailed(status) : CryptoError::decryptionFailed(status));
    };
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return fail(lastCipherStatus());
    const auto* keyData = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivData = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keyData, ivData, encrypting ? 1 : 0) != 1)
        return fail(lastCipherStatus());
    // One block more than the input holds the padding.
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return fail(lastCipherStatus());
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &last) != 1)
        return fail(lastCipherStatus());
    output.truncate(written + last);
    return output;
}

} // namespace

Expected<QByteArray> CryptoService::encrypt(const QString& plaintext, const QString& key, const QString& iv) {
    if (!plaintext.isValidUtf16())
        return Error::from(CryptoError::invalidInput(Localization::text("cryptoInputPlaintextNotUTF8")));
    return encryptBytes(plaintext.toUtf8(), key, iv);
}

Expected<QByteArray> CryptoService::encryptBytes(const QByteArray& plaintext, const QString& key, const QString& iv) {
    QByteArray keyBytes;
    QByteArray ivBytes;
    if (auto error = checkKeyAndIV(key, iv, keyBytes, ivBytes))
        return Error::from(*error);
    return run(true, plaintext, keyBytes, ivBytes);
}

Expected<QByteArray> CryptoService::decrypt(const QByteArray& ciphertext, const QString& key, const QString& iv) {
    QByteArray keyBytes;
    QByteArray ivBytes;
    if (auto error = checkKeyAndIV(key, iv, keyBytes, ivBytes))
        return Error::from(*error);
    return run(false, ciphertext, keyBytes, ivBytes);
}

} // namespace corvale
