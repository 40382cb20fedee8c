#pragma once

#include "Models/DownloadTask.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// The downloads of one show, for the downloads screens.
struct DownloadGroup {
    qint64 videoId = 0;
    QString videoTitle;
    QString coverImageURL;
    QList<DownloadTask> episodes;

    [[nodiscard]] qint64 completedEpisodeCount() const;

    // Keys "videoId", "videoTitle", "coverImageURL" and "episodes" (task objects), all required.
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] static std::optional<DownloadGroup> decode(const QVariantMap& dictionary);
};

} // namespace corvale
