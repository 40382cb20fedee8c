#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// What the subtitle and translation services read from the app services: the cached remote configuration, the app
// language and the language-code rules. The process-wide instance forwards to those services; tests install their
// own values. Any thread; a caller keeps the instance it got for the length of one operation.
struct SubtitleDependencies {
    // Remote configuration, read at the moment of the call; main thread.
    std::function<std::optional<bool>(const QString& key)> configBool;
    std::function<std::optional<qint64>(const QString& key)> configInt;
    std::function<QVariant(const QString& key)> configValue; // the raw cached entry; invalid when absent
    // The app language in effect, and the platform's preferred languages (first = the system language).
    std::function<QString()> currentEffectiveLanguage;
    std::function<QStringList()> preferredLanguages;
    // Language-code rules of the app.
    std::function<QString(const QString&)> apiLanguageCode;
    std::function<bool(const QString&, const QString&)> isSameLanguage;
    std::function<QString(const QString&)> displayName;
    std::function<QString(const QString&)> translatorLanguageCode;

    [[nodiscard]] static SubtitleDependencies standard();
    [[nodiscard]] static std::shared_ptr<const SubtitleDependencies> current();
    static void install(SubtitleDependencies dependencies);
};

} // namespace corvale
