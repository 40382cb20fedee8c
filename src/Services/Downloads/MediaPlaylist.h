#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace corvale {

// One parse of an HLS media playlist, shared by the downloader (which names segment n "n.ts") and the local playlist
// writer (which points line n at "/segments/{taskId}/n.ts"), so both number the same segment list.
struct MediaPlaylist {
    enum class LineKind {
        tag,            // a tag or a comment, kept as written (trimmed)
        segment,        // a segment URI that resolved; `segmentIndex` is its position in `segmentURLs`
        droppedSegment, // a segment URI that did not form a URL; neither downloaded nor written
    };
    // How segment n is encrypted, from the key tag in force at it. Only whole-segment AES-128 can be checked by
    // decrypting: `keyIndex` is -1 for clear segments and other methods.
    struct SegmentKey {
        int keyIndex = -1; // into `keyURIs`
        QByteArray iv;     // 16 bytes: the tag's IV, else the segment's media sequence number
    };
    struct Line {
        LineKind kind = LineKind::tag;
        QString text;
        int segmentIndex = -1;
    };

    QString content;         // the text exactly as fetched or read from the cache
    QList<QUrl> segmentURLs; // in playlist order; the position names the segment file
    QStringList keyURIs;     // distinct key URIs in order of first appearance, unresolved
    bool isEncrypted = false;
    std::vector<SegmentKey> segmentKeys; // parallel to `segmentURLs`
    std::vector<Line> lines;             // every non-empty trimmed line, classified
};

} // namespace corvale
