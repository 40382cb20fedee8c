#pragma once

#include "platform/core/Error.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace corvale {

// Turns a subtitle location (a local path, a "file://" location or an "http(s)://" URL) into text, decoding the bytes
// with a fixed chain of encodings. Stateless; errors have the domain "SubtitleContentLoader". The completion runs
// exactly once, on a background thread (errors -1 on the calling thread, before the call returns); never on the main
// queue unless that is where the call was made.
class SubtitleContentLoader final {
public:
    SubtitleContentLoader() = delete;

    // `error` is null on success.
    using Completion = std::function<void(QString text, Error error)>;

    // Larger files are refused rather than held in memory twice.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

    static void loadLocalFile(const QString& path, Completion completion);
    static void loadRemote(const QString& urlString, Completion completion);
    static void loadContent(const QString& location, Completion completion);

    // UTF-8 with BOM, UTF-16 LE/BE with BOM, UTF-8, GB 18030, then Latin-1; nothing only for empty data.
    [[nodiscard]] static std::optional<QString> decodeText(const QByteArray& data);
};

} // namespace corvale
