#pragma once

#include "Models/EpisodeResolution.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace corvale {

// An episode with its streams, built from an episode dictionary; building never fails and always yields at
// least one resolution.
struct VideoEpisode {
    qint64 id = 0;
    QString name;
    QList<EpisodeResolution> resolutions;

    [[nodiscard]] static VideoEpisode fromDictionary(const QVariantMap& dictionary);
    // "720p", "1080p" and "4K", without URLs: what an episode offers when the server lists no usable stream.
    [[nodiscard]] static QList<EpisodeResolution> defaultResolutions();
};

} // namespace corvale
