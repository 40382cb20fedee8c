#pragma once

#include "platform/core/Publisher.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <deque>
#include <optional>
#include <vector>

namespace corvale::test {

// A scripted content server for the browse screens: every request is recorded with its parameters and stays
// pending until the test answers it (a value then the end, or a failure), or it is cancelled by the screen.
class FakeFeed final {
public:
    struct Request {
        QString path;
        QVariantMap parameters;
        std::shared_ptr<std::optional<Subscriber<QVariantMap>>> subscriber;
        std::shared_ptr<bool> cancelled;
    };

    Publisher<QVariantMap> publisher(const QString& path, const QVariantMap& parameters) {
        auto subscriber = std::make_shared<std::optional<Subscriber<QVariantMap>>>();
        auto cancelled = std::make_shared<bool>(false);
        requests.push_back({path, parameters, subscriber, cancelled});
        return Publisher<QVariantMap>([subscriber, cancelled](Subscriber<QVariantMap> s) {
            *subscriber = s;
            return std::function<void()>([cancelled] { *cancelled = true; });
        });
    }

    // The requests made to `path`, oldest first.
    [[nodiscard]] std::vector<Request*> to(const QString& path) {
        std::vector<Request*> found;
        for (Request& r : requests) {
            if (r.path == path) {
                found.push_back(&r);
            }
        }
        return found;
    }
    [[nodiscard]] Request* last(const QString& path) {
        auto found = to(path);
        return found.empty() ? nullptr : found.back();
    }

    static void answer(Request* request, const QVariantMap& response) {
        if (request && *request->subscriber) {
            (*request->subscriber)->send(response);
            (*request->subscriber)->finish();
        }
    }
    static void fail(Request* request) {
        if (request && *request->subscriber) {
            (*request->subscriber)->fail(Error::make(QStringLiteral("test"), -1, QStringLiteral("offline")));
        }
    }

    std::deque<Request> requests; // stable addresses while requests are added
};

// A server envelope holding `list` under "data".
inline QVariantMap listResponse(const QVariantList& list, const QVariant& code = QStringLiteral("100000")) {
    return {{QStringLiteral("code"), code}, {QStringLiteral("data"), QVariantMap{{QStringLiteral("list"), list}}}};
}

// `count` show dictionaries with ids from `firstId`.
inline QVariantList shows(int count, qint64 firstId = 1, const QString& prefix = QStringLiteral("Show")) {
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        list << QVariantMap{{QStringLiteral("id"), firstId + i},
                            {QStringLiteral("name"), QStringLiteral("%1 %2").arg(prefix).arg(firstId + i)}};
    }
    return list;
}

} // namespace corvale::test
