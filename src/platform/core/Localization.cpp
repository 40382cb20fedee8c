#include "platform/core/Localization.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <mutex>
#include <vector>

namespace corvale {

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");
const QString fallbackLanguage = QStringLiteral("en");

struct LocalizationState {
    std::mutex mutex;
    std::vector<std::unique_ptr<QTranslator>> installed;
    QString current;
    QString requested;
};

LocalizationState& localizationState() {
    static LocalizationState s;
    return s;
}

// "common_zh_CN.qm" → "zh_CN": the area name has no underscore, the language may have one.
QString languageOf(const QString& fileName) {
    const auto base = fileName.chopped(3); // ".qm"
    const auto underscore = base.indexOf(QLatin1Char('_'));
    return underscore < 0 ? QString() : base.mid(underscore + 1);
}

QStringList tableFiles() {
    return QDir(resourceFolder).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}

// Picks the table language for a code in any of the three shapes the app meets.
QString tableLanguageFor(const QString& code, const QStringList& available) {
    auto normalized = code.trimmed();
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    const auto parts = normalized.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return fallbackLanguage;
    const auto language = parts.first().toLower();

    QStringList candidates{normalized};
    if (language == QLatin1String("zh")) {
        const auto rest = parts.mid(1).join(QLatin1Char('_')).toLower();
        const bool traditional = rest.contains(QLatin1String("hant")) || rest.contains(QLatin1String("tw")) ||
                                 rest.contains(QLatin1String("hk")) || rest.contains(QLatin1String("mo"));
        candidates.append(traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    } else if (parts.size() > 1) {
        candidates.append(language + QLatin1Char('_') + parts.last().toUpper());
    }
    candidates.append(language);
    for (const auto& c : candidates)
        for (const auto& a : available)
            if (a.compare(c, Qt::CaseInsensitive) == 0)
                return a;
    return fallbackLanguage;
}

} // namespace

QStringList Localization::availableLanguages() {
    QStringList languages;
    const auto files = tableFiles();
    for (const auto& f : files) {
        const auto l = languageOf(f);
        if (!l.isEmpty() && !languages.contains(l))
            languages.append(l);
    }
    return languages;
}

QString Localization::apply(const QString& languageCode) {
    const auto language = tableLanguageFor(languageCode, availableLanguages());
    auto& s = localizationState();
    std::lock_guard lock(s.mutex);
    for (auto& t : s.installed)
        QCoreApplication::removeTranslator(t.get());
    s.installed.clear();
    // Qt asks the most recently installed table first: English goes in first, under the chosen language, so a text
    // the chosen language lacks reads in English rather than as its id.
    QStringList order{fallbackLanguage};
    if (language != fallbackLanguage)
        order.append(language);
    const auto files = tableFiles();
    for (const auto& wanted : order) {
        for (const auto& f : files) {
            if (languageOf(f) != wanted)
                continue;
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(resourceFolder + QLatin1Char('/') + f)) {
                Log::line(QStringLiteral("❌ [Localization] Cannot load %1").arg(f));
                continue;
            }
            QCoreApplication::installTranslator(translator.get());
            s.installed.push_back(std::move(translator));
        }
    }
    s.current = language;
    s.requested = languageCode.trimmed();
    // Right-to-left languages mirror the whole interface.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(layoutDirectionOf(language));
    return language;
}

Qt::LayoutDirection Localization::layoutDirectionOf(const QString& tableLanguage) {
    return QLocale(tableLanguage).textDirection();
}

QString Localization::currentLanguage() {
    auto& s = localizationState();
    std::lock_guard lock(s.mutex);
    return s.current;
}

QString Localization::text(const char* id) {
    return qtTrId(id);
}

QString Localization::text(const char* id, int count) {
    return qtTrId(id, count);
}

QLocale Localization::locale() {
    auto& s = localizationState();
    std::lock_guard lock(s.mutex);
    if (s.current.isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // The code the viewer chose says more than its table ("pt-PT" where the table is "pt"), as long as it names
    // the same language.
    const QLocale table(s.current);
    QString requested = s.requested;
    requested.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale chosen(requested);
    return chosen.language() == table.language() ? chosen : table;
}

QString Localization::text(const QString& id) {
    const auto utf8 = id.toUtf8();
    return qtTrId(utf8.constData());
}

} // namespace corvale
