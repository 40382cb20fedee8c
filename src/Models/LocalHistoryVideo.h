#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvale {

// One show of the watch history: the last episode watched, the position and whether the cloud has this state.
struct LocalHistoryVideo {
    QString id;
    QString title;
    QString thumbnail;
    QString videoUrl;
    qint64 duration = 0;
    std::optional<QString> description;
    std::optional<QString> category;
    QDateTime watchedAt; // whole seconds, UTC
    double watchProgress = 0;
    double watchTime = 0;
    std::optional<qint64> lastEpisodeId;
    std::optional<qint64> lastEpisodeIndex;
    bool isUploaded = false;

    // The stored form: the field names as keys, absent optionals left out, "isUploaded" always written.
    [[nodiscard]] QJsonObject toJson() const;
    // Absent when a required key is missing or any key holds the wrong type; a missing "isUploaded" reads false.
    [[nodiscard]] static std::optional<LocalHistoryVideo> fromJson(const QJsonObject& object, QString* error = nullptr);

    // Whether `other` holds the same playback state (what an upload sends).
    [[nodiscard]] bool samePlaybackState(const LocalHistoryVideo& other) const;

    [[nodiscard]] bool operator==(const LocalHistoryVideo&) const = default;
};

} // namespace corvale
