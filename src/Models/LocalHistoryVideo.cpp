/*
 * Converts a history entry to and from its stored JSON and compares two entries by playback state.
 * Reading goes through one StoredJson, which remembers the first failure while the fields are
 * filled, and the record is returned only if none occurred. Both directions must use the same keys
 * and types, or an entry that was written no longer reads back.
 */
#include "Models/LocalHistoryVideo.h"

#include "Models/StoredJson.h"

namespace corvale {

QJsonObject LocalHistoryVideo::toJson() const {
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("title"), title},
                  {QStringLiteral("thumbnail"), thumbnail},
                  {QStringLiteral("videoUrl"), videoUrl},
                  {QStringLiteral("duration"), duration},
                  {QStringLiteral("watchedAt"), StoredJson::dateText(watchedAt)},
                  {QStringLiteral("watchProgress"), watchProgress},
                  {QStringLiteral("watchTime"), watchTime},
                  {QStringLiteral("isUploaded"), isUploaded}};
    if (description)
        o.insert(QStringLiteral("description"), *description);
    if (category)
        o.insert(QStringLiteral("category"), *category);
    if (lastEpisodeId)
        o.insert(QStringLiteral("lastEpisodeId"), *lastEpisodeId);
    // Index 0 is written too, since the test asks whether the optional holds a value, not whether
    // it is nonzero.
    if (lastEpisodeIndex)
        o.insert(QStringLiteral("lastEpisodeIndex"), *lastEpisodeIndex);
    return o;
}

std::optional<LocalHistoryVideo> LocalHistoryVideo::fromJson(const QJsonObject& object, QString* error) {
    StoredJson json(object);
    LocalHistoryVideo v;
    v.id = json.text("id");
    v.title = json.text("title");
    v.thumbnail = json.text("thumbnail");
    v.videoUrl = json.text("videoUrl");
    v.duration = json.integer("duration");
    v.description = json.optionalText("description");
    v.category = json.optionalText("category");
    v.watchedAt = json.date("watchedAt");
    v.watchProgress = json.number("watchProgress");
    v.watchTime = json.number("watchTime");
    v.lastEpisodeId = json.optionalInteger("lastEpisodeId");
    v.lastEpisodeIndex = json.optionalInteger("lastEpisodeIndex");
    // Absent and null both read as false; a value of another type still marks the reader failed
    // and rejects the record.
    v.isUploaded = json.optionalBoolean("isUploaded").value_or(false);
    if (json.failed()) {
        if (error)
            *error = json.error();
        return std::nullopt;
    }
    return v;
}

// Leaves out isUploaded and the descriptive fields, so a changed title or upload flag keeps two
// entries equal here while operator== tells them apart.
bool LocalHistoryVideo::samePlaybackState(const LocalHistoryVideo& other) const {
    return id == other.id && watchedAt == other.watchedAt && watchTime == other.watchTime &&
           watchProgress == other.watchProgress && duration == other.duration && lastEpisodeId == other.lastEpisodeId &&
           lastEpisodeIndex == other.lastEpisodeIndex;
}

} // namespace corvale
