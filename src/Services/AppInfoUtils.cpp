#include "Services/AppInfoUtils.h"

#include "Services/LanguageService.h"
#include "platform/core/UserDefaults.h"

#include <algorithm>
#include <array>

namespace corvale {

namespace {

struct LanguageRow {
    const char* key;
    const char* serverCode;
    const char* displayName;
    std::array<const char*, 3> displayKeys;
};

// One row per app language: its option key, the server's code, its own name and the codes that show that name.
const std::array<LanguageRow, 21>& languageRows() {
    static const std::array<LanguageRow, 21> rows{{
        {"zh-Hans", "zh_CN", "简体中文", {"zh", "zh_CN", "zh-Hans"}},
        {"zh-Hant", "zh_TW", "繁體中文", {"zh_TW", "zh-Hant", nullptr}},
        {"en", "en_US", "English", {"en", "en_US", nullptr}},
        {"ja", "ja_JP", "日本語", {"ja", "ja_JP", nullptr}},
        {"ko", "ko_KR", "한국어", {"ko", "ko_KR", nullptr}},
        {"es", "es_ES", "Español", {"es", "es_ES", nullptr}},
        {"fr", "fr_FR", "Français", {"fr", "fr_FR", nullptr}},
        {"de", "de_DE", "Deutsch", {"de", "de_DE", nullptr}},
        {"it", "it_IT", "Italiano", {"it", "it_IT", nullptr}},
        {"pt", "pt_PT", "Português", {"pt", "pt_PT", nullptr}},
        {"ru", "ru_RU", "Русский", {"ru", "ru_RU", nullptr}},
        {"ar", "ar_AR", "العربية", {"ar", "ar_SA", "ar_AR"}},
        {"th", "th_TH", "ไทย", {"th", "th_TH", nullptr}},
        {"vi", "vi_VN", "Tiếng Việt", {"vi", "vi_VN", nullptr}},
        {"hi", "hi_IN", "हिन्दी", {"hi", "hi_IN", nullptr}},
        {"tr", "tr_TR", "Türkçe", {"tr", "tr_TR", nullptr}},
        {"ms", "ms_MY", "Bahasa Melayu", {"ms", "ms_MY", nullptr}},
        {"id", "id_ID", "Bahasa Indonesia", {"id", "id_ID", nullptr}},
        {"nl", "nl_NL", "Nederlands", {"nl", "nl_NL", nullptr}},
        {"pl", "pl_PL", "Polski", {"pl", "pl_PL", nullptr}},
        {"uk", "uk_UA", "Українська", {"uk", "uk_UA", nullptr}},
    }};
    return rows;
}

QString firstPiece(const QString& code, QChar separator, bool* found) {
    const auto at = code.indexOf(separator);
    *found = at >= 0;
    return at >= 0 ? code.left(at) : code;
}

} // namespace

const QMap<QString, QString>& AppInfoUtils::apiLanguageCodes() {
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> t;
        for (const auto& row : languageRows())
            t.insert(QString::fromUtf8(row.key), QString::fromUtf8(row.serverCode));
        return t;
    }();
    return table;
}

const QMap<QString, QString>& AppInfoUtils::translatorLanguageCodes() {
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> t;
        for (const auto& row : languageRows())
            t.insert(QString::fromUtf8(row.serverCode), QString::fromUtf8(row.key));
        t.insert(QStringLiteral("ar_SA"), QStringLiteral("ar"));
        return t;
    }();
    return table;
}

const QMap<QString, QString>& AppInfoUtils::languageDisplayNames() {
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> t;
        for (const auto& row : languageRows())
            for (const char* key : row.displayKeys)
                if (key)
                    t.insert(QString::fromUtf8(key), QString::fromUtf8(row.displayName));
        return t;
    }();
    return table;
}

const QStringList& AppInfoUtils::translationTargetCodes() {
    static const QStringList codes{
        QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("es"),      QStringLiteral("fr"),      QStringLiteral("de"),
        QStringLiteral("it"), QStringLiteral("pt"),      QStringLiteral("ru"),      QStringLiteral("ar"),
        QStringLiteral("th"), QStringLiteral("vi"),      QStringLiteral("hi"),      QStringLiteral("tr"),
        QStringLiteral("ms"), QStringLiteral("id"),
    };
    return codes;
}

const QStringList& AppInfoUtils::chineseLanguageCodes() {
    static const QStringList codes{QStringLiteral("zh_cn"), QStringLiteral("zh_tw"), QStringLiteral("zh-hans"),
                                   QStringLiteral("zh-hant")};
    return codes;
}

QString AppInfoUtils::baseLanguageCode(const QString& code) {
    bool found = false;
    const auto underscored = firstPiece(code, QLatin1Char('_'), &found);
    if (found)
        return underscored;
    return firstPiece(code, QLatin1Char('-'), &found);
}

QString AppInfoUtils::apiLanguageCode(const QString& code) {
    const auto& table = apiLanguageCodes();
    if (code.contains(QLatin1Char('_')))
        return code;
    const bool hyphenated = code.contains(QLatin1Char('-'));
    if (hyphenated) {
        const auto pieces = code.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (pieces.size() >= 2) {
            const auto it = table.constFind(pieces[0] + QLatin1Char('-') + pieces[1]);
            if (it != table.constEnd())
                return *it;
        }
        if (!pieces.isEmpty()) {
            const auto it = table.constFind(pieces[0]);
            if (it != table.constEnd())
                return *it;
        }
    }
    if (const auto it = table.constFind(code); it != table.constEnd())
        return *it;
    if (!hyphenated) {
        // Only bare "zh" matches two keys (zh-Hans, zh-Hant); it means Simplified Chinese, as the display names do.
        for (const auto& row : languageRows())
            if (baseLanguageCode(QString::fromUtf8(row.key)) == code)
                return QString::fromUtf8(row.serverCode);
    }
    return code;
}

QString AppInfoUtils::chineseScriptVariant(const QString& code) {
    const auto lower = code.toLower();
    if (lower == QLatin1String("zh_cn") || lower == QLatin1String("zh-cn"))
        return QStringLiteral("zh_cn");
    if (lower == QLatin1String("zh-hans") || lower.startsWith(QLatin1String("zh_cn")) ||
        lower.startsWith(QLatin1String("zh-cn")))
        return QStringLiteral("zh_cn");
    if (lower == QLatin1String("zh_tw") || lower == QLatin1String("zh-tw") || lower == QLatin1String("zh-hant") ||
        lower.startsWith(QLatin1String("zh_tw")) || lower.startsWith(QLatin1String("zh-tw")))
        return QStringLiteral("zh_tw");
    return lower;
}

bool AppInfoUtils::isSameLanguage(const QString& a, const QString& b) {
    const auto left = apiLanguageCode(a).toLower();
    const auto right = apiLanguageCode(b).toLower();
    if (left == right)
        return true;
    const auto isChinese = [](const QString& c) {
        return chineseLanguageCodes().contains(c) || c.startsWith(QLatin1String("zh_")) ||
               c.startsWith(QLatin1String("zh-"));
    };
    if (isChinese(left) && isChinese(right))
        return chineseScriptVariant(left) == chineseScriptVariant(right);
    const auto base = baseLanguageCode(left);
    return base == baseLanguageCode(right) && !base.isEmpty() && base != QLatin1String("zh");
}

QString AppInfoUtils::displayName(const QString& code) {
    const auto& names = languageDisplayNames();
    const auto server = apiLanguageCode(code);
    for (const auto& candidate : {server, baseLanguageCode(server), code}) {
        const auto it = names.constFind(candidate);
        if (it != names.constEnd())
            return *it;
    }
    return code;
}

QList<QPair<QString, QString>> AppInfoUtils::translationTargetLanguages(const QStringList& excluding) {
    QList<QPair<QString, QString>> result;
    for (const auto& target : translationTargetCodes()) {
        const auto server = apiLanguageCode(target);
        const bool present = std::any_of(excluding.begin(), excluding.end(),
                                         [&](const QString& existing) { return isSameLanguage(server, existing); });
        if (!present)
            result.append({server, displayName(server)});
    }
    return result;
}

QString AppInfoUtils::regionalLanguageCode(const QString& code) {
    const auto at = code.indexOf(QLatin1Char('_'));
    if (at < 0)
        return code;
    const auto first = code.left(at);
    const auto second = code.mid(at + 1);
    if (first.isEmpty() || second.isEmpty())
        return code;
    return first.toLower() + QLatin1Char('_') + second.toUpper();
}

QString AppInfoUtils::translatorLanguageCode(const QString& code) {
    const auto& table = translatorLanguageCodes();
    for (const auto& candidate : {code, regionalLanguageCode(code)}) {
        const auto it = table.constFind(candidate);
        if (it != table.constEnd())
            return *it;
    }
    const auto base = baseLanguageCode(code);
    if (!base.isEmpty() && base.size() < 4)
        return base;
    return code;
}

QString AppInfoUtils::currentAppLanguage() {
    if (const auto saved = UserDefaults::standard().string(QStringLiteral("appLanguageCode")))
        return *saved;
    const auto preferred = LanguageService::preferredLanguages();
    return preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
}

} // namespace corvale
