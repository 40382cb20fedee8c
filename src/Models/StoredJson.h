#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvale {

// Strict reading of the keyed JSON the stores keep: a required key must be present with its type, an optional key
// may be absent or null. Each reader sets `error` (when not yet set) and returns a fallback on failure.
class StoredJson final {
public:
    explicit StoredJson(const QJsonObject& object)
        : object_(object) {}

    QString text(const char* key);
    std::optional<QString> optionalText(const char* key);
    qint64 integer(const char* key);
    std::optional<qint64> optionalInteger(const char* key);
    double number(const char* key);
    std::optional<bool> optionalBoolean(const char* key);
    QDateTime date(const char* key);

    [[nodiscard]] bool failed() const { return !error_.isEmpty(); }
    [[nodiscard]] const QString& error() const { return error_; }

    // ISO 8601 internet date-time in UTC with whole seconds: "2024-05-01T08:30:00Z".
    [[nodiscard]] static QString dateText(const QDateTime& date);
    // Whole seconds since 1970, fraction dropped.
    [[nodiscard]] static QDateTime wholeSeconds(const QDateTime& date);

private:
    void fail(const char* key, const char* what);
    QJsonObject object_;
    QString error_;
};

} // namespace corvale
