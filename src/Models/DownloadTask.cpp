/*
 * Converts a download record to and from a keyed map of plain values. encode turns the status and
 * dates into text through rawValue and dateText; decode reverses this with statusFromRawValue and
 * dateFrom. Decoding first reads every required key, then checks them together, and only then
 * fills the task, so a caller never receives a half-read record.
 */
#include "Models/DownloadTask.h"

#include "Models/KeyedDecoding.h"

namespace corvale {

namespace {

// Converting to UTC first makes the text independent of the local zone: 10:00:00.250 at +02:00 is
// written as 08:00:00.250Z. The date must be valid, since an invalid one becomes empty text, which
// dateFrom refuses.
QString dateText(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// Gives none for a missing value, a wrong type and unparsable text alike, so a caller that allows
// absence must test for it beforehand.
std::optional<QDateTime> dateFrom(const QVariant& value) {
    const auto text = ModelValue::text(value);
    if (!text)
        return std::nullopt;
    auto date = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

// These texts go into the encoded record, so changing one makes records encoded earlier
// undecodable.
QString DownloadTask::rawValue(DownloadStatus status) {
    switch (status) {
    case DownloadStatus::pending:
        return QStringLiteral("pending");
    case DownloadStatus::downloading:
        return QStringLiteral("downloading");
    case DownloadStatus::paused:
        return QStringLiteral("paused");
    case DownloadStatus::completed:
        return QStringLiteral("completed");
    case DownloadStatus::failed:
        return QStringLiteral("failed");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {};
}

// Searches by comparing with rawValue, so the texts are spelled in one place. A new status must
// join this list as well as the switch, or encode would write it and decode would refuse it.
std::optional<DownloadTask::DownloadStatus> DownloadTask::statusFromRawValue(const QString& raw) {
    for (auto status : {DownloadStatus::pending, DownloadStatus::downloading, DownloadStatus::paused,
                        DownloadStatus::completed, DownloadStatus::failed})
        if (rawValue(status) == raw)
            return status;
    return std::nullopt;
}

QVariantMap DownloadTask::encode() const {
    QVariantMap d{
        {QStringLiteral("id"), id},
        {QStringLiteral("videoId"), QVariant::fromValue<qlonglong>(videoId)},
        {QStringLiteral("episodeId"), QVariant::fromValue<qlonglong>(episodeId)},
        {QStringLiteral("episodeNumber"), QVariant::fromValue<qlonglong>(episodeNumber)},
        {QStringLiteral("videoTitle"), videoTitle},
        {QStringLiteral("coverImageURL"), coverImageURL},
        {QStringLiteral("resolution"), resolution},
        {QStringLiteral("downloadURL"), downloadURL},
        {QStringLiteral("status"), rawValue(status)},
        {QStringLiteral("progress"), progress},
        {QStringLiteral("fileSize"), QVariant::fromValue<qlonglong>(fileSize)},
        {QStringLiteral("downloadedSize"), QVariant::fromValue<qlonglong>(downloadedSize)},
        {QStringLiteral("totalSegments"), QVariant::fromValue<qlonglong>(totalSegments)},
        {QStringLiteral("downloadedSegments"), QVariant::fromValue<qlonglong>(downloadedSegments)},
        {QStringLiteral("downloadSpeed"), downloadSpeed},
        {QStringLiteral("createdAt"), dateText(createdAt)},
    };
    // The two optional fields are left out when unset, not written as null.
    if (localFilePath)
        d.insert(QStringLiteral("localFilePath"), *localFilePath);
    if (completedAt)
        d.insert(QStringLiteral("completedAt"), dateText(*completedAt));
    return d;
}

std::optional<DownloadTask> DownloadTask::decode(const QVariantMap& d) {
    // A missing key yields an invalid QVariant, so these helpers report it the same way as a wrong
    // type: an empty optional.
    auto text = [&d](const char* key) { return ModelValue::text(d.value(QLatin1String(key))); };
    auto whole = [&d](const char* key) { return ModelValue::wholeNumber(d.value(QLatin1String(key))); };
    auto number = [&d](const char* key) { return ModelValue::number(d.value(QLatin1String(key))); };

    const auto id = text("id");
    const auto videoId = whole("videoId");
    const auto episodeId = whole("episodeId");
    const auto episodeNumber = whole("episodeNumber");
    const auto videoTitle = text("videoTitle");
    const auto cover = text("coverImageURL");
    const auto resolution = text("resolution");
    const auto url = text("downloadURL");
    const auto statusText = text("status");
    // Missing status text and an unknown name both end as an empty status, so the single check
    // below covers them.
    const auto status = statusText ? statusFromRawValue(*statusText) : std::nullopt;
    const auto progress = number("progress");
    const auto fileSize = whole("fileSize");
    const auto downloadedSize = whole("downloadedSize");
    const auto totalSegments = whole("totalSegments");
    const auto downloadedSegments = whole("downloadedSegments");
    const auto speed = number("downloadSpeed");
    const auto createdAt = dateFrom(d.value(QStringLiteral("createdAt")));
    // This must come before the dereferences below, as reading an empty optional is undefined. It
    // tests presence, not value: a progress of 0.0 or a file size of 0 passes.
    if (!id || !videoId || !episodeId || !episodeNumber || !videoTitle || !cover || !resolution || !url || !status ||
        !progress || !fileSize || !downloadedSize || !totalSegments || !downloadedSegments || !speed || !createdAt)
        return std::nullopt;

    DownloadTask task;
    task.id = *id;
    task.videoId = *videoId;
    task.episodeId = *episodeId;
    task.episodeNumber = *episodeNumber;
    task.videoTitle = *videoTitle;
    task.coverImageURL = *cover;
    task.resolution = *resolution;
    task.downloadURL = *url;
    task.status = *status;
    task.progress = *progress;
    task.fileSize = *fileSize;
    task.downloadedSize = *downloadedSize;
    task.totalSegments = *totalSegments;
    task.downloadedSegments = *downloadedSegments;
    task.downloadSpeed = *speed;
    task.createdAt = *createdAt;
    if (!KeyedDecoding::optionalText(d, QStringLiteral("localFilePath"), task.localFilePath))
        return std::nullopt;
    // Absence is settled before dateFrom runs, because its empty result could not tell an
    // unfinished download from a bad date. Absent or null leaves completedAt unset; a present but
    // unreadable date rejects the task.
    if (const auto completed = KeyedDecoding::optionalKey(d, QStringLiteral("completedAt")); completed.value) {
        task.completedAt = dateFrom(*completed.value);
        if (!task.completedAt)
            return std::nullopt;
    }
    return task;
}

} // namespace corvale
