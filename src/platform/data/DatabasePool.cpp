#include "platform/data/DatabasePool.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <algorithm>

namespace corvale {

namespace {

std::unique_ptr<SQLiteDatabase> openWriter(const QString& path) {
    auto db = std::make_unique<SQLiteDatabase>(path);
    db->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    return db;
}

} // namespace

DatabasePool::DatabasePool(const QString& path, const QString& label, int maximumReaders)
    : maximumReaders_(std::max(1, maximumReaders))
    , writer_(openWriter(path))
    , queue_(label) {}

DatabasePool::~DatabasePool() {
    std::unique_lock lock(mutex_);
    readerReturned_.wait(lock, [this] { return pendingAsyncReads_ == 0; });
}

DatabasePool::Reader::Reader(DatabasePool& pool)
    : pool_(pool)
    , db_(pool.acquireReader()) {}

DatabasePool::Reader::~Reader() {
    pool_.releaseReader(std::move(db_));
}

std::unique_ptr<SQLiteDatabase> DatabasePool::acquireReader() {
    std::unique_lock lock(mutex_);
    readerReturned_.wait(lock, [this] { return !idleReaders_.empty() || openReaders_ < maximumReaders_; });
    if (!idleReaders_.empty()) {
        auto db = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return db;
    }
    ++openReaders_;
    lock.unlock();
    try {
        auto db = std::make_unique<SQLiteDatabase>(writer_->path());
        // Readers never write, so a write slipped into a read fails instead of bypassing the writer queue.
        db->execute(QStringLiteral("PRAGMA query_only = 1"));
        return db;
    } catch (...) {
        lock.lock();
        --openReaders_;
        readerReturned_.notify_one();
        throw;
    }
}

void DatabasePool::releaseReader(std::unique_ptr<SQLiteDatabase> db) {
    {
        std::lock_guard lock(mutex_);
        idleReaders_.push_back(std::move(db));
    }
    readerReturned_.notify_all();
}

void DatabasePool::asyncRead(std::function<void(SQLiteDatabase&)> body) {
    {
        std::lock_guard lock(mutex_);
        ++pendingAsyncReads_;
    }
    GlobalQueue::async([this, body = std::move(body)] {
        try {
            read(body);
        } catch (const SQLiteError& e) {
            Log::line(QStringLiteral("❌ [%1] %2").arg(label(), e.localizedDescription()));
        }
        // Notified under the lock: the destructor may go on as soon as it sees the count reach zero.
        std::lock_guard lock(mutex_);
        --pendingAsyncReads_;
        readerReturned_.notify_all();
    });
}

void DatabasePool::asyncWrite(std::function<void(SQLiteDatabase&)> updates,
                              std::function<void(std::optional<SQLiteError>)> completion) {
    queue_.async([this, updates = std::move(updates), completion = std::move(completion)] {
        std::optional<SQLiteError> failure;
        try {
            writer_->transaction([&] { updates(*writer_); });
        } catch (const SQLiteError& e) {
            failure = e;
        }
        if (completion)
            completion(failure);
        else if (failure)
            Log::line(QStringLiteral("❌ [%1] %2").arg(label(), failure->localizedDescription()));
    });
}

} // namespace corvale
