#include "platform/data/SQLite.h"

#include <sqlite3.h>

#include <utility>

namespace corvale {

namespace {

// How long a connection waits for another connection's lock before it reports SQLITE_BUSY.
constexpr int busyTimeoutMs = 5000;

QString messageOf(sqlite3* db, int code) {
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

} // namespace

// MARK: SQLiteError

SQLiteError::SQLiteError(int code, QString message, QString sql)
    : code_(code)
    , message_(std::move(message))
    , sql_(std::move(sql))
    , what_(localizedDescription().toUtf8()) {}

QString SQLiteError::localizedDescription() const {
    return QStringLiteral("SQLite error %1: %2").arg(code_).arg(message_);
}

// MARK: SQLiteRow

SQLiteRow::SQLiteRow(QStringList columns, QVariantList values)
    : columns_(std::move(columns))
    , values_(std::move(values)) {}

bool SQLiteRow::isNull(const QString& column) const {
    return !value(column).isValid();
}

QVariant SQLiteRow::value(const QString& column) const {
    return value(static_cast<int>(columns_.indexOf(column)));
}

QVariant SQLiteRow::value(int index) const {
    if (index < 0 || index >= values_.size())
        return {};
    return values_.at(index);
}

std::optional<QString> SQLiteRow::text(const QString& column) const {
    const auto v = value(column);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

std::optional<qint64> SQLiteRow::integer(const QString& column) const {
    const auto v = value(column);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double:
        return static_cast<qint64>(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const auto n = v.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> SQLiteRow::real(const QString& column) const {
    const auto v = value(column);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const auto d = v.toString().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> SQLiteRow::blob(const QString& column) const {
    const auto v = value(column);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

// MARK: SQLiteStatement

SQLiteStatement::SQLiteStatement(sqlite3* db, const QString& sql)
    : db_(db)
    , sql_(sql) {
    const auto utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db_, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        fail(rc);
    }
    if (tail && *tail) {
        // A second statement in the text would be silently ignored; refuse it instead.
        const QString rest = QString::fromUtf8(tail).trimmed();
        if (!rest.isEmpty() && rest != QLatin1String(";")) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw SQLiteError(SQLITE_MISUSE, QStringLiteral("more than one statement in a prepared statement"), sql_);
        }
    }
    if (!stmt_)
        throw SQLiteError(SQLITE_MISUSE, QStringLiteral("empty statement"), sql_);
}

SQLiteStatement::~SQLiteStatement() {
    sqlite3_finalize(stmt_);
}

SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : db_(other.db_)
    , stmt_(std::exchange(other.stmt_, nullptr))
    , sql_(std::move(other.sql_)) {}

void SQLiteStatement::fail(int code) const {
    throw SQLiteError(code, messageOf(db_, code), sql_);
}

void SQLiteStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const auto bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const auto text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void SQLiteStatement::bindAll(const QVariantList& values) {
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (expected != values.size())
        throw SQLiteError(SQLITE_RANGE,
                          QStringLiteral("statement expects %1 arguments, got %2").arg(expected).arg(values.size()),
                          sql_);
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

bool SQLiteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Leave the statement reusable; the error code of the step is the one reported.
    const auto message = messageOf(db_, rc);
    sqlite3_reset(stmt_);
    throw SQLiteError(rc, message, sql_);
}

void SQLiteStatement::reset() {
    sqlite3_reset(stmt_);
}

int SQLiteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString SQLiteStatement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

QVariant SQLiteStatement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, index)));
    }
    default:
        return {};
    }
}

SQLiteRow SQLiteStatement::row() const {
    const int n = columnCount();
    QStringList names;
    QVariantList values;
    names.reserve(n);
    values.reserve(n);
    for (int i = 0; i < n; ++i) {
        names.append(columnName(i));
        values.append(column(i));
    }
    return SQLiteRow(std::move(names), std::move(values));
}

// MARK: SQLiteDatabase

SQLiteDatabase::SQLiteDatabase(const QString& path, Mode mode)
    : path_(path) {
    const int flags = (mode == Mode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const auto message = messageOf(db_, rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SQLiteError(rc, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

SQLiteDatabase::~SQLiteDatabase() {
    sqlite3_close_v2(db_);
}

SQLiteStatement SQLiteDatabase::prepare(const QString& sql) {
    return SQLiteStatement(db_, sql);
}

void SQLiteDatabase::execute(const QString& sql, const QVariantList& arguments) {
    auto statement = prepare(sql);
    statement.bindAll(arguments);
    while (statement.step()) {
    }
}

void SQLiteDatabase::executeScript(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const auto message = error ? QString::fromUtf8(error) : messageOf(db_, rc);
        sqlite3_free(error);
        throw SQLiteError(rc, message, sql);
    }
}

std::vector<SQLiteRow> SQLiteDatabase::fetchAll(const QString& sql, const QVariantList& arguments) {
    auto statement = prepare(sql);
    statement.bindAll(arguments);
    std::vector<SQLiteRow> rows;
    while (statement.step())
        rows.push_back(statement.row());
    return rows;
}

std::optional<SQLiteRow> SQLiteDatabase::fetchOne(const QString& sql, const QVariantList& arguments) {
    auto statement = prepare(sql);
    statement.bindAll(arguments);
    if (statement.step())
        return statement.row();
    return std::nullopt;
}

void SQLiteDatabase::transaction(const std::function<void()>& body, TransactionKind kind) {
    execute(kind == TransactionKind::immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
    try {
        body();
    } catch (...) {
        // SQLite may already have rolled back on its own (for example after SQLITE_FULL).
        if (isInTransaction())
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        if (isInTransaction())
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SQLiteDatabase::isInTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

qint64 SQLiteDatabase::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

int SQLiteDatabase::changes() const {
    return sqlite3_changes(db_);
}

} // namespace corvale
