/*
 * Reads a sort choice strictly from a dictionary and writes it back under the same keys.
 */
#include "Models/SortOption.h"

#include "Models/KeyedDecoding.h"

namespace corvale {

std::optional<SortOption> SortOption::decode(const QVariantMap& d) {
    const auto id = ModelValue::wholeNumber(d.value(QStringLiteral("id")));
    const auto name = ModelValue::text(d.value(QStringLiteral("name")));
    if (!id || !name)
        return std::nullopt;
    SortOption option{*id, *name, std::nullopt, std::nullopt};
    // Both keys may be missing, but a false result from either call rejects the whole choice.
    if (!KeyedDecoding::optionalWhole(d, QStringLiteral("type"), option.type) ||
        !KeyedDecoding::optionalText(d, QStringLiteral("sort_method"), option.sortMethod))
        return std::nullopt;
    return option;
}

// Numbers go in as qlonglong, a type ModelValue::wholeNumber accepts, so the result can be decoded
// again.
QVariantMap SortOption::encode() const {
    QVariantMap d{{QStringLiteral("id"), QVariant::fromValue<qlonglong>(id)}, {QStringLiteral("name"), name}};
    if (type)
        d.insert(QStringLiteral("type"), QVariant::fromValue<qlonglong>(*type));
    if (sortMethod)
        d.insert(QStringLiteral("sort_method"), *sortMethod);
    return d;
}

} // namespace corvale
