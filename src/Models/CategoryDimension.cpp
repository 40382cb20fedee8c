/*
 * Converts a filter dimension to and from a keyed map, handing each list entry to CategoryItem.
 * Decoding is all or nothing: one bad entry rejects the whole dimension.
 */
#include "Models/CategoryDimension.h"

#include "Models/KeyedDecoding.h"

namespace corvale {

std::optional<CategoryDimension> CategoryDimension::decode(const QVariantMap& d) {
    const auto classId = ModelValue::wholeNumber(d.value(QStringLiteral("class_id")));
    const auto name = ModelValue::text(d.value(QStringLiteral("name")));
    if (!classId || !name)
        return std::nullopt;
    CategoryDimension dimension{*classId, *name, std::nullopt};
    const auto list = KeyedDecoding::optionalKey(d, QStringLiteral("list"));
    // An absent or null "list" is accepted and leaves the field unset; only a present value must
    // decode.
    if (list.value) {
        const auto entries = ModelValue::dictionaryList(*list.value);
        if (!entries)
            return std::nullopt;
        QList<CategoryItem> items;
        for (const auto& entry : *entries) {
            auto item = CategoryItem::decode(entry);
            if (!item)
                return std::nullopt;
            items.append(*item);
        }
        dimension.list = items;
    }
    return dimension;
}

QVariantMap CategoryDimension::encode() const {
    QVariantMap d{{QStringLiteral("class_id"), QVariant::fromValue<qlonglong>(classId)},
                  {QStringLiteral("name"), name}};
    // Tests presence, not size: an empty list is still written, so it stays distinct from an
    // absent one.
    if (list) {
        QVariantList items;
        for (const auto& item : *list)
            items.append(item.encode());
        d.insert(QStringLiteral("list"), items);
    }
    return d;
}

} // namespace corvale
