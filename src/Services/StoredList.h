#pragma once

#include "Services/SyncDefaults.h"
#include "platform/core/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <algorithm>
#include <cmath>

namespace corvale {

// A list of records kept as one JSON array under a defaults key, read entry by entry: an entry that does not
// decode is skipped (and logged), so one bad entry never hides the others. Before a save replaces stored data
// that held anything unreadable, the raw data is kept under "<key>_unreadable" and that is logged: nothing that
// could not be read is overwritten silently. T needs fromJson(QJsonObject, QString*) and toJson().
template <typename T>
class StoredList final {
public:
    StoredList(SyncDefaults& defaults, QString key, QString decodeErrorPrefix, QString encodeErrorPrefix)
        : defaults_(defaults)
        , key_(std::move(key))
        , decodeErrorPrefix_(std::move(decodeErrorPrefix))
        , encodeErrorPrefix_(std::move(encodeErrorPrefix)) {}

    struct Read {
        QList<T> entries;
        bool hadUnreadable = false;
    };

    [[nodiscard]] Read read(bool log = true) const {
        Read out;
        const auto data = defaults_.data(key_);
        if (!data)
            return out;
        QJsonParseError parseError{};
        const auto doc = QJsonDocument::fromJson(*data, &parseError);
        if (!doc.isArray()) {
            out.hadUnreadable = true;
            if (log)
                Log::line(decodeErrorPrefix_ + (parseError.error != QJsonParseError::NoError
                                                    ? parseError.errorString()
                                                    : QStringLiteral("the stored value is not a list")));
            return out;
        }
        const auto array = doc.array();
        for (qsizetype i = 0; i < array.size(); ++i) {
            QString error = QStringLiteral("not an object");
            std::optional<T> entry;
            if (array.at(i).isObject())
                entry = T::fromJson(array.at(i).toObject(), &error);
            if (entry) {
                out.entries.append(std::move(*entry));
            } else {
                out.hadUnreadable = true;
                if (log)
                    Log::line(decodeErrorPrefix_ + QStringLiteral("entry %1: %2").arg(i).arg(error));
            }
        }
        return out;
    }

    // Encodes and writes `entries` in their order; false (and nothing written) when one does not encode.
    bool write(const QList<T>& entries) {
        QJsonArray array;
        for (const auto& e : entries) {
            const auto object = e.toJson();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.value().isDouble() && !std::isfinite(it.value().toDouble())) {
                    Log::line(encodeErrorPrefix_ +
                              QStringLiteral("\"%1\" of %2 is not a finite number").arg(it.key(), e.id));
                    return false;
                }
            }
            array.append(object);
        }
        if (read(false).hadUnreadable) {
            defaults_.set(key_ + QStringLiteral("_unreadable"), defaults_.value(key_));
            Log::line(QStringLiteral("⚠️ [%1] unreadable stored data kept under %1_unreadable").arg(key_));
        }
        defaults_.set(key_, QJsonDocument(array).toJson(QJsonDocument::Compact));
        return true;
    }

private:
    SyncDefaults& defaults_;
    QString key_;
    QString decodeErrorPrefix_;
    QString encodeErrorPrefix_;
};

} // namespace corvale
