/*
 * Looks a language code up in a fixed table of names and derives a name when the table has none.
 * The table is built on first use and kept for the rest of the run, so later calls only search it.
 * Keys match exactly, including letter case and the choice of "-" or "_".
 */
#include "Models/SubtitleLanguageNames.h"

#include <QHash>

namespace corvale {

namespace {

const QHash<QString, QString>& subtitleLanguageNames() {
    // A function-local static is initialised once even if several threads arrive together, and the
    // reference returned stays valid between calls.
    static const QHash<QString, QString> names = [] {
        const struct {
            std::initializer_list<const char*> codes;
            const char* name;
        } table[] = {
            {{"en", "en_US"}, "English"},
            {{"id", "id_ID"}, "Bahasa Indonesia"},
            {{"ar", "ar_SA", "ar_AR"}, "العربية"},
            {{"zh", "zh_CN", "zh-Hans"}, "简体中文"},
            {{"zh_TW", "zh-Hant"}, "繁體中文"},
            {{"ms", "ms_MY"}, "Bahasa Melayu"},
            {{"ko", "ko_KR"}, "한국어"},
            {{"es", "es_ES"}, "Español"},
            {{"fr", "fr_FR"}, "Français"},
            {{"de", "de_DE"}, "Deutsch"},
            {{"it", "it_IT"}, "Italiano"},
            {{"ru", "ru_RU"}, "Русский"},
            {{"th", "th_TH"}, "ภาษาไทย"},
            {{"vi", "vi_VN"}, "Tiếng Việt"},
            {{"hi", "hi_IN"}, "हिन्दी"},
            {{"ja", "ja_JP"}, "日本語"},
            {{"pt", "pt_PT"}, "Português"},
            {{"pt_BR"}, "Português (Brasil)"},
            {{"tr", "tr_TR"}, "Türkçe"},
            {{"nl", "nl_NL"}, "Nederlands"},
            {{"pl", "pl_PL"}, "Polski"},
            {{"sv", "sv_SE"}, "Svenska"},
        };
        // Every code of a row becomes its own key with the same name; a code repeated in a later
        // row would replace the earlier name.
        QHash<QString, QString> all;
        for (const auto& row : table)
            for (const auto* code : row.codes)
                all.insert(QString::fromUtf8(code), QString::fromUtf8(row.name));
        return all;
    }();
    return names;
}

} // namespace

QString subtitleLanguageName(const QString& code) {
    const auto& names = subtitleLanguageNames();
    if (auto it = names.constFind(code); it != names.constEnd())
        return *it;
    // "fr_CA" is not in the table, so its part "fr" gives "Français"; "pt_BR" was found above and
    // keeps its own name.
    const auto underscore = code.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        if (auto it = names.constFind(code.left(underscore)); it != names.constEnd())
            return *it;
    }
    if (code.isEmpty())
        return code;
    // A code unknown to the table, such as "xx_YY", ends as "Xx_YY".
    return code.left(1).toUpper() + code.mid(1);
}

} // namespace corvale
