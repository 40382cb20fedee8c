#pragma once

#include "platform/core/Error.h"
#include "platform/core/Publisher.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace corvale::test {

// A content server the test answers by hand: every request is recorded with its path and parameters and waits
// until the test answers, fails or the screen cancels it.
class ScriptedServer final {
public:
    struct Call {
        QString path;
        QVariantMap parameters;
        std::optional<Subscriber<QVariantMap>> subscriber;
        bool cancelled = false;
        bool answered = false;
    };

    [[nodiscard]] auto requester() {
        return [this](const QString& path, const QVariantMap& parameters) { return publisher(path, parameters); };
    }

    Publisher<QVariantMap> publisher(const QString& path, const QVariantMap& parameters = {}) {
        auto call = std::make_shared<Call>();
        call->path = path;
        call->parameters = parameters;
        calls.append(call);
        return Publisher<QVariantMap>([call](Subscriber<QVariantMap> subscriber) {
            call->subscriber = subscriber;
            return std::function<void()>([call] { call->cancelled = true; });
        });
    }

    // The envelope of a good reply around `data`.
    static QVariantMap envelope(const QVariant& data) {
        return {{QStringLiteral("code"), QStringLiteral("100000")}, {QStringLiteral("data"), data}};
    }

    void answer(int index, const QVariantMap& response) {
        auto& call = *calls.at(index);
        call.answered = true;
        call.subscriber->send(response);
        call.subscriber->finish();
    }
    void answerData(int index, const QVariant& data) { answer(index, envelope(data)); }
    void fail(int index) {
        auto& call = *calls.at(index);
        call.answered = true;
        call.subscriber->fail(Error::make(QStringLiteral("test"), 1, QStringLiteral("server down")));
    }

    // The calls to `path`, oldest first.
    [[nodiscard]] QList<std::shared_ptr<Call>> callsTo(const QString& path) const {
        QList<std::shared_ptr<Call>> result;
        for (const auto& call : calls)
            if (call->path == path)
                result.append(call);
        return result;
    }
    [[nodiscard]] int indexOf(const std::shared_ptr<Call>& call) const { return int(calls.indexOf(call)); }

    QList<std::shared_ptr<Call>> calls;
};

// Show dictionaries with ids from..from+count-1.
inline QVariantList showDictionaries(qint64 from, int count) {
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), from + i},
                                {QStringLiteral("name"), QStringLiteral("Show %1").arg(from + i)},
                                {QStringLiteral("score"), 80 + i % 10}});
    return list;
}

} // namespace corvale::test
