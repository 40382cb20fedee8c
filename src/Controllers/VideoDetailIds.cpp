/*
 * Thin readers over ModelValue that are stricter for shows than for episodes: the text "7" is an
 * episode id but no show id.
 */
#include "Controllers/VideoDetailIds.h"

#include "Models/ModelValue.h"

namespace corvale::VideoDetailIds {

std::optional<qint64> showId(const QVariant& value) {
    return ModelValue::wholeNumber(value);
}

std::optional<qint64> episodeId(const QVariant& value) {
    if (auto number = ModelValue::wholeNumber(value))
        return number;
    return ModelValue::numericText(value);
}

std::optional<qint64> episodeIdOf(const QVariantMap& episode) {
    return episodeId(episode.value(QStringLiteral("id")));
}

std::optional<int> indexOfEpisode(const QList<QVariantMap>& episodes, qint64 id) {
    // An episode without a readable id yields nullopt, which never equals id, so it is passed
    // over.
    for (int i = 0; i < episodes.size(); ++i)
        if (episodeIdOf(episodes.at(i)) == id)
            return i;
    return std::nullopt;
}

std::optional<QString> idText(const QVariantMap& dictionary) {
    const auto value = dictionary.value(QStringLiteral("id"));
    // The number 7.0 becomes "7", while the text "07" stays "07".
    if (const auto number = showId(value))
        return QString::number(*number);
    if (const auto text = ModelValue::text(value); text && !text->isEmpty())
        return text;
    return std::nullopt;
}

} // namespace corvale::VideoDetailIds
