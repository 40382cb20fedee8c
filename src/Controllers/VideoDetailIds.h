#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace corvale {

// How the show page reads ids out of show and episode dictionaries. Servers and openers send a show id as a JSON
// number (sometimes decoded as a double) and an episode id as a number or a digit string; every path of the page
// reads them through here, so they all agree.
namespace VideoDetailIds {

// A show id: a JSON number with an integral value that fits 64 bits. NaN, infinities, fractions, texts: none.
[[nodiscard]] std::optional<qint64> showId(const QVariant& value);
// An episode id: such a number, or a text of an optional sign and decimal digits that fits 64 bits ("07" is 7).
[[nodiscard]] std::optional<qint64> episodeId(const QVariant& value);
// The `id` of an episode dictionary, read as above.
[[nodiscard]] std::optional<qint64> episodeIdOf(const QVariantMap& episode);
// The index of the first episode whose `id` reads as `id`.
[[nodiscard]] std::optional<int> indexOfEpisode(const QList<QVariantMap>& episodes, qint64 id);
// The show id of a dictionary as text, for the favourite and history keys: a show id in decimal, or a non-empty
// text unchanged.
[[nodiscard]] std::optional<QString> idText(const QVariantMap& dictionary);

} // namespace VideoDetailIds
} // namespace corvale
