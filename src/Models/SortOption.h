#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// One sort choice of the category tab.
struct SortOption {
    qint64 id = 0;
    QString name;
    std::optional<qint64> type;
    std::optional<QString> sortMethod;

    // Keys "id", "name" (required), "type" and "sort_method"; none when a key has the wrong type.
    [[nodiscard]] static std::optional<SortOption> decode(const QVariantMap& dictionary);
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] bool operator==(const SortOption&) const = default;
};

} // namespace corvale
