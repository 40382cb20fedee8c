#include "platform/data/SQLite.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace corvale;

namespace {

QString sqliteDbPath() {
    return test::testHome() + QStringLiteral("/test.db");
}

} // namespace

TEST(SQLiteTest, BoundValuesRoundTripWithTheirTypes) {
    SQLiteDatabase db(sqliteDbPath());
    db.execute(QStringLiteral("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, n TEXT)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?)"),
               {qint64(1) << 53, 0.5, QStringLiteral("你好 'quoted'"), QByteArray("\x00\x01", 2), QVariant()});
    const auto row = db.fetchOne(QStringLiteral("SELECT * FROM t"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->integer(QStringLiteral("i")), qint64(1) << 53);
    EXPECT_EQ(row->real(QStringLiteral("r")), 0.5);
    EXPECT_EQ(row->text(QStringLiteral("s")), QStringLiteral("你好 'quoted'"));
    EXPECT_EQ(row->blob(QStringLiteral("b")), QByteArray("\x00\x01", 2));
    EXPECT_TRUE(row->contains(QStringLiteral("n")));
    EXPECT_TRUE(row->isNull(QStringLiteral("n")));
    EXPECT_EQ(row->text(QStringLiteral("n")), std::nullopt);
    EXPECT_FALSE(row->contains(QStringLiteral("missing")));
    EXPECT_EQ(row->integer(QStringLiteral("missing")), std::nullopt);
}

TEST(SQLiteTest, TextThatLooksLikeSQLIsStoredAsData) {
    SQLiteDatabase db(sqliteDbPath());
    db.execute(QStringLiteral("CREATE TABLE t (id TEXT PRIMARY KEY)"));
    const auto hostile = QStringLiteral("x'); DROP TABLE t; --");
    db.execute(QStringLiteral("INSERT INTO t (id) VALUES (?)"), {hostile});
    const auto rows = db.fetchAll(QStringLiteral("SELECT id FROM t WHERE id = ?"), {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("id")), hostile);
}

TEST(SQLiteTest, ErrorsCarryTheCodeAndSQLitesMessage) {
    SQLiteDatabase db(sqliteDbPath());
    db.execute(QStringLiteral("CREATE TABLE t (id TEXT PRIMARY KEY)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")});
    struct Case {
        const char* name;
        std::function<void()> call;
        int primaryCode;
        const char* fragment;
    };
    const std::vector<Case> cases{
        {"syntax", [&] { db.execute(QStringLiteral("SELEKT 1")); }, SQLITE_ERROR, "syntax error"},
        {"missing table", [&] { (void)db.fetchAll(QStringLiteral("SELECT * FROM nope")); }, SQLITE_ERROR,
         "no such table"},
        {"constraint", [&] { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")}); },
         SQLITE_CONSTRAINT, "UNIQUE"},
        {"argument count", [&] { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {}); }, SQLITE_RANGE,
         "expects 1 arguments"},
        {"two statements", [&] { db.execute(QStringLiteral("SELECT 1; DROP TABLE t")); }, SQLITE_MISUSE,
         "more than one statement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error thrown";
        } catch (const SQLiteError& e) {
            EXPECT_EQ(e.code() & 0xff, c.primaryCode);
            EXPECT_TRUE(e.localizedDescription().contains(QLatin1String(c.fragment)))
                << e.localizedDescription().toStdString();
        }
    }
    EXPECT_EQ(db.fetchAll(QStringLiteral("SELECT * FROM t")).size(), 1u);
}

TEST(SQLiteTest, ATransactionThatThrowsLeavesNoTrace) {
    SQLiteDatabase db(sqliteDbPath());
    db.execute(QStringLiteral("CREATE TABLE t (id TEXT PRIMARY KEY)"));
    EXPECT_THROW(db.transaction([&] {
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("first")});
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("first")});
    }),
                 SQLiteError);
    EXPECT_FALSE(db.isInTransaction());
    EXPECT_TRUE(db.fetchAll(QStringLiteral("SELECT * FROM t")).empty());

    db.transaction([&] { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("kept")}); });
    EXPECT_EQ(db.fetchAll(QStringLiteral("SELECT * FROM t")).size(), 1u);
}

TEST(SQLiteTest, OpeningSomethingThatIsNotADatabaseFails) {
    EXPECT_THROW(SQLiteDatabase(test::testHome() + QStringLiteral("/missing/dir/x.db")), SQLiteError);
    QFile junk(sqliteDbPath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    SQLiteDatabase db(sqliteDbPath()); // SQLite reads the header lazily
    EXPECT_THROW(db.execute(QStringLiteral("PRAGMA journal_mode = WAL")), SQLiteError);
}

TEST(SQLiteTest, AStatementCanBeSteppedResetAndRebound) {
    SQLiteDatabase db(sqliteDbPath());
    db.execute(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    auto insert = db.prepare(QStringLiteral("INSERT INTO t VALUES (?)"));
    for (int i = 0; i < 3; ++i) {
        insert.bind(1, i);
        EXPECT_FALSE(insert.step());
        insert.reset();
    }
    auto select = db.prepare(QStringLiteral("SELECT v FROM t ORDER BY v"));
    QVariantList seen;
    while (select.step())
        seen.append(select.column(0));
    EXPECT_EQ(seen, (QVariantList{qint64(0), qint64(1), qint64(2)}));
    EXPECT_EQ(select.columnName(0), QStringLiteral("v"));
    EXPECT_EQ(db.lastInsertRowId(), 3);
}
