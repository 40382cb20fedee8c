#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// One episode downloaded for offline viewing at one resolution. A plain record: the download subsystem reads
// and writes every field.
struct DownloadTask {
    enum class DownloadStatus { pending, downloading, paused, completed, failed };

    QString id; // show id, episode id and resolution label joined by "_"
    qint64 videoId = 0;
    qint64 episodeId = 0;
    qint64 episodeNumber = 0;
    QString videoTitle;
    QString coverImageURL;
    QString resolution;
    QString downloadURL;
    DownloadStatus status = DownloadStatus::pending;
    double progress = 0; // 0.0 to 1.0
    std::optional<QString> localFilePath;
    qint64 fileSize = 0;
    qint64 downloadedSize = 0;
    qint64 totalSegments = 0;
    qint64 downloadedSegments = 0;
    double downloadSpeed = 0; // bytes per second
    QDateTime createdAt;
    std::optional<QDateTime> completedAt;

    // The status's text: its name.
    [[nodiscard]] static QString rawValue(DownloadStatus status);
    // The status whose name is exactly `raw` (case-sensitive); none otherwise.
    [[nodiscard]] static std::optional<DownloadStatus> statusFromRawValue(const QString& raw);

    // The keyed form: every field under its own name, "status" as its text, dates as ISO 8601 text in UTC with
    // milliseconds; "localFilePath" and "completedAt" only when present. Decoding fails on any missing key, wrong
    // type or unknown status.
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] static std::optional<DownloadTask> decode(const QVariantMap& dictionary);
};

} // namespace corvale
