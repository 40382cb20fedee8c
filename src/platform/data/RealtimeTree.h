#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvale {

// Paths and values of a hosted JSON tree, shared by the client, its fakes and the devserver.
// A tree stores objects only: arrays are kept as objects keyed "0", "1", …, null children and empty objects do not
// exist, and setting a node to null or to an empty object removes it.
namespace RealtimeTree {

// Whether `segment` may name a node: not empty, at most 768 bytes, none of . $ # [ ] / and no control character.
[[nodiscard]] bool isValidSegment(const QString& segment);
// Splits "a/b/c" into its segments; absent when any segment is invalid (an empty one included). "" is the root.
[[nodiscard]] std::optional<QStringList> parsePath(const QString& path);

// The value at `path` below `root` (null when absent).
[[nodiscard]] QJsonValue valueAt(const QJsonValue& root, const QStringList& path);
// `root` with the node at `path` replaced by `value` (null or an empty object removes it); parents emptied by a
// removal disappear too.
[[nodiscard]] QJsonValue withValueAt(const QJsonValue& root, const QStringList& path, const QJsonValue& value);
// A value in its stored form: arrays become objects keyed by index, null members and empty objects vanish.
[[nodiscard]] QJsonValue storedForm(const QJsonValue& value);
// A value as a reader sees it: an object whose keys are exactly "0" … "n-1" reads back as an array (recursively).
[[nodiscard]] QJsonValue readForm(const QJsonValue& value);
// Whether any key of `value` (at any depth) is not a valid segment.
[[nodiscard]] bool hasInvalidKeys(const QJsonValue& value);

} // namespace RealtimeTree
} // namespace corvale
