#include "Models/VideoEpisode.h"

#include "Models/ModelValue.h"

namespace corvale {

QList<EpisodeResolution> VideoEpisode::defaultResolutions() {
    return {{QStringLiteral("720p"), {}, 0}, {QStringLiteral("1080p"), {}, 0}, {QStringLiteral("4K"), {}, 0}};
}

VideoEpisode VideoEpisode::fromDictionary(const QVariantMap& d) {
    VideoEpisode episode;
    episode.id = ModelValue::wholeNumber(d.value(QStringLiteral("id"))).value_or(0);
    const auto name = ModelValue::text(d.value(QStringLiteral("name")));
    if (name && !name->isEmpty())
        episode.name = *name;
    else if (auto number = ModelValue::wholeNumber(d.value(QStringLiteral("episode_number"))))
        episode.name = QStringLiteral("Episode %1").arg(*number);
    else
        episode.name = QStringLiteral("Episode");

    if (auto definitions = ModelValue::dictionaryList(d.value(QStringLiteral("definition")))) {
        for (const auto& definition : *definitions) {
            if (definition.isEmpty())
                continue;
            const auto label = ModelValue::text(definition.value(QStringLiteral("name")));
            const auto url = ModelValue::text(definition.value(QStringLiteral("play_url")));
            if (!label || !url)
                continue;
            episode.resolutions.append(
                {*label, *url, ModelValue::wholeNumber(definition.value(QStringLiteral("file_size"))).value_or(0)});
        }
    }
    if (episode.resolutions.isEmpty())
        episode.resolutions = defaultResolutions();
    return episode;
}

} // namespace corvale
