#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvale {

// The geo-IP service's answer, read from the service and from the cache with the same JSON keys.
struct GeoIPInfo {
    QString ip;
    QString country;
    QString countryCode;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> regionCode;
    std::optional<QString> continentCode;
    std::optional<QString> timezone;
    std::optional<QString> postalCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<qint64> offset;
    std::optional<qint64> asn;
    std::optional<QString> asnOrganization;
    std::optional<QString> isp;
    std::optional<QString> organization;

    // None when a required key is missing or any present key has the wrong JSON type (null counts as absent);
    // `error` then says which key.
    [[nodiscard]] static std::optional<GeoIPInfo> fromJson(const QJsonObject& object, QString* error = nullptr);
    [[nodiscard]] static std::optional<GeoIPInfo> fromJsonData(const QByteArray& data, QString* error = nullptr);
    // The three required keys and every optional field that is present.
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] bool operator==(const GeoIPInfo&) const = default;
};

} // namespace corvale
