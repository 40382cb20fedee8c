#include "Services/Downloads/SegmentFileValidator.h"

#include "platform/core/Log.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace corvale {

namespace {

std::optional<QByteArray> readHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes(SegmentFileValidator::headerBytes, Qt::Uninitialized);
    const auto read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        return std::nullopt;
    bytes.truncate(static_cast<int>(read));
    return bytes;
}

// Line breaks and tabs are text too: an error page's first 64 bytes almost always hold one.
bool isTextByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x20 && u <= 0x7E) || c == '\t' || c == '\n' || c == '\r';
}

bool isKnownMediaHeader(const QByteArray& bytes) {
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes[0]) == 0x47)
        return true;
    if (bytes.size() < 12)
        return false;
    static const std::array<QByteArray, 7> boxes = {"ftyp", "styp", "moof", "sidx", "mdat", "free", "skip"};
    const auto type = bytes.mid(4, 4);
    return std::find(boxes.begin(), boxes.end(), type) != boxes.end();
}

} // namespace

bool SegmentFileValidator::looksLikeTextPage(const QByteArray& bytes, bool binaryContent) {
    if (bytes.isEmpty())
        return true;
    qsizetype start = 0;
    if (bytes.size() >= 3 && bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    if (start == bytes.size())
        return true;
    while (start < bytes.size()) {
        const char c = bytes[start];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            break;
        ++start;
    }
    if (start == bytes.size())
        return true;
    const char first = bytes[start];
    if (!binaryContent && (first == '<' || first == '[' || first == '{'))
        return true;
    const auto n = bytes.size() - start;
    const auto window = std::min<qsizetype>(n, 64);
    qsizetype printable = 0;
    for (qsizetype i = 0; i < window; ++i)
        if (isTextByte(bytes[start + i]))
            ++printable;
    if (n > 64)
        return printable == 64;
    return n >= 16 && printable == n;
}

bool SegmentFileValidator::isValidSegmentFile(const QString& path, bool encrypted) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() < minimumSegmentSize)
        return false;
    // AES-128-CBC with padding always gives whole blocks; any other length is a page or a cut body.
    if (encrypted && info.size() % aesBlockSize != 0)
        return false;
    const auto bytes = readHeader(path);
    if (!bytes || looksLikeTextPage(*bytes, encrypted))
        return false;
    if (!encrypted && !isKnownMediaHeader(*bytes))
        Log::line(
            QStringLiteral("⚠️ [SegmentFileValidator] 分片格式未识别但非文本错误页，放行: ") +
            path);
    return true;
}

bool SegmentFileValidator::decryptsWithKey(const QString& path, const QByteArray& key, const QByteArray& iv,
                                           bool transportStream) {
    if (key.size() != keySize || iv.size() != aesBlockSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto cipher = file.readAll();
    if (cipher.isEmpty() || cipher.size() % aesBlockSize != 0)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray plain(cipher.size() + aesBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int finalLength = 0;
    // The final step refuses a last block whose padding is not PKCS#7.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + written, &finalLength) != 1)
        return false;
    const qsizetype size = written + finalLength;
    if (!transportStream)
        return true;
    if (size == 0)
        return false;
    for (qsizetype at = 0; at < size; at += minimumSegmentSize)
        if (static_cast<unsigned char>(plain[at]) != 0x47)
            return false;
    return true;
}

bool SegmentFileValidator::isValidKeyFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() != keySize)
        return false;
    const auto bytes = readHeader(path);
    // Key bytes are random: any first byte is as likely as '{', so only the printable-run test applies.
    return bytes && !looksLikeTextPage(*bytes, true);
}

} // namespace corvale
