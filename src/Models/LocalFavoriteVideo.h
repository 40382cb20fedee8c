#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvale {

// One favourite show as the device keeps it. The show id is decimal text.
struct LocalFavoriteVideo {
    QString id;
    QString title;
    QString thumbnail;
    QString videoUrl;
    qint64 duration = 0;
    std::optional<QString> description;
    std::optional<QString> category;
    QDateTime favoritedAt; // whole seconds, UTC

    // The stored form: the field names as keys, absent optionals left out, the date as ISO 8601 UTC text.
    [[nodiscard]] QJsonObject toJson() const;
    // Absent when a required key is missing or any key holds the wrong type; `error` says which.
    [[nodiscard]] static std::optional<LocalFavoriteVideo> fromJson(const QJsonObject& object,
                                                                    QString* error = nullptr);

    [[nodiscard]] bool operator==(const LocalFavoriteVideo&) const = default;
};

} // namespace corvale
