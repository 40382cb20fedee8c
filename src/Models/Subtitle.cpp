#include "Models/Subtitle.h"

#include <QHash>

namespace corvale {

namespace {
const QHash<QString, QString>& languageNames() {
    static const QHash<QString, QString> names = [] {
        struct Row {
            const char* code;
            const char* name;
        };
        static const Row rows[] = {
            {"en", "English"},
            {"en_US", "English"},
            {"id", "Bahasa Indonesia"},
            {"id_ID", "Bahasa Indonesia"},
            {"ar", "العربية"},
            {"ar_SA", "العربية"},
            {"ar_AR", "العربية"},
            {"zh", "简体中文"},
            {"zh_CN", "简体中文"},
            {"zh-Hans", "简体中文"},
            {"zh_TW", "繁體中文"},
            {"zh-Hant", "繁體中文"},
            {"ms", "Malay"},
            {"ms_MY", "Malay"},
            {"ko", "한국어"},
            {"ko_KR", "한국어"},
            {"es", "Español"},
            {"es_ES", "Español"},
            {"fr", "Français"},
            {"fr_FR", "Français"},
            {"de", "Deutsch"},
            {"de_DE", "Deutsch"},
            {"it", "Italiano"},
            {"it_IT", "Italiano"},
            {"ru", "Русский"},
            {"ru_RU", "Русский"},
            {"th", "ภาษาไทย"},
            {"th_TH", "ภาษาไทย"},
            {"vi", "Tiếng Việt"},
            {"vi_VN", "Tiếng Việt"},
            {"hi", "हिन्दी"},
            {"hi_IN", "हिन्दी"},
            {"ja", "日本語"},
            {"ja_JP", "日本語"},
            {"pt", "Português"},
            {"pt_PT", "Português"},
            {"pt_BR", "Português (Brasil)"},
            {"tr", "Türkçe"},
            {"tr_TR", "Türkçe"},
            {"nl", "Nederlands"},
            {"nl_NL", "Nederlands"},
            {"pl", "Polski"},
            {"pl_PL", "Polski"},
            {"sv", "Svenska"},
            {"sv_SE", "Svenska"},
        };
        QHash<QString, QString> table;
        for (const auto& row : rows)
            table.insert(QString::fromUtf8(row.code), QString::fromUtf8(row.name));
        return table;
    }();
    return names;
}
} // namespace

QString Subtitle::defaultLanguageName(const QString& code) {
    const auto& names = languageNames();
    if (auto it = names.constFind(code); it != names.constEnd())
        return *it;
    if (const auto underscore = code.indexOf(u'_'); underscore >= 0) {
        if (auto it = names.constFind(code.left(underscore)); it != names.constEnd())
            return *it;
    }
    if (code.isEmpty())
        return code;
    return code.left(1).toUpper() + code.mid(1);
}

} // namespace corvale
