#include "Services/SharedTranslationDatabase.h"

#include "platform/core/MainQueue.h"
#include "platform/data/RealtimeDatabase.h"

#include <QJsonObject>
#include <QUrl>

namespace corvale {

namespace {

// The process's realtime-database client at one URL (the one the app shell opened with offline persistence on).
class RealtimeSharedTranslationDatabase final : public SharedTranslationDatabase {
public:
    explicit RealtimeSharedTranslationDatabase(std::shared_ptr<RealtimeDatabase> database)
        : root_(database->reference()) {}

    void observeSingleValue(const QString& path, ReadCallback done) override {
        root_.child(path).observeSingleEvent(
            [done](const DataSnapshot& snapshot) {
                done(snapshot.exists() ? snapshot.value().toVariant() : QVariant(), Error());
            },
            [done](const Error& error) { done(QVariant(), error); });
    }
    void setValue(const QString& path, const QVariantMap& value, WriteCallback done) override {
        root_.child(path).setValue(QJsonObject::fromVariantMap(value), [done](std::optional<Error> error) {
            if (done)
                done(error.value_or(Error()));
        });
    }

private:
    DatabaseReference root_;
};

// Without a usable database address the shared caches have no tree to talk to: every read is a miss with an error
// and every write fails, which the caches treat as "translate and keep it locally".
class UnavailableDatabase final : public SharedTranslationDatabase {
public:
    void observeSingleValue(const QString&, ReadCallback done) override {
        MainQueue::async([done] { done(QVariant(), unavailable()); });
    }
    void setValue(const QString&, const QVariantMap&, WriteCallback done) override {
        MainQueue::async([done] { done(unavailable()); });
    }

private:
    static Error unavailable() {
        return Error::make(QStringLiteral("RealtimeDatabase"), -1, QStringLiteral("Realtime database not available"));
    }
};

} // namespace

SharedTranslationDatabase::Opener SharedTranslationDatabase::defaultOpener() {
    return [](const QString& url) -> std::shared_ptr<SharedTranslationDatabase> {
        const QUrl address(url, QUrl::StrictMode);
        if (!address.isValid() || address.host().isEmpty())
            return std::make_shared<UnavailableDatabase>();
        return std::make_shared<RealtimeSharedTranslationDatabase>(RealtimeDatabase::database(address));
    };
}

void InMemorySharedTranslationDatabase::observeSingleValue(const QString& path, ReadCallback done) {
    ++reads;
    const Error error = readError;
    const QVariant value = nodes.contains(path) ? QVariant(nodes.value(path)) : QVariant();
    MainQueue::async([done, error, value] { done(error ? QVariant() : value, error); });
}

void InMemorySharedTranslationDatabase::setValue(const QString& path, const QVariantMap& value, WriteCallback done) {
    ++writes;
    const Error error = writeError;
    if (!error)
        nodes.insert(path, value);
    MainQueue::async([done, error] {
        if (done)
            done(error);
    });
}

} // namespace corvale
