#pragma once

#include "Models/CategoryItem.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// One filter dimension of the category tab.
struct CategoryDimension {
    qint64 classId = 0;
    QString name;
    std::optional<QList<CategoryItem>> list;

    // Keys "class_id", "name" (required) and "list" (items); none when anything has the wrong type.
    [[nodiscard]] static std::optional<CategoryDimension> decode(const QVariantMap& dictionary);
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] bool operator==(const CategoryDimension&) const = default;
};

} // namespace corvale
