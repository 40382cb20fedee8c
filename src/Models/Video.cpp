#include "Models/Video.h"

#include "Models/KeyedDecoding.h"

namespace corvale {

std::optional<Video> Video::decode(const QVariantMap& d) {
    Video video;
    const auto id = ModelValue::text(d.value(QStringLiteral("id")));
    const auto title = ModelValue::text(d.value(QStringLiteral("title")));
    const auto thumbnail = ModelValue::text(d.value(QStringLiteral("thumbnail")));
    const auto url = ModelValue::text(d.value(QStringLiteral("video_url")));
    const auto duration = ModelValue::wholeNumber(d.value(QStringLiteral("duration")));
    if (!id || !title || !thumbnail || !url || !duration)
        return std::nullopt;
    video.id = *id;
    video.title = *title;
    video.thumbnail = *thumbnail;
    video.videoUrl = *url;
    video.duration = *duration;
    using namespace KeyedDecoding;
    if (!optionalText(d, QStringLiteral("category"), video.category) ||
        !optionalText(d, QStringLiteral("description"), video.description) ||
        !optionalText(d, QStringLiteral("created_at"), video.createdAt) ||
        !optionalText(d, QStringLiteral("updated_at"), video.updatedAt))
        return std::nullopt;
    return video;
}

QVariantMap Video::encode() const {
    QVariantMap d{{QStringLiteral("id"), id},
                  {QStringLiteral("title"), title},
                  {QStringLiteral("thumbnail"), thumbnail},
                  {QStringLiteral("video_url"), videoUrl},
                  {QStringLiteral("duration"), QVariant::fromValue<qlonglong>(duration)}};
    if (category)
        d.insert(QStringLiteral("category"), *category);
    if (description)
        d.insert(QStringLiteral("description"), *description);
    if (createdAt)
        d.insert(QStringLiteral("created_at"), *createdAt);
    if (updatedAt)
        d.insert(QStringLiteral("updated_at"), *updatedAt);
    return d;
}

} // namespace corvale
