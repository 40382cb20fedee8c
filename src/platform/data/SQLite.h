#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace corvale {

// A thin RAII layer over libsqlite3. Values travel as QVariants: NULL is an invalid QVariant, INTEGER a qint64,
// REAL a double, TEXT a QString and BLOB a QByteArray. SQL text is always a constant of the caller; values are bound
// as parameters, never spliced into the text. Failures throw SQLiteError.

// A failure of SQLite: its result code, its message and the statement it happened in.
class SQLiteError final : public std::exception {
public:
    SQLiteError(int code, QString message, QString sql = {});

    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] const QString& sql() const { return sql_; }
    // "SQLite error <code>: <message>" (the statement is left out: it may be long, and logs show this text).
    [[nodiscard]] QString localizedDescription() const;
    [[nodiscard]] const char* what() const noexcept override { return what_.constData(); }

private:
    int code_;
    QString message_;
    QString sql_;
    QByteArray what_;
};

// One result row: values by column index or name. A missing column and a NULL value both read as absent from the
// typed getters; contains() tells them apart.
class SQLiteRow final {
public:
    SQLiteRow() = default;
    SQLiteRow(QStringList columns, QVariantList values);

    [[nodiscard]] int columnCount() const { return static_cast<int>(columns_.size()); }
    [[nodiscard]] const QStringList& columns() const { return columns_; }
    [[nodiscard]] bool contains(const QString& column) const { return columns_.contains(column); }
    [[nodiscard]] bool isNull(const QString& column) const;
    // The value as stored (invalid for NULL or a missing column).
    [[nodiscard]] QVariant value(const QString& column) const;
    [[nodiscard]] QVariant value(int index) const;

    [[nodiscard]] std::optional<QString> text(const QString& column) const;
    [[nodiscard]] std::optional<qint64> integer(const QString& column) const;
    [[nodiscard]] std::optional<double> real(const QString& column) const;
    [[nodiscard]] std::optional<QByteArray> blob(const QString& column) const;

private:
    QStringList columns_;
    QVariantList values_;
};

// A prepared statement of one connection. Parameters are numbered from 1, as in SQLite.
class SQLiteStatement final {
public:
    SQLiteStatement(sqlite3* db, const QString& sql);
    ~SQLiteStatement();
    SQLiteStatement(SQLiteStatement&& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&&) = delete;
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    void bind(int index, const QVariant& value);
    // Binds `values` to parameters 1..n.
    void bindAll(const QVariantList& values);
    // Advances to the next row; false when the statement is done.
    bool step();
    // Back to before the first row; the bindings stay.
    void reset();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] QString columnName(int index) const;
    [[nodiscard]] QVariant column(int index) const;
    [[nodiscard]] SQLiteRow row() const;
    [[nodiscard]] const QString& sql() const { return sql_; }

private:
    [[noreturn]] void fail(int code) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

// One connection to a database file. Not safe for concurrent use: DatabaseQueue and DatabasePool serialise access.
class SQLiteDatabase final {
public:
    enum class Mode { readWrite, readOnly };

    // Opens (creating when missing, in read-write mode) the database at `path`. Throws SQLiteError.
    explicit SQLiteDatabase(const QString& path, Mode mode = Mode::readWrite);
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    [[nodiscard]] SQLiteStatement prepare(const QString& sql);
    // Runs one statement with `arguments` bound, discarding rows.
    void execute(const QString& sql, const QVariantList& arguments = {});
    // Runs SQL text of several statements without parameters (schema set-up).
    void executeScript(const QString& sql);
    [[nodiscard]] std::vector<SQLiteRow> fetchAll(const QString& sql, const QVariantList& arguments = {});
    [[nodiscard]] std::optional<SQLiteRow> fetchOne(const QString& sql, const QVariantList& arguments = {});

    enum class TransactionKind {
        immediate, // takes the write lock at once: for writes
        deferred,  // takes locks as the statements need them: for reads (a snapshot from the first read on)
    };
    // Runs `body` inside BEGIN … COMMIT; rolls back and rethrows when it throws.
    void transaction(const std::function<void()>& body, TransactionKind kind = TransactionKind::immediate);
    [[nodiscard]] bool isInTransaction() const;

    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] int changes() const;
    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    QString path_;
};

} // namespace corvale
