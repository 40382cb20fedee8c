#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace corvale {

// The part of the realtime database that the shared translation caches use: one single-value read and one write of
// a node by its slash-separated path. Callbacks run on the main queue.
class SharedTranslationDatabase {
public:
    virtual ~SharedTranslationDatabase() = default;

    // `value` is invalid when the node holds nothing; a failed or cancelled read reports `error`.
    using ReadCallback = std::function<void(QVariant value, Error error)>;
    using WriteCallback = std::function<void(Error error)>;

    virtual void observeSingleValue(const QString& path, ReadCallback done) = 0;
    // Replaces the whole node.
    virtual void setValue(const QString& path, const QVariantMap& value, WriteCallback done) = 0;

    // Opens the database at `url` through the process's realtime-database client; an unusable URL gives a database
    // that answers every read and write with an error.
    using Opener = std::function<std::shared_ptr<SharedTranslationDatabase>(const QString& url)>;
    [[nodiscard]] static Opener defaultOpener();
};

// A database held in memory: the stand-in for tests.
class InMemorySharedTranslationDatabase final : public SharedTranslationDatabase {
public:
    void observeSingleValue(const QString& path, ReadCallback done) override;
    void setValue(const QString& path, const QVariantMap& value, WriteCallback done) override;

    // Test hooks: the stored nodes, and failures to report.
    QMap<QString, QVariantMap> nodes;
    Error readError;
    Error writeError;
    int reads = 0;
    int writes = 0;
};

} // namespace corvale
