#pragma once

#include "Services/Downloads/MediaPlaylist.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace corvale {

// HLS playlist parsing for downloads. Pure and linear; any thread.
class M3U8Parser final {
public:
    // A master playlist lists variants ("#EXT-X-STREAM-INF").
    [[nodiscard]] static bool isMasterPlaylist(const QString& content);
    // The URI line after the first "#EXT-X-STREAM-INF", resolved against `base`.
    [[nodiscard]] static std::optional<QUrl> firstVariantURL(const QString& content, const QString& base);
    // Segments, keys and the encrypted mark; none when no segment URL results.
    [[nodiscard]] static std::optional<MediaPlaylist> parseMediaPlaylist(const QString& content, const QString& base);
    // The value of `name` in a tag line, quoted ("NAME=\"v\"") or bare ("NAME=v,").
    [[nodiscard]] static std::optional<QString> attributeValue(const QString& name, const QString& line);
    // Resolves a playlist URI against the playlist's URL as RFC 3986 does (ports, paths and queries kept). Only
    // http and https URLs result: a playlist never makes the client read a local file or another scheme.
    [[nodiscard]] static std::optional<QUrl> resolveURL(const QString& line, const QString& base);
    // The content split at every newline character, each line trimmed, empty lines dropped.
    [[nodiscard]] static QStringList trimmedLines(const QString& content);
};

} // namespace corvale
