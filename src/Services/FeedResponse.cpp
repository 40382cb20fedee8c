#include "Services/FeedResponse.h"

#include "Models/ShowItem.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace corvale::FeedResponse {

namespace {

std::optional<qint64> parseDecimalText(const QString& text) {
    qsizetype start = 0;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        start = 1;
    }
    if (text.size() == start) {
        return std::nullopt;
    }
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool isSuccess(const QVariantMap& response) {
    const QVariant code = response.value(QStringLiteral("code"));
    switch (code.typeId()) {
    case QMetaType::QString:
        return parseDecimalText(code.toString().trimmed()) == successCode;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return code.toLongLong() == successCode;
    case QMetaType::Double: {
        const double value = code.toDouble();
        return std::isfinite(value) && value == double(successCode);
    }
    default:
        return false;
    }
}

std::optional<QVariantList> list(const QVariantMap& response) {
    const QVariant data = response.value(QStringLiteral("data"));
    if (data.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariant value = data.toMap().value(QStringLiteral("list"));
    if (value.typeId() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    QVariantList entries = value.toList();
    for (const QVariant& entry : std::as_const(entries)) {
        if (entry.typeId() != QMetaType::QVariantMap) {
            return std::nullopt;
        }
    }
    return entries;
}

std::optional<qint64> parseId(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return value.toLongLong();
    case QMetaType::Double: {
        // JSON numbers arrive as doubles; only whole numbers within 64 bits are ids.
        const double number = value.toDouble();
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) >= 9.2e18) {
            return std::nullopt;
        }
        return qint64(number);
    }
    case QMetaType::QString:
        return parseDecimalText(value.toString());
    default:
        return std::nullopt;
    }
}

QVariantList deduplicateShows(const QVariantList& shows) {
    QVariantList unique;
    QSet<qint64> seen;
    for (const QVariant& entry : shows) {
        const auto id = parseId(entry.toMap().value(QStringLiteral("id")));
        if (!id || seen.contains(*id)) {
            continue;
        }
        seen.insert(*id);
        unique << entry;
    }
    return unique;
}

QList<ShowItem> uniqueByShowId(const QList<ShowItem>& items) {
    QList<ShowItem> unique;
    QSet<qint64> seen;
    for (const ShowItem& item : items) {
        if (seen.contains(item.showId)) {
            continue;
        }
        seen.insert(item.showId);
        unique << item;
    }
    return unique;
}

bool isWebURL(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool isWebURL(const QString& text) {
    return !text.isEmpty() && isWebURL(QUrl(text, QUrl::StrictMode));
}

} // namespace corvale::FeedResponse
