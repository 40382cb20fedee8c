#include "platform/data/DatabasePool.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace corvale;

namespace {

QString dbPath() {
    return test::testHome() + QStringLiteral("/Corvale.db");
}

void createTable(DatabasePool& pool) {
    pool.write([](SQLiteDatabase& db) {
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS t (id TEXT PRIMARY KEY, n INTEGER NOT NULL)"));
    });
}

} // namespace

TEST(DatabasePoolTest, AReadSeesCommittedWritesAndRunsBesideARunningWrite) {
    DatabasePool pool(dbPath(), QStringLiteral("com.Corvale.database"));
    EXPECT_EQ(pool.label(), QStringLiteral("com.Corvale.database"));
    createTable(pool);
    pool.write([](SQLiteDatabase& db) {
        db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("a"), 1});
    });

    std::promise<void> writeStarted;
    std::promise<void> releaseWrite;
    auto release = releaseWrite.get_future().share();
    pool.asyncWrite([&](SQLiteDatabase& db) {
        db.execute(QStringLiteral("UPDATE t SET n = ? WHERE id = ?"), {2, QStringLiteral("a")});
        writeStarted.set_value();
        release.wait();
    });
    writeStarted.get_future().wait();
    // The write holds its transaction open: a read still runs and sees the last committed value.
    const auto during = pool.read([](SQLiteDatabase& db) {
        return db.fetchOne(QStringLiteral("SELECT n FROM t WHERE id = ?"), {QStringLiteral("a")})
            ->integer(QStringLiteral("n"));
    });
    releaseWrite.set_value();
    EXPECT_EQ(during, 1);
    const auto after = pool.write([](SQLiteDatabase& db) {
        return db.fetchOne(QStringLiteral("SELECT n FROM t WHERE id = ?"), {QStringLiteral("a")})
            ->integer(QStringLiteral("n"));
    });
    EXPECT_EQ(after, 2);
}

TEST(DatabasePoolTest, ReadsCannotWrite) {
    DatabasePool pool(dbPath(), QStringLiteral("p"));
    createTable(pool);
    EXPECT_THROW(pool.read([](SQLiteDatabase& db) {
        db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("a"), 1});
    }),
                 SQLiteError);
}

TEST(DatabasePoolTest, ConcurrentReadersAndWritersKeepEveryRow) {
    DatabasePool pool(dbPath(), QStringLiteral("p"), 3);
    createTable(pool);
    std::atomic<bool> readFailed{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                if (t % 2 == 0) {
                    pool.write([&](SQLiteDatabase& db) {
                        db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"),
                                   {QStringLiteral("%1_%2").arg(t).arg(i), i});
                    });
                } else {
                    try {
                        (void)pool.read(
                            [](SQLiteDatabase& db) { return db.fetchAll(QStringLiteral("SELECT * FROM t")); });
                    } catch (const SQLiteError&) {
                        readFailed = true;
                    }
                }
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_FALSE(readFailed);
    const auto n = pool.read([](SQLiteDatabase& db) {
        return db.fetchOne(QStringLiteral("SELECT COUNT(*) AS c FROM t"))->integer(QStringLiteral("c"));
    });
    EXPECT_EQ(n, 60);
}

TEST(DatabasePoolTest, AsyncWorkFinishesBeforeThePoolGoes) {
    std::atomic<int> reads{0};
    {
        DatabasePool pool(dbPath(), QStringLiteral("p"));
        createTable(pool);
        for (int i = 0; i < 5; ++i) {
            pool.asyncWrite([i](SQLiteDatabase& db) {
                db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QString::number(i), i});
            });
            pool.asyncRead([&](SQLiteDatabase& db) {
                (void)db.fetchAll(QStringLiteral("SELECT * FROM t"));
                ++reads;
            });
        }
    }
    EXPECT_EQ(reads, 5);
    DatabasePool reopened(dbPath(), QStringLiteral("p"));
    EXPECT_EQ(reopened.read([](SQLiteDatabase& db) { return db.fetchAll(QStringLiteral("SELECT * FROM t")).size(); }),
              5u);
}
