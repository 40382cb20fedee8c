#pragma once

#include <QString>

namespace corvale {

// One stream of an episode.
struct EpisodeResolution {
    QString resolution; // the definition label, such as "720p"
    QString playURL;    // empty in the default list
    qint64 fileSize = 0;

    [[nodiscard]] bool operator==(const EpisodeResolution&) const = default;
};

} // namespace corvale
