/*
 * Converts one filter value to and from a keyed map, where the id is required and the name may be
 * left out.
 */
#include "Models/CategoryItem.h"

#include "Models/KeyedDecoding.h"

namespace corvale {

std::optional<CategoryItem> CategoryItem::decode(const QVariantMap& d) {
    const auto id = ModelValue::wholeNumber(d.value(QStringLiteral("id")));
    if (!id)
        return std::nullopt;
    CategoryItem item{*id, std::nullopt};
    // False means a name of the wrong type; an absent or null name returns true and leaves the
    // field unset.
    if (!KeyedDecoding::optionalText(d, QStringLiteral("name"), item.name))
        return std::nullopt;
    return item;
}

QVariantMap CategoryItem::encode() const {
    QVariantMap d{{QStringLiteral("id"), QVariant::fromValue<qlonglong>(id)}};
    if (name)
        d.insert(QStringLiteral("name"), *name);
    return d;
}

} // namespace corvale
