#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// One value of a category filter dimension.
struct CategoryItem {
    qint64 id = 0;
    std::optional<QString> name;

    // Keys "id" (required) and "name"; none when a key has the wrong type.
    [[nodiscard]] static std::optional<CategoryItem> decode(const QVariantMap& dictionary);
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] bool operator==(const CategoryItem&) const = default;
};

} // namespace corvale
