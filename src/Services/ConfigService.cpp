/*
 * Holds the client configuration fetched from the server and answers typed questions about it. The
 * constructor loads the last saved copy, so getters have values before any request; fetchConfig()
 * later replaces the map, saves it and announces the change. Getters read the map on each call and
 * do their own type checks, because the server may send a number as a number or as text. Values
 * that are missing or unusable give nullopt from the generic getters and a default or build
 * setting from the specific ones.
 */
#include "Services/ConfigService.h"

#include "Services/ExternalURLPolicy.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <mutex>

namespace corvale {

namespace {

const QString kStorageKey = QStringLiteral("clientConfig");

// A JSON number with an integral value within the signed 64-bit range.
std::optional<qint64> wholeNumber(const QVariant& value) {
    // Bool has no case of its own, so true is not taken as 1 here; boolValue() handles it
    // beforehand.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const auto v = value.toULongLong();
        if (v > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(v);
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        // The bounds are not symmetric because -2^63 fits a qint64 while 2^63 does not, and the
        // largest qint64 has no exact double. Casting a value outside them would be undefined. So
        // 3.0 gives 3, while 3.5, infinity and 2^63 give nullopt.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    default:
        return std::nullopt;
    }
}

// An optional sign and decimal digits, nothing else, within the signed 64-bit range.
std::optional<qint64> numericText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    // The pattern is stricter than toLongLong(), which would also accept surrounding spaces: "+5"
    // and "007" pass, " 5" and "5.0" do not.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const auto text = value.toString();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const auto parsed = text.toLongLong(&ok);
    // Digits that match the pattern can still exceed 64 bits; the conversion then clears ok and
    // the text counts as no number.
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

// Splits a comma-separated text into upper-case codes: " th, ,sg" gives TH and SG, the blank piece
// being dropped. Order and duplicates are kept. A missing key, a value that is not text, or a text
// with only blanks and commas gives the fallback, so the server cannot empty a list by sending an
// empty string.
QStringList regionList(const QVariantMap& config, const QString& key, const QStringList& fallback) {
    const auto value = config.value(key);
    if (value.typeId() != QMetaType::QString)
        return fallback;
    QStringList result;
    for (auto piece : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Spaces and tabs only: a line break inside the text is kept, as the server sends it.
        qsizetype start = 0;
        qsizetype end = piece.size();
        auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        while (start < end && blank(piece[start]))
            ++start;
        while (end > start && blank(piece[end - 1]))
            --end;
        piece = piece.mid(start, end - start).toUpper();
        if (!piece.isEmpty())
            result << piece;
    }
    return result.isEmpty() ? fallback : result;
}

} // namespace

ConfigService& ConfigService::shared() {
    return SharedSlot<ConfigService>::get([] { return std::make_unique<ConfigService>(apiServerRequest()); });
}

ConfigService::ConfigService(ServerRequest request, QObject* parent)
    : QObject(parent)
    , request_(std::move(request)) {
    // The class-qualified call names this class's version outright, since an override in a
    // subclass cannot run during construction.
    ConfigService::restoreCachedConfig();
}

// Leaves hasFetchedConfig_ alone, as only a reply from the server sets it. Absent, unparsable or
// non-object data leaves the map as it was, and the getters then use their fallbacks.
void ConfigService::restoreCachedConfig() {
    const auto stored = UserDefaults::standard().data(kStorageKey);
    if (!stored) {
        Log::line(QStringLiteral("ℹ️ 本地没有缓存的配置"));
        return;
    }
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(*stored, &error);
    if (error.error != QJsonParseError::NoError) {
        Log::line(QStringLiteral("❌ 解析本地配置失败: ") + error.errorString());
        return;
    }
    if (!document.isObject())
        return;
    cachedConfig_ = document.object().toVariantMap();
    Log::line(QStringLiteral("✅ 从本地恢复客户端配置，共 %1 项").arg(cachedConfig_.size()));
}

// Completion runs only after a valid reply has been stored. A failed request or a malformed reply
// logs, keeps the current configuration and never calls it, so callers must not wait on it.
void ConfigService::fetchConfig(std::function<void()> completion) {
    Log::line(QStringLiteral("🚀 ConfigService 从服务器获取配置"));
    QPointer<ConfigService> self(this);
    request_(QStringLiteral("/qorn/abtest/config"))
        .sink(
            [](const Completion& done) {
                if (done.isFailure()) {
                    Log::line(QStringLiteral("❌ 获取客户端配置失败: ") + done.error->localizedDescription());
                    Log::line(QStringLiteral("ℹ️ 继续使用之前缓存的配置"));
                }
            },
            [self, completion](const QVariantMap& response) {
                if (!self)
                    return;
                // Expects {"data": {"config": {...}}}. A "data" that is not an object yields an
                // invalid variant, which the next type check rejects together with a missing
                // config.
                const auto data = response.value(QStringLiteral("data"));
                const auto config =
                    data.typeId() == QMetaType::QVariantMap ? data.toMap().value(QStringLiteral("config")) : QVariant();
                if (config.typeId() != QMetaType::QVariantMap) {
                    Log::line(QStringLiteral("⚠️ 客户端配置响应格式不正确"));
                    return;
                }
                // The map is replaced, not merged: a key the server no longer sends disappears and
                // its getter returns to the fallback. Map, flag and saved copy are all updated
                // before the notification, so observers that read the service on it find the new
                // values.
                self->cachedConfig_ = config.toMap();
                self->hasFetchedConfig_ = true;
                const auto bytes =
                    QJsonDocument(QJsonObject::fromVariantMap(self->cachedConfig_)).toJson(QJsonDocument::Compact);
                UserDefaults::standard().set(kStorageKey, bytes);
                Log::line(QStringLiteral("✅ 客户端配置已保存到本地"));
                Log::line(QStringLiteral("✅ 客户端配置已更新并缓存"));
                NotificationCenter::defaultCenter().post(configDidUpdate);
                if (completion)
                    completion();
            })
        .store(cancellables_);
}

std::optional<qint64> ConfigService::intValue(const QString& key) const {
    const auto value = cachedConfig_.value(key);
    if (const auto whole = wholeNumber(value))
        return whole;
    return numericText(value);
}

// Accepts a JSON bool, a whole number or text, where just 1 and "1" mean true. Other numbers and
// texts are false and not nullopt, even the text "true"; nullopt is left for a missing key and for
// types such as lists or fractions.
std::optional<bool> ConfigService::boolValue(const QString& key) const {
    const auto value = cachedConfig_.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (const auto whole = wholeNumber(value))
        return *whole == 1;
    if (value.typeId() == QMetaType::QString)
        return value.toString() == QLatin1String("1");
    return std::nullopt;
}

// The user's own setting comes first, then the server's, then 3. An unset choice reads as 0, which
// lies outside 2 to 5 and so falls through; a server value of 7 is likewise passed over and gives
// 3.
int ConfigService::defaultResolution() const {
    const auto valid = [](qint64 code) { return code >= 2 && code <= 5; };
    const auto chosen = UserDefaults::standard().integer(QStringLiteral("user_default_resolution")).value_or(0);
    if (valid(chosen))
        return static_cast<int>(chosen);
    if (const auto remote = intValue(QStringLiteral("corvDefaultResolution")); remote && valid(*remote))
        return static_cast<int>(*remote);
    return 3;
}

QStringList ConfigService::blockedRegions() const {
    return regionList(cachedConfig_, QStringLiteral("corvBlockedRegions"),
                      {QStringLiteral("TH"), QStringLiteral("SG"), QStringLiteral("CN")});
}

QStringList ConfigService::unsupportedRegions() const {
    return regionList(cachedConfig_, QStringLiteral("corvUnsupportedRegions"),
                      {QStringLiteral("IN"), QStringLiteral("CN")});
}

std::optional<QString> ConfigService::stringValue(const QString& key) const {
    const auto value = cachedConfig_.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QUrl ConfigService::firebaseDatabaseURL() const {
    if (const auto text = stringValue(QStringLiteral("corvFirebaseDatabaseURL"))) {
        // Strict parsing makes a malformed text an invalid URL instead of a repaired one. Whatever
        // fails the test below falls back to the build setting.
        const QUrl url(*text, QUrl::StrictMode);
        const auto scheme = url.scheme().toLower();
        // The session token travels in the query string: plain http only to this machine.
        const QHostAddress host(url.host());
        // QHostAddress parses numeric addresses only and is null for a name, so "localhost" needs
        // its own comparison.
        const bool loopback = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                              (!host.isNull() && host.isLoopback());
        if (url.isValid() && !url.host().isEmpty() &&
            (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback)))
            return url;
    }
    return QUrl(AppConfig::string(QStringLiteral("realtimeDatabase/url")));
}

QString ConfigService::translatorApiKey() const {
    // An empty text counts as no key, so the server cannot blank out the build setting's key.
    if (const auto key = stringValue(QStringLiteral("corvAzureTranslatorApiKey")); key && !key->isEmpty())
        return *key;
    return AppConfig::string(QStringLiteral("translator/key"));
}

// The server's address is used only when ExternalURLPolicy accepts it; otherwise the build setting
// applies.
QUrl ConfigService::appStoreURL() const {
    if (const auto text = stringValue(QStringLiteral("corvAppStoreURL"))) {
        const QUrl url(*text, QUrl::StrictMode);
        if (ExternalURLPolicy::mayOpen(url))
            return url;
    }
    return QUrl(AppConfig::string(QStringLiteral("store/url")));
}

} // namespace corvale
