#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace corvale {

struct ShowItem;

// Reading the browse screens' server lists: the "data" → "list" array, show ids written as
// numbers or decimal text, and the de-duplication of a page by show id. Pure functions, any thread.
namespace FeedResponse {

// "data" (an object) → "list" (an array of objects); absent when either is missing or of another kind, or when an
// element of the list is not an object.
[[nodiscard]] std::optional<QVariantList> list(const QVariantMap& response);
// An id given as an integer, or as decimal text (an optional sign, then digits only) that fits 64 bits.
[[nodiscard]] std::optional<qint64> parseId(const QVariant& value);
// The shows in order, without those lacking a readable "id" and without later repeats of an id.
[[nodiscard]] QVariantList deduplicateShows(const QVariantList& shows);
// Keeps the first card of each show id, order otherwise unchanged.
[[nodiscard]] QList<ShowItem> uniqueByShowId(const QList<ShowItem>& items);
// An address from the server that may be opened or fetched: http or https with a host.
[[nodiscard]] bool isWebURL(const QUrl& url);
[[nodiscard]] bool isWebURL(const QString& text);

} // namespace FeedResponse
} // namespace corvale
