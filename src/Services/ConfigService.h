#pragma once

#include "Services/ServerRequest.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

// The remote configuration: a flat dictionary of `corv` keys fetched from the server, replaced wholesale by each
// good reply, kept under "clientConfig" so the next launch starts with it, and read through typed getters that
// fall back to fixed defaults. Main thread.
class ConfigService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfigService)
public:
    static inline const QString configDidUpdate = QStringLiteral("ConfigService.configDidUpdate");

    static ConfigService& shared();
    explicit ConfigService(ServerRequest request, QObject* parent = nullptr);

    virtual void fetchConfig(std::function<void()> completion = {});
    [[nodiscard]] virtual std::optional<qint64> intValue(const QString& key) const;
    [[nodiscard]] virtual std::optional<bool> boolValue(const QString& key) const;
    [[nodiscard]] virtual int defaultResolution() const;
    [[nodiscard]] virtual QStringList blockedRegions() const;
    [[nodiscard]] virtual QStringList unsupportedRegions() const;
    virtual void restoreCachedConfig();

    [[nodiscard]] const QVariantMap& cachedConfig() const { return cachedConfig_; }
    [[nodiscard]] bool hasFetchedConfig() const { return hasFetchedConfig_; }

    // A text key; absent when missing or not text.
    [[nodiscard]] std::optional<QString> stringValue(const QString& key) const;
    // `corvFirebaseDatabaseURL` when it is an http(s) URL with a host, else the build setting.
    [[nodiscard]] QUrl firebaseDatabaseURL() const;
    // `corvAzureTranslatorApiKey` when it is non-empty text, else the build setting.
    [[nodiscard]] QString translatorApiKey() const;
    // `corvAppStoreURL` when it may be opened (https; http only on loopback), else the build setting.
    [[nodiscard]] QUrl appStoreURL() const;

private:
    ServerRequest request_;
    QVariantMap cachedConfig_;
    CancellableSet cancellables_;
    bool hasFetchedConfig_ = false;
};

} // namespace corvale
