/*
 * Reads the settings file once, on first use, into a table of strings and answers lookups from it.
 * One mutex guards the table across lookups and reloads.
 */
#include "platform/core/AppConfig.h"

#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <mutex>
#include <optional>

namespace corvale {

namespace {

std::mutex& configMutex() {
    static std::mutex m;
    return m;
}

std::optional<QHash<QString, QString>>& cache() {
    static std::optional<QHash<QString, QString>> values;
    return values;
}

// The caller must hold configMutex() and keep it while using the result, which refers into the
// cache that reload() empties.
const QHash<QString, QString>& loaded() {
    auto& c = cache();
    if (!c) {
        QHash<QString, QString> values;
        QSettings settings(AppConfig::path(), QSettings::IniFormat);
        const auto keys = settings.allKeys();
        for (const auto& key : keys)
            values.insert(key, settings.value(key).toString());
        c = std::move(values);
    }
    return *c;
}

} // namespace

QString AppConfig::path() {
    const auto env = qEnvironmentVariable("CORVALE_CONFIG");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvale/corvale.conf");
}

QString AppConfig::string(const QString& sectionAndKey, const QString& fallback) {
    std::lock_guard lock(configMutex());
    const auto value = loaded().value(sectionAndKey);
    return value.isEmpty() ? fallback : value;
}

// A key present with an empty value counts here, although string() returns the fallback for it.
bool AppConfig::contains(const QString& sectionAndKey) {
    std::lock_guard lock(configMutex());
    return loaded().contains(sectionAndKey);
}

// The path is worked out again on the next read, so a changed CORVALE_CONFIG takes effect then.
void AppConfig::reload() {
    std::lock_guard lock(configMutex());
    cache().reset();
}

} // namespace corvale
