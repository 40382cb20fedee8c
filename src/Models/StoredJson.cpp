/*
 * Looks up keys of one JSON object, checks the type of the value and records a failure instead of
 * stopping. A caller makes one reader per record, reads its fields and then asks failed() before
 * using them, since a fallback such as 0 or empty text looks like real data. Dates are cut to
 * whole UTC seconds on both reading and writing, so the two sides agree to the second.
 */
#include "Models/StoredJson.h"

#include <QJsonValue>
#include <QTimeZone>

#include <cmath>

namespace corvale {

void StoredJson::fail(const char* key, const char* what) {
    // Keeps the first failure and drops later ones. The message is never empty, which failed()
    // relies on.
    if (error_.isEmpty())
        error_ = QStringLiteral("key \"%1\": %2").arg(QLatin1String(key), QLatin1String(what));
}

QString StoredJson::text(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (!v.isString()) {
        fail(key, v.isUndefined() ? "missing" : "not text");
        return {};
    }
    return v.toString();
}

std::optional<QString> StoredJson::optionalText(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        fail(key, "not text");
        return std::nullopt;
    }
    return v.toString();
}

namespace {
std::optional<qint64> wholeNumber(const QJsonValue& v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Above 2^53 a double no longer holds every integer, so larger magnitudes are refused, as are
    // fractions.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.007199254740992e15)
        return std::nullopt;
    return v.toInteger(static_cast<qint64>(d));
}
} // namespace

qint64 StoredJson::integer(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    const auto n = wholeNumber(v);
    if (!n) {
        fail(key, v.isUndefined() ? "missing" : "not a whole number");
        return 0;
    }
    return *n;
}

std::optional<qint64> StoredJson::optionalInteger(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const auto n = wholeNumber(v);
    // The result is none here just as for an absent key; only failed() tells the two apart.
    if (!n)
        fail(key, "not a whole number");
    return n;
}

double StoredJson::number(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (!v.isDouble()) {
        fail(key, v.isUndefined() ? "missing" : "not a number");
        return 0;
    }
    return v.toDouble();
}

std::optional<bool> StoredJson::optionalBoolean(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool()) {
        fail(key, "not a boolean");
        return std::nullopt;
    }
    return v.toBool();
}

QDateTime StoredJson::date(const char* key) {
    const auto v = object_.value(QLatin1String(key));
    if (!v.isString()) {
        fail(key, v.isUndefined() ? "missing" : "not text");
        return {};
    }
    const auto parsed = QDateTime::fromString(v.toString(), Qt::ISODate);
    // A bare date such as "2024-05-01" parses as midnight, so the T test is what refuses it.
    if (!parsed.isValid() || !v.toString().contains(QLatin1Char('T'))) {
        fail(key, "not an ISO 8601 date-time");
        return {};
    }
    return wholeSeconds(parsed);
}

QString StoredJson::dateText(const QDateTime& date) {
    // The Z is literal text in the format, true only because wholeSeconds has converted the date
    // to UTC: 10:30:00.750 at +02:00 is written as 08:30:00Z.
    return wholeSeconds(date).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

QDateTime StoredJson::wholeSeconds(const QDateTime& date) {
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), QTimeZone::utc());
}

} // namespace corvale
