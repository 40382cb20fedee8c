/*
 * Turns a favourite into stored JSON and back, leaving the type checks to StoredJson.
 */
#include "Models/LocalFavoriteVideo.h"

#include "Models/StoredJson.h"

namespace corvale {

QJsonObject LocalFavoriteVideo::toJson() const {
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("title"), title},
                  {QStringLiteral("thumbnail"), thumbnail},
                  {QStringLiteral("videoUrl"), videoUrl},
                  {QStringLiteral("duration"), duration},
                  {QStringLiteral("favoritedAt"), StoredJson::dateText(favoritedAt)}};
    if (description)
        o.insert(QStringLiteral("description"), *description);
    if (category)
        o.insert(QStringLiteral("category"), *category);
    return o;
}

// Reads every field before looking at the outcome: a StoredJson reader hands back a fallback on
// failure and remembers the first error, so the read order decides which bad key is reported.
std::optional<LocalFavoriteVideo> LocalFavoriteVideo::fromJson(const QJsonObject& object, QString* error) {
    StoredJson json(object);
    LocalFavoriteVideo v;
    v.id = json.text("id");
    v.title = json.text("title");
    v.thumbnail = json.text("thumbnail");
    v.videoUrl = json.text("videoUrl");
    v.duration = json.integer("duration");
    v.description = json.optionalText("description");
    v.category = json.optionalText("category");
    v.favoritedAt = json.date("favoritedAt");
    // Without this test a record with a missing title would come back with an empty one instead of
    // none.
    if (json.failed()) {
        if (error)
            *error = json.error();
        return std::nullopt;
    }
    return v;
}

} // namespace corvale
