#pragma once

#include "platform/core/Error.h"
#include "platform/core/Publisher.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace corvale::test {

// The episode-detail endpoint as a test plays it: every request is recorded and stays open until the test answers
// it (in any order, late, twice) or fails it.
class FakeEpisodeDetailAPI final {
public:
    struct Request {
        qint64 showId = 0;
        std::optional<qint64> episodeId;
        std::optional<int> resolution;
        std::shared_ptr<std::optional<Subscriber<QVariantMap>>> subscriber;
        std::shared_ptr<bool> cancelled;
    };

    std::function<Publisher<QVariantMap>(qint64, std::optional<qint64>, std::optional<int>)> function() {
        return [this](qint64 showId, std::optional<qint64> episodeId, std::optional<int> resolution) {
            return Publisher<QVariantMap>([this, showId, episodeId, resolution](Subscriber<QVariantMap> s) {
                Request r{showId, episodeId, resolution, std::make_shared<std::optional<Subscriber<QVariantMap>>>(s),
                          std::make_shared<bool>(false)};
                requests.append(r);
                return std::function<void()>([cancelled = r.cancelled] { *cancelled = true; });
            });
        };
    }

    // Sends one answer (without finishing, so a second answer can be sent as a duplicate).
    void answer(int index, const QVariantMap& response) { (*requests[index].subscriber)->send(response); }
    void answerAndFinish(int index, const QVariantMap& response) {
        answer(index, response);
        (*requests[index].subscriber)->finish();
    }
    void fail(int index, const Error& error) { (*requests[index].subscriber)->fail(error); }
    [[nodiscard]] bool isCancelled(int index) const { return *requests[index].cancelled; }

    // A successful answer with the stream address and the subtitle tracks given.
    static QVariantMap episode(const QString& videoPath, const QVariantList& subtitles = {}) {
        QVariantMap video{{QStringLiteral("video_path"), videoPath}};
        if (!subtitles.isEmpty())
            video.insert(QStringLiteral("subtitles"), subtitles);
        return {{QStringLiteral("code"), QStringLiteral("100000")},
                {QStringLiteral("msg"), QStringLiteral("ok")},
                {QStringLiteral("data"), QVariantMap{{QStringLiteral("videos"), QVariantList{video}}}}};
    }

    QList<Request> requests;
};

} // namespace corvale::test
