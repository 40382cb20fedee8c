#include "Services/Downloads/M3U8Parser.h"

namespace corvale {

namespace {
// "0x" and up to 32 hex digits, right-aligned in 16 bytes; none when malformed.
std::optional<QByteArray> parseIV(const QString& text) {
    if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return std::nullopt;
    auto hex = text.mid(2);
    if (hex.isEmpty() || hex.size() > 32)
        return std::nullopt;
    hex = QString(32 - hex.size(), QLatin1Char('0')) + hex;
    const auto bytes = QByteArray::fromHex(hex.toLatin1());
    if (bytes.size() != 16 || bytes.toHex() != hex.toLower().toLatin1())
        return std::nullopt;
    return bytes;
}

QByteArray sequenceIV(qint64 sequence) {
    QByteArray iv(16, '\0');
    for (int i = 0; i < 8; ++i)
        iv[15 - i] = static_cast<char>((sequence >> (8 * i)) & 0xFF);
    return iv;
}

bool isWebURL(const QUrl& url) {
    const auto scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
} // namespace

QStringList M3U8Parser::trimmedLines(const QString& content) {
    QStringList lines;
    qsizetype start = 0;
    const auto size = content.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i == size || content[i] == QLatin1Char('\n') || content[i] == QLatin1Char('\r')) {
            const auto line = QStringView(content).mid(start, i - start).trimmed();
            if (!line.isEmpty())
                lines.append(line.toString());
            start = i + 1;
        }
    }
    return lines;
}

bool M3U8Parser::isMasterPlaylist(const QString& content) {
    return content.contains(QLatin1String("#EXT-X-STREAM-INF"));
}

std::optional<QUrl> M3U8Parser::firstVariantURL(const QString& content, const QString& base) {
    bool afterStreamInf = false;
    for (const auto& line : trimmedLines(content)) {
        if (!afterStreamInf) {
            afterStreamInf = line.startsWith(QLatin1String("#EXT-X-STREAM-INF"));
            continue;
        }
        if (!line.startsWith(QLatin1Char('#')))
            return resolveURL(line, base);
    }
    return std::nullopt;
}

std::optional<MediaPlaylist> M3U8Parser::parseMediaPlaylist(const QString& content, const QString& base) {
    MediaPlaylist playlist;
    playlist.content = content;
    qint64 sequence = 0;
    qint64 position = 0; // of every URI line, dropped ones included: each takes a sequence number
    int keyIndex = -1;
    std::optional<QByteArray> keyIV;
    for (const auto& line : trimmedLines(content)) {
        MediaPlaylist::Line entry{MediaPlaylist::LineKind::tag, line, -1};
        if (line.startsWith(QLatin1String("#EXT-X-MEDIA-SEQUENCE:"))) {
            sequence = line.mid(22).trimmed().toLongLong();
        } else if (line.startsWith(QLatin1String("#EXT-X-KEY"))) {
            const auto method = attributeValue(QStringLiteral("METHOD"), line);
            keyIndex = -1;
            keyIV.reset();
            if (method && method->toUpper() != QLatin1String("NONE")) {
                playlist.isEncrypted = true;
                const auto uri = attributeValue(QStringLiteral("URI"), line);
                if (uri && !uri->isEmpty() && !playlist.keyURIs.contains(*uri))
                    playlist.keyURIs.append(*uri);
                if (uri && !uri->isEmpty() && *method == QLatin1String("AES-128")) {
                    keyIndex = static_cast<int>(playlist.keyURIs.indexOf(*uri));
                    if (const auto iv = attributeValue(QStringLiteral("IV"), line)) {
                        keyIV = parseIV(*iv);
                        if (!keyIV)
                            keyIndex = -1; // nothing to check against
                    }
                }
            }
        } else if (!line.startsWith(QLatin1Char('#'))) {
            const auto segmentSequence = sequence + position++;
            if (const auto url = resolveURL(line, base)) {
                entry.kind = MediaPlaylist::LineKind::segment;
                entry.segmentIndex = static_cast<int>(playlist.segmentURLs.size());
                playlist.segmentKeys.push_back({keyIndex, keyIV.value_or(sequenceIV(segmentSequence))});
                playlist.segmentURLs.append(*url);
            } else {
                entry.kind = MediaPlaylist::LineKind::droppedSegment;
            }
        }
        playlist.lines.push_back(std::move(entry));
    }
    if (playlist.segmentURLs.isEmpty())
        return std::nullopt;
    return playlist;
}

std::optional<QString> M3U8Parser::attributeValue(const QString& name, const QString& line) {
    const auto quoted = name + QStringLiteral("=\"");
    if (const auto at = line.indexOf(quoted); at >= 0) {
        const auto from = at + quoted.size();
        if (from < line.size()) {
            const auto close = line.indexOf(QLatin1Char('"'), from);
            if (close >= 0)
                return line.mid(from, close - from);
        }
    }
    const auto bare = name + QLatin1Char('=');
    const auto at = line.indexOf(bare);
    if (at < 0)
        return std::nullopt;
    const auto pieces = line.mid(at + bare.size()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    auto value = pieces.first();
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && (value[begin] == QLatin1Char(' ') || value[begin] == QLatin1Char('\t')))
        ++begin;
    while (end > begin && (value[end - 1] == QLatin1Char(' ') || value[end - 1] == QLatin1Char('\t')))
        --end;
    return value.mid(begin, end - begin);
}

std::optional<QUrl> M3U8Parser::resolveURL(const QString& line, const QString& base) {
    const QUrl reference(line, QUrl::StrictMode);
    if (!reference.isValid())
        return std::nullopt;
    if (!reference.isRelative()) {
        if (isWebURL(reference))
            return reference;
        return std::nullopt;
    }
    const QUrl baseURL(base, QUrl::StrictMode);
    if (!isWebURL(baseURL))
        return std::nullopt;
    const auto resolved = baseURL.resolved(reference);
    if (!isWebURL(resolved))
        return std::nullopt;
    return resolved;
}

} // namespace corvale
