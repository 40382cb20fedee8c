#pragma once

#include "platform/data/DatabaseQueue.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace corvale {

// A database in WAL mode reached through one writer connection, whose writes run one at a time on a labelled serial
// queue, and up to `maximumReaders` reader connections, so reads run side by side on their callers' threads and
// beside a write. A read sees one consistent snapshot: everything committed before it began, nothing after.
// read/write return the body's result or rethrow its SQLiteError; a write runs in one transaction that is rolled
// back when the body throws. Safe from any thread; destruction waits for the blocks already queued.
class DatabasePool final {
public:
    // Opens or creates the database at `path`. Throws SQLiteError.
    DatabasePool(const QString& path, const QString& label, int maximumReaders = 4);
    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    // Runs `body` on the calling thread with a reader connection, in a read-only snapshot.
    template <typename F>
    auto read(F&& body) -> std::invoke_result_t<F&, SQLiteDatabase&> {
        Reader reader(*this);
        return detail::inTransaction(reader.db(), body, SQLiteDatabase::TransactionKind::deferred);
    }

    template <typename F>
    auto write(F&& body) -> std::invoke_result_t<F&, SQLiteDatabase&> {
        auto call = [&] { return detail::inTransaction(*writer_, body); };
        return detail::performWaiting([this](const std::function<void()>& b) { queue_.sync(b); }, call);
    }

    // Runs `body` with a reader connection on the global queue. A SQLiteError it lets escape is logged.
    void asyncRead(std::function<void(SQLiteDatabase&)> body);
    // Runs `updates` in a transaction on the writer queue later, then `completion` (on that queue) with the error.
    void asyncWrite(std::function<void(SQLiteDatabase&)> updates,
                    std::function<void(std::optional<SQLiteError>)> completion = {});

    [[nodiscard]] const QString& label() const { return queue_.label(); }
    [[nodiscard]] const QString& path() const { return writer_->path(); }

private:
    // Borrows a reader connection for its lifetime.
    class Reader final {
    public:
        explicit Reader(DatabasePool& pool);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        [[nodiscard]] SQLiteDatabase& db() { return *db_; }

    private:
        DatabasePool& pool_;
        std::unique_ptr<SQLiteDatabase> db_;
    };

    std::unique_ptr<SQLiteDatabase> acquireReader();
    void releaseReader(std::unique_ptr<SQLiteDatabase> db);

    int maximumReaders_;
    std::mutex mutex_;
    std::condition_variable readerReturned_;
    std::vector<std::unique_ptr<SQLiteDatabase>> idleReaders_;
    int openReaders_ = 0;
    int pendingAsyncReads_ = 0;

    std::unique_ptr<SQLiteDatabase> writer_;
    SerialQueue queue_; // declared after writer_: it drains its blocks before the connection closes
};

} // namespace corvale
