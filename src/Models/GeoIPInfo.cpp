/*
 * Reads a geo-IP answer from JSON and writes it back under the same keys. fromJsonData parses the
 * bytes and passes the object to fromJson, which runs each field through a shared Reader and then
 * checks the country code. The Reader keeps one failure text, which becomes the caller's error.
 */
#include "Models/GeoIPInfo.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace corvale {

namespace {

// Holds a reference to the object, so it must not outlive it. Each reader returns false only on
// failure; an absent optional key counts as success.
struct Reader {
    const QJsonObject& object;
    QString failure;

    bool fail(const QString& key, const char* what) {
        // Later failures do not overwrite the first one recorded.
        if (failure.isEmpty())
            failure = QStringLiteral("%1: %2").arg(key, QString::fromLatin1(what));
        return false;
    }
    bool required(const char* key, QString& out) {
        const auto value = object.value(QLatin1String(key));
        // Null is refused here as "not a string", unlike in the optional readers; an empty string
        // is accepted.
        if (!value.isString())
            return fail(QString::fromLatin1(key), value.isUndefined() ? "missing" : "not a string");
        out = value.toString();
        return true;
    }
    bool text(const char* key, std::optional<QString>& out) {
        const auto value = object.value(QLatin1String(key));
        // Returns with the output untouched, so it stays unset only because the caller passes a
        // fresh field.
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isString())
            return fail(QString::fromLatin1(key), "not a string");
        out = value.toString();
        return true;
    }
    bool number(const char* key, std::optional<double>& out) {
        const auto value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isDouble())
            return fail(QString::fromLatin1(key), "not a number");
        out = value.toDouble();
        return true;
    }
    bool integer(const char* key, std::optional<qint64>& out) {
        const auto value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return true;
        const double d = value.toDouble();
        // Text would read as 0, hence the isDouble test. -18000 passes and 1.5 does not. The bound
        // keeps the value inside qint64, whose limit is about 9.22e18, and also stops infinity,
        // which equals its own trunc.
        if (!value.isDouble() || std::trunc(d) != d || std::abs(d) > 9.2e18)
            return fail(QString::fromLatin1(key), "not an integer");
        out = value.toInteger();
        return true;
    }
};

} // namespace

std::optional<GeoIPInfo> GeoIPInfo::fromJson(const QJsonObject& object, QString* error) {
    GeoIPInfo info;
    Reader r{object, {}};
    // A single & runs every reader even after a failure. Its operands have no guaranteed order, so
    // with several bad keys the one reported is not fixed. Partly filled info is dropped on
    // failure.
    const bool ok = r.required("ip", info.ip) & r.required("country", info.country) &
                    r.required("country_code", info.countryCode) & r.text("city", info.city) &
                    r.text("region", info.region) & r.text("region_code", info.regionCode) &
                    r.text("continent_code", info.continentCode) & r.text("timezone", info.timezone) &
                    r.text("postal_code", info.postalCode) & r.number("latitude", info.latitude) &
                    r.number("longitude", info.longitude) & r.integer("offset", info.offset) &
                    r.integer("asn", info.asn) & r.text("asn_organization", info.asnOrganization) &
                    r.text("isp", info.isp) & r.text("organization", info.organization);
    if (!ok) {
        if (error)
            *error = r.failure;
        return std::nullopt;
    }
    // The code becomes a request header ("X-Actreg"): only the two letters of a country code are taken.
    const auto& code = info.countryCode;
    // isLetter alone accepts letters of any script, so the 0x80 limit keeps this to ASCII. Case is
    // neither checked nor changed: "us" passes as it is.
    const auto isLetter = [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); };
    if (code.size() != 2 || !isLetter(code[0]) || !isLetter(code[1])) {
        if (error)
            *error = QStringLiteral("country_code: not a two-letter code");
        return std::nullopt;
    }
    return info;
}

std::optional<GeoIPInfo> GeoIPInfo::fromJsonData(const QByteArray& data, QString* error) {
    QJsonParseError parse{};
    const auto document = QJsonDocument::fromJson(data, &parse);
    // Valid JSON can still be an array, which has no parser message and so gets its own text.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        return std::nullopt;
    }
    return fromJson(document.object(), error);
}

QJsonObject GeoIPInfo::toJson() const {
    QJsonObject o{{QStringLiteral("ip"), ip},
                  {QStringLiteral("country"), country},
                  {QStringLiteral("country_code"), countryCode}};
    // Generic because the optionals hold text, doubles or integers. An unset field writes no key,
    // which fromJson reads back as unset.
    const auto put = [&o](const char* key, const auto& field) {
        if (field)
            o.insert(QLatin1String(key), QJsonValue(*field));
    };
    put("city", city);
    put("region", region);
    put("region_code", regionCode);
    put("continent_code", continentCode);
    put("timezone", timezone);
    put("postal_code", postalCode);
    put("latitude", latitude);
    put("longitude", longitude);
    put("offset", offset);
    put("asn", asn);
    put("asn_organization", asnOrganization);
    put("isp", isp);
    put("organization", organization);
    return o;
}

} // namespace corvale
