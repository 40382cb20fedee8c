#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace corvale {

// Language-code tables and matching rules. Codes come in three shapes: platform identifiers (zh-Hans-CN), the app's
// option codes (en-US, zh-Hans) and the server's codes (en_US, zh_CN); every comparison or conversion goes through
// here. The tables are built once and never change, so everything but currentAppLanguage is pure and thread-safe.
class AppInfoUtils final {
public:
    AppInfoUtils() = delete;

    // Key (platform or option code) → server code; 21 entries.
    [[nodiscard]] static const QMap<QString, QString>& apiLanguageCodes();
    // Server code → translator code; 22 entries.
    [[nodiscard]] static const QMap<QString, QString>& translatorLanguageCodes();
    // Code → display name; 44 entries.
    [[nodiscard]] static const QMap<QString, QString>& languageDisplayNames();
    // The 18 machine-translation targets, in menu order.
    [[nodiscard]] static const QStringList& translationTargetCodes();
    [[nodiscard]] static const QStringList& chineseLanguageCodes();

    [[nodiscard]] static QString baseLanguageCode(const QString& code);
    [[nodiscard]] static QString apiLanguageCode(const QString& code);
    [[nodiscard]] static QString chineseScriptVariant(const QString& code);
    [[nodiscard]] static bool isSameLanguage(const QString& a, const QString& b);
    [[nodiscard]] static QString displayName(const QString& code);
    [[nodiscard]] static QList<QPair<QString, QString>> translationTargetLanguages(const QStringList& excluding);
    [[nodiscard]] static QString regionalLanguageCode(const QString& code);
    [[nodiscard]] static QString translatorLanguageCode(const QString& code);
    // The saved app language, else the first preferred language, else "en". Reads the defaults.
    [[nodiscard]] static QString currentAppLanguage();
};

} // namespace corvale
