#pragma once

#include <QByteArray>
#include <QString>

namespace corvale {

// Tells a downloaded media segment or key from an error page that a server or a captive network answered with
// status 200. Reads at most 512 bytes; every file-system failure counts as invalid. Stateless; any thread.
class SegmentFileValidator final {
public:
    // At least one transport-stream packet and not a text page. For encrypted content the first-byte test is
    // skipped (ciphertext starts with '<', '[' or '{' as often as with any other byte) and the size must be a whole
    // number of AES blocks.
    [[nodiscard]] static bool isValidSegmentFile(const QString& path, bool encrypted);
    // An AES-128 key: exactly 16 bytes that do not read as text.
    [[nodiscard]] static bool isValidKeyFile(const QString& path);
    // Whether `key` opens the whole-segment AES-128-CBC file at `path` with `iv`: the last block carries PKCS#7
    // padding and, for a transport stream, every 188th byte of the plain text is the sync byte. A wrong key passes
    // the padding test about once in 256 tries, never both. Reads the whole file.
    [[nodiscard]] static bool decryptsWithKey(const QString& path, const QByteArray& key, const QByteArray& iv,
                                              bool transportStream);
    // Empty, blank, markup or JSON (unless `binaryContent`), or a run of printable ASCII, tabs and line breaks.
    [[nodiscard]] static bool looksLikeTextPage(const QByteArray& bytes, bool binaryContent = false);

    static constexpr qint64 minimumSegmentSize = 188;
    static constexpr qint64 keySize = 16;
    static constexpr qint64 aesBlockSize = 16;
    static constexpr qint64 headerBytes = 512;
};

} // namespace corvale
