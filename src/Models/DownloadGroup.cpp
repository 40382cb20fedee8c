/*
 * Counts the finished downloads of a show and converts the group to and from a keyed map. Each
 * episode is converted by DownloadTask, in list order both ways.
 */
#include "Models/DownloadGroup.h"

#include "Models/ModelValue.h"

#include <algorithm>

namespace corvale {

// Recounted from the task statuses on every call, so no stored total has to follow status changes.
qint64 DownloadGroup::completedEpisodeCount() const {
    return std::count_if(episodes.begin(), episodes.end(), [](const DownloadTask& task) {
        return task.status == DownloadTask::DownloadStatus::completed;
    });
}

QVariantMap DownloadGroup::encode() const {
    QVariantList tasks;
    for (const auto& task : episodes)
        tasks.append(task.encode());
    return {{QStringLiteral("videoId"), QVariant::fromValue<qlonglong>(videoId)},
            {QStringLiteral("videoTitle"), videoTitle},
            {QStringLiteral("coverImageURL"), coverImageURL},
            {QStringLiteral("episodes"), tasks}};
}

std::optional<DownloadGroup> DownloadGroup::decode(const QVariantMap& d) {
    const auto videoId = ModelValue::wholeNumber(d.value(QStringLiteral("videoId")));
    const auto title = ModelValue::text(d.value(QStringLiteral("videoTitle")));
    const auto cover = ModelValue::text(d.value(QStringLiteral("coverImageURL")));
    const auto entries = ModelValue::dictionaryList(d.value(QStringLiteral("episodes")));
    if (!videoId || !title || !cover || !entries)
        return std::nullopt;
    // Filled in declaration order. Title and cover are both QString, so swapping those fields in
    // the struct would still compile.
    DownloadGroup group{*videoId, *title, *cover, {}};
    for (const auto& entry : *entries) {
        auto task = DownloadTask::decode(entry);
        // One unreadable task rejects the whole group instead of shortening it.
        if (!task)
            return std::nullopt;
        group.episodes.append(std::move(*task));
    }
    return group;
}

} // namespace corvale
