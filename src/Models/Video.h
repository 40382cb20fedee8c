#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// The show record of favourites, history and playback. The show id is decimal text here.
struct Video {
    QString id;
    QString title;
    QString thumbnail;
    QString videoUrl;
    qint64 duration = 0;
    std::optional<QString> category;
    std::optional<QString> description;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // The keyed form ("id", "title", "thumbnail", "video_url", "duration", "category", "description",
    // "created_at", "updated_at"); none when a required key is missing or any key has the wrong type.
    [[nodiscard]] static std::optional<Video> decode(const QVariantMap& dictionary);
    // Every field under its key; an absent optional field is left out.
    [[nodiscard]] QVariantMap encode() const;

    [[nodiscard]] bool operator==(const Video&) const = default;
};

} // namespace corvale
