#include "Services/SharedTranslationDatabase.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

namespace corvale {

namespace {

// Until the realtime-database client is part of the app, the shared caches have no tree to talk to: every read is a
// miss with an error and every write fails, which the caches treat as "translate and keep it locally".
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
    return [](const QString&) -> std::shared_ptr<SharedTranslationDatabase> {
        return std::make_shared<UnavailableDatabase>();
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
