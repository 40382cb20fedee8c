#include "Services/FeedResponse.h"

#include "Models/ShowItem.h"
#include "Networking/APIResponseCode.h"

#include <QSet>

namespace corvale::FeedResponse {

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
    // An id is written the way the envelope's code is: a number, or its decimal text.
    return APIResponseCode::number(value);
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
