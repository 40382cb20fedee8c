#pragma once

#include "platform/core/AppConfig.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace corvale::test {

// A translator on 127.0.0.1 that answers in the v3.0 format ("<to>:" before each text) unless a test installs its
// own answer, records every request, and points the [translator] settings at itself.
class FakeTranslatorServer final {
public:
    struct Request {
        std::string target;
        std::string source;
        // Tells a missing "from" parameter from an empty one, since `source` is an empty string in
        // both cases.
        bool hasSource = false;
        std::string key;
        std::string region;
        QJsonArray body;
    };
    using Answer = std::function<void(const Request&, httplib::Response&)>;

    explicit FakeTranslatorServer(const QString& key = QStringLiteral("build-key")) {
        server_.server().Post("/translate", [this](const httplib::Request& req, httplib::Response& res) {
            Request r;
            r.target = req.get_param_value("to");
            r.hasSource = req.has_param("from");
            r.source = req.get_param_value("from");
            r.key = req.get_header_value("Ocp-Apim-Subscription-Key");
            r.region = req.get_header_value("Ocp-Apim-Subscription-Region");
            // A body that is not a JSON array gives an empty array, and the default answer is then
            // "[]".
            r.body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).array();
            Answer answer;
            {
                // The lock covers only the recording and the copying of the answer. The answer
                // runs unlocked, so it may block or call setAnswer() and requests() without a
                // deadlock.
                std::lock_guard lock(mutex_);
                requests_.push_back(r);
                answer = answer_;
            }
            res.set_header("Connection", "close");
            if (answer)
                answer(r, res);
            else
                res.set_content(translated(r).toStdString(), "application/json");
        });
        server_.start();
        QSettings settings(AppConfig::path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("translator/endpoint"), server_.baseUrl());
        settings.setValue(QStringLiteral("translator/key"), key);
        settings.setValue(QStringLiteral("translator/region"), QStringLiteral("eastasia"));
        // Writes the pending values to the file now, so that the reload finds them there.
        settings.sync();
        AppConfig::reload();
    }

    // The default answer: every text prefixed with its target code.
    static QByteArray translated(const Request& r) {
        // For target "en" and body [{"text":"hi"}] this gives
        // [{"translations":[{"text":"en:hi","to":"en"}]}].
        QJsonArray out;
        for (const auto& item : r.body) {
            const QString text = QString::fromStdString(r.target) + u':' + item.toObject().value("text").toString();
            out.append(QJsonObject{
                {"translations", QJsonArray{QJsonObject{{"text", text}, {"to", QString::fromStdString(r.target)}}}}});
        }
        return QJsonDocument(out).toJson(QJsonDocument::Compact);
    }

    void setAnswer(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    [[nodiscard]] std::vector<Request> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::mutex mutex_;
    std::vector<Request> requests_;
    Answer answer_;
    // Last, so that it is destroyed first: its handlers use the members above until it has stopped.
    LocalServer server_;
};

// Collects one publisher run.
template <typename T>
struct Collected {
    std::vector<T> values;
    std::optional<Completion> completion;
    AnyCancellable token;
    // A failure also counts as completion, so check `completion` for the outcome; false means the
    // time ran out.
    bool wait(int ms = 5000) {
        return waitFor([this] { return completion.has_value(); }, ms);
    }
};

template <typename T>
std::shared_ptr<Collected<T>> collect(const Publisher<T>& publisher) {
    auto c = std::make_shared<Collected<T>>();
    // The result owns the token, so callbacks holding a strong pointer could keep the result alive
    // in a cycle. Events after the caller drops it are ignored.
    std::weak_ptr<Collected<T>> weak = c;
    c->token = publisher.sink(
        [weak](Completion completion) {
            if (auto s = weak.lock())
                s->completion = std::move(completion);
        },
        [weak](T value) {
            if (auto s = weak.lock())
                s->values.push_back(std::move(value));
        });
    return c;
}

} // namespace corvale::test
