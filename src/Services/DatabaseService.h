#pragma once

#include "platform/core/SerialQueue.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

class DatabasePool;

// The local cache of machine-translated show descriptions: table translation_cache in Documents/Corvale.db, one row
// per video and language, expiring after the remote lifetime "corvDescTranslationTTL" (days; 365 by default).
// Lookups are synchronous on the caller's thread; writes are queued, in order, on "com.Corvale.database". No
// operation reports to its caller: failures are logged and a failed lookup is a miss.
class DatabaseService final {
public:
    // `path` empty means Documents/Corvale.db; `now` gives seconds since 1970 (tests pass a fixed clock).
    explicit DatabaseService(const QString& path = {}, std::function<double()> now = {});
    ~DatabaseService();
    DatabaseService(const DatabaseService&) = delete;
    DatabaseService& operator=(const DatabaseService&) = delete;

    static DatabaseService& shared();

    static constexpr const char* databaseName = "Corvale.db";

    void saveTranslation(const QString& videoId, const QString& languageCode, const QString& translatedText);
    [[nodiscard]] std::optional<QString> getTranslation(const QString& videoId, const QString& languageCode);
    void deleteTranslation(const QString& videoId, const QString& languageCode);
    void clearAllTranslations();

    // Waits until the writes queued so far have run (tests, shutdown).
    void waitForWrites();
    [[nodiscard]] bool isOpen() const { return dbPool_ != nullptr; }

private:
    void openDatabase(const QString& path);
    [[nodiscard]] double lifetime() const;

    std::function<double()> now_;
    std::unique_ptr<DatabasePool> dbPool_;
    BarrierQueue queue_; // declared last: it runs the writes still queued while the pool is open
};

} // namespace corvale
