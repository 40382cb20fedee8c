/*
 * Reads a QVariant strictly by checking its stored meta type before any conversion, because
 * QVariant would otherwise turn text into numbers or numbers into text. A mismatch gives an empty
 * optional, which lets callers chain readers, such as a whole number first and numeric text
 * second. The list reader builds on the dictionary reader.
 */
#include "Models/ModelValue.h"

#include <cmath>
#include <limits>

namespace corvale {

bool ModelValue::isNull(const QVariant& value) {
    return !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
}

// Booleans have their own meta type and land in the default branch, so true is not read as 1.
std::optional<double> ModelValue::number(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<qint64> ModelValue::wholeNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Unsigned values above 2^63 - 1 do not fit the signed result of the cast below.
        if (value.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const auto d = value.toDouble();
        // The limit is 2^63, which a double holds exactly. It is excluded at the top because the
        // largest qint64 is one less, while -2^63 itself fits; 3.0 passes as 3, and 3.5 gives
        // none.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(d) || std::trunc(d) != d || d < -limit || d >= limit)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> ModelValue::numericText(const QVariant& value) {
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    const auto s = value.toString();
    qsizetype start = 0;
    if (!s.isEmpty() && (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-')))
        start = 1;
    // With start 0 this catches empty text, with start 1 a lone sign.
    if (s.size() == start)
        return std::nullopt;
    // toLongLong alone would also take surrounding spaces, so " 7" has to be refused here; "+7"
    // passes and gives 7.
    for (qsizetype i = start; i < s.size(); ++i)
        if (s.at(i) < QLatin1Char('0') || s.at(i) > QLatin1Char('9'))
            return std::nullopt;
    // Plain digits may still overflow: 9223372036854775808 clears ok and gives none.
    bool ok = false;
    const auto v = s.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<QString> ModelValue::text(const QVariant& value) {
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QVariantMap> ModelValue::dictionary(const QVariant& value) {
    const auto id = value.metaType().id();
    if (id != QMetaType::QVariantMap && id != QMetaType::QVariantHash)
        return std::nullopt;
    return value.toMap();
}

std::optional<QList<QVariantMap>> ModelValue::dictionaryList(const QVariant& value) {
    if (value.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    const auto list = value.toList();
    QList<QVariantMap> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        auto entry = dictionary(item);
        // One entry of another type discards the whole list, whereas an empty list gives an empty
        // result rather than none.
        if (!entry)
            return std::nullopt;
        out.append(std::move(*entry));
    }
    return out;
}

} // namespace corvale
