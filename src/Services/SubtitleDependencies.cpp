#include "Services/SubtitleDependencies.h"

#include "platform/core/SharedInstances.h"

#include <QHash>
#include <QLocale>

#include <memory>
#include <mutex>

namespace corvale {

namespace {

// The app's language tables: platform or option code → server code, server code → translator code, and display
// names. These mirror the app-language service's tables until the subtitle services read them from there.
struct Tables {
    QHash<QString, QString> api;
    QList<QPair<QString, QString>> apiOrdered;
    QHash<QString, QString> translator;
    QHash<QString, QString> names;
};

const Tables& tables() {
    static const Tables t = [] {
        static const char* const rows[][3] = {
            {"zh-Hans", "zh_CN", "简体中文"}, {"zh-Hant", "zh_TW", "繁體中文"}, {"en", "en_US", "English"},
            {"ja", "ja_JP", "日本語"},        {"ko", "ko_KR", "한국어"},        {"es", "es_ES", "Español"},
            {"fr", "fr_FR", "Français"},      {"de", "de_DE", "Deutsch"},       {"it", "it_IT", "Italiano"},
            {"pt", "pt_PT", "Português"},     {"ru", "ru_RU", "Русский"},       {"ar", "ar_AR", "العربية"},
            {"th", "th_TH", "ไทย"},           {"vi", "vi_VN", "Tiếng Việt"},    {"hi", "hi_IN", "हिन्दी"},
            {"tr", "tr_TR", "Türkçe"},        {"ms", "ms_MY", "Malay"},         {"id", "id_ID", "Bahasa Indonesia"},
            {"nl", "nl_NL", "Nederlands"},    {"pl", "pl_PL", "Polski"},        {"uk", "uk_UA", "Українська"},
        };
        Tables t;
        for (const auto& row : rows) {
            const QString key = QString::fromUtf8(row[0]);
            const QString server = QString::fromUtf8(row[1]);
            const QString name = QString::fromUtf8(row[2]);
            t.api.insert(key, server);
            t.apiOrdered.append({key, server});
            t.translator.insert(server, key);
            t.names.insert(key, name);
            t.names.insert(server, name);
        }
        t.translator.insert(QStringLiteral("ar_SA"), QStringLiteral("ar"));
        t.names.insert(QStringLiteral("zh"), t.names.value(QStringLiteral("zh_CN")));
        t.names.insert(QStringLiteral("ar_SA"), t.names.value(QStringLiteral("ar")));
        return t;
    }();
    return t;
}

namespace rules {

QString baseLanguageCode(const QString& code) {
    if (const auto i = code.indexOf(u'_'); i >= 0)
        return code.left(i);
    if (const auto i = code.indexOf(u'-'); i >= 0)
        return code.left(i);
    return code;
}

QString apiLanguageCode(const QString& code) {
    const auto& t = tables();
    if (code.contains(u'_'))
        return code;
    if (code.contains(u'-')) {
        const auto pieces = code.split(u'-', Qt::SkipEmptyParts);
        if (pieces.size() >= 2) {
            if (auto it = t.api.constFind(pieces[0] + u'-' + pieces[1]); it != t.api.constEnd())
                return *it;
        }
        if (!pieces.isEmpty()) {
            if (auto it = t.api.constFind(pieces[0]); it != t.api.constEnd())
                return *it;
        }
    }
    if (auto it = t.api.constFind(code); it != t.api.constEnd())
        return *it;
    if (!code.contains(u'-')) {
        // Bare "zh" matches both Chinese rows; the first (Simplified), as the display names read it.
        for (const auto& [key, server] : t.apiOrdered)
            if (baseLanguageCode(key) == code)
                return server;
    }
    return code;
}

QString chineseScriptVariant(const QString& code) {
    const QString c = code.toLower();
    if (c == u"zh_cn" || c == u"zh-cn" || c == u"zh-hans" || c.startsWith(u"zh_cn") || c.startsWith(u"zh-cn"))
        return QStringLiteral("zh_cn");
    if (c == u"zh_tw" || c == u"zh-tw" || c == u"zh-hant" || c.startsWith(u"zh_tw") || c.startsWith(u"zh-tw"))
        return QStringLiteral("zh_tw");
    return c;
}

bool isChinese(const QString& lower) {
    return lower == u"zh_cn" || lower == u"zh_tw" || lower == u"zh-hans" || lower == u"zh-hant" ||
           lower.startsWith(u"zh_") || lower.startsWith(u"zh-");
}

bool isSameLanguage(const QString& a, const QString& b) {
    const QString left = apiLanguageCode(a).toLower();
    const QString right = apiLanguageCode(b).toLower();
    if (left == right)
        return true;
    if (isChinese(left) && isChinese(right))
        return chineseScriptVariant(left) == chineseScriptVariant(right);
    const QString base = baseLanguageCode(left);
    return base == baseLanguageCode(right) && !base.isEmpty() && base != u"zh";
}

QString displayName(const QString& code) {
    const auto& names = tables().names;
    const QString server = apiLanguageCode(code);
    for (const QString& candidate : {server, baseLanguageCode(server), code})
        if (auto it = names.constFind(candidate); it != names.constEnd())
            return *it;
    return code;
}

QString regionalLanguageCode(const QString& code) {
    const auto i = code.indexOf(u'_');
    if (i > 0 && i + 1 < code.size())
        return code.left(i).toLower() + u'_' + code.mid(i + 1).toUpper();
    return code;
}

QString translatorLanguageCode(const QString& code) {
    const auto& translator = tables().translator;
    if (auto it = translator.constFind(code); it != translator.constEnd())
        return *it;
    if (auto it = translator.constFind(regionalLanguageCode(code)); it != translator.constEnd())
        return *it;
    const QString base = baseLanguageCode(code);
    if (!base.isEmpty() && base.size() < 4)
        return base;
    return code;
}

} // namespace rules

QStringList systemPreferredLanguages() {
    return QLocale::system().uiLanguages();
}

std::mutex& mutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const SubtitleDependencies>& installed() {
    static std::shared_ptr<const SubtitleDependencies> value;
    return value;
}

} // namespace

SubtitleDependencies SubtitleDependencies::standard() {
    SubtitleDependencies d;
    // Until the remote-configuration service is wired in, nothing is configured remotely and every reader falls
    // back to its default.
    d.configBool = [](const QString&) { return std::optional<bool>(); };
    d.configInt = [](const QString&) { return std::optional<qint64>(); };
    d.configValue = [](const QString&) { return QVariant(); };
    d.preferredLanguages = systemPreferredLanguages;
    d.currentEffectiveLanguage = [] {
        const auto languages = systemPreferredLanguages();
        return languages.isEmpty() ? QStringLiteral("en") : languages.first();
    };
    d.apiLanguageCode = rules::apiLanguageCode;
    d.isSameLanguage = rules::isSameLanguage;
    d.displayName = rules::displayName;
    d.translatorLanguageCode = rules::translatorLanguageCode;
    return d;
}

std::shared_ptr<const SubtitleDependencies> SubtitleDependencies::current() {
    std::lock_guard lock(mutex());
    auto& value = installed();
    if (!value) {
        value = std::make_shared<const SubtitleDependencies>(standard());
        static std::once_flag registered;
        std::call_once(registered, [] {
            SharedInstances::registerReset([] {
                std::lock_guard lock(mutex());
                installed().reset();
            });
        });
    }
    return value;
}

void SubtitleDependencies::install(SubtitleDependencies dependencies) {
    (void)current(); // registers the reset
    std::lock_guard lock(mutex());
    installed() = std::make_shared<const SubtitleDependencies>(std::move(dependencies));
}

} // namespace corvale
