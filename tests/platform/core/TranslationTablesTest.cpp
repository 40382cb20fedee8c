// Reads the translation sources themselves: every area that has an English table has a table in every app language,
// with every text English has, the same placeholders, none of them empty; and an id belongs to one area only. All
// tables are installed together, so an id in two areas shows whichever text happened to load last.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kAppTablesDir = QStringLiteral(CORVALE_FIXTURES_DIR "/../../resources/translations");
const QString kFaultyTablesDir = QStringLiteral(CORVALE_FIXTURES_DIR "/i18n/faulty");

// The table language of each of the app's 21 languages, English first.
const QStringList kAppTableLanguages{
    QStringLiteral("en"),    QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("hi"),    QStringLiteral("id"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"),
    QStringLiteral("ms"),    QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"),
    QStringLiteral("th"),    QStringLiteral("tr"), QStringLiteral("uk"), QStringLiteral("vi"), QStringLiteral("zh_CN"),
    QStringLiteral("zh_TW"),
};

struct TsTable {
    QString error;
    QList<QPair<QString, QString>> texts; // id -> translation, in file order
};

TsTable readTsTable(const QString& path) {
    TsTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("missing");
        return table;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            table.texts.append({id, xml.readElementText()});
    }
    if (xml.hasError())
        table.error = xml.errorString();
    return table;
}

QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Every fault of the tables in `dir`, one line each; `languages` starts with English.
QStringList tableFaults(const QString& dir, const QStringList& languages) {
    QStringList faults;
    const auto& english = languages.first();
    const auto englishSuffix = QStringLiteral("_%1.ts").arg(english);
    QStringList areas;
    for (const auto& f : QDir(dir).entryList({QLatin1Char('*') + englishSuffix}, QDir::Files, QDir::Name))
        areas.append(f.chopped(englishSuffix.size()));

    QMap<QString, QString> areaOfId;
    for (const auto& area : areas) {
        const auto englishName = area + englishSuffix;
        const auto source = readTsTable(dir + QLatin1Char('/') + englishName);
        if (!source.error.isEmpty()) {
            faults.append(QStringLiteral("%1: %2").arg(englishName, source.error));
            continue;
        }
        QMap<QString, QString> englishTexts;
        for (const auto& [id, text] : source.texts) {
            if (areaOfId.contains(id))
                faults.append(QStringLiteral("%1 is in %2 and %3").arg(id, areaOfId.value(id), area));
            else
                areaOfId.insert(id, area);
            englishTexts.insert(id, text);
        }
        for (const auto& language : languages.mid(1)) {
            const auto name = QStringLiteral("%1_%2.ts").arg(area, language);
            const auto table = readTsTable(dir + QLatin1Char('/') + name);
            if (!table.error.isEmpty()) {
                faults.append(QStringLiteral("%1: %2").arg(name, table.error));
                continue;
            }
            QMap<QString, QString> texts;
            for (const auto& [id, text] : table.texts) {
                if (texts.contains(id))
                    faults.append(QStringLiteral("%1: %2 twice").arg(name, id));
                texts.insert(id, text);
                if (!englishTexts.contains(id))
                    faults.append(QStringLiteral("%1: %2 is not in English").arg(name, id));
                else if (text.trimmed().isEmpty())
                    faults.append(QStringLiteral("%1: %2 is empty").arg(name, id));
                else if (placeholdersOf(text) != placeholdersOf(englishTexts.value(id)))
                    faults.append(QStringLiteral("%1: %2 reads \"%3\"").arg(name, id, text));
            }
            for (auto it = englishTexts.cbegin(); it != englishTexts.cend(); ++it)
                if (!texts.contains(it.key()))
                    faults.append(QStringLiteral("%1: lacks %2").arg(name, it.key()));
        }
    }

    // A table of an area without English, or of a language the app does not offer, is never complete nor loaded.
    for (const auto& f : QDir(dir).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const auto base = f.chopped(3);
        const auto underscore = base.indexOf(QLatin1Char('_'));
        const auto area = base.left(underscore);
        const auto language = base.mid(underscore + 1);
        if (underscore < 0 || !languages.contains(language))
            faults.append(QStringLiteral("%1: not an app language").arg(f));
        else if (!areas.contains(area))
            faults.append(QStringLiteral("%1: no English table").arg(f));
    }
    return faults;
}

} // namespace

TEST(TranslationTablesTest, PlaceholdersAreFoundWhereverTheyStand) {
    struct Case {
        const char* text;
        QStringList placeholders;
    };
    const std::vector<Case> cases{
        {"%1 %2 is ready", {QStringLiteral("%1"), QStringLiteral("%2")}},
        {"%2 の %1", {QStringLiteral("%1"), QStringLiteral("%2")}},
        {"%n episodes, %L1 MB", {QStringLiteral("%L1"), QStringLiteral("%n")}},
        {"100% sure", {}},
        {"no placeholder", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeholdersOf(QString::fromUtf8(c.text)), c.placeholders) << c.text;
}

TEST(TranslationTablesTest, TheCheckFindsEveryKindOfFault) {
    const QString en = QStringLiteral("en"), de = QStringLiteral("de"), xx = QStringLiteral("xx");
    const QStringList germanFaults{
        QStringLiteral("alpha_de.ts: alphaTitle is empty"),
        QStringLiteral("alpha_de.ts: alphaCount reads \"Folgen\""),
        QStringLiteral("alpha_de.ts: alphaStray is not in English"),
    };
    struct Case {
        QStringList languages;
        QStringList faults;
    };
    const std::vector<Case> cases{
        {{en, de},
         germanFaults +
             QStringList{
                 QStringLiteral("sharedClose is in alpha and beta"),
                 QStringLiteral("beta_de.ts: lacks betaOnly"),
                 QStringLiteral("alpha_xx.ts: not an app language"),
                 QStringLiteral("gamma_de.ts: no English table"),
             }},
        // With xx offered, its half-filled alpha table and its absent beta table are what is wrong.
        {{en, de, xx},
         germanFaults +
             QStringList{
                 QStringLiteral("alpha_xx.ts: lacks alphaCount"),
                 QStringLiteral("alpha_xx.ts: lacks sharedClose"),
                 QStringLiteral("sharedClose is in alpha and beta"),
                 QStringLiteral("beta_de.ts: lacks betaOnly"),
                 QStringLiteral("beta_xx.ts: missing"),
                 QStringLiteral("gamma_de.ts: no English table"),
             }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableFaults(kFaultyTablesDir, c.languages), c.faults)
            << c.languages.join(QLatin1Char(' ')).toStdString();
}

TEST(TranslationTablesTest, TheAppsTablesAreCompleteInEveryLanguage) {
    ASSERT_FALSE(QDir(kAppTablesDir).entryList({QStringLiteral("*_en.ts")}, QDir::Files).isEmpty())
        << kAppTablesDir.toStdString();
    const auto faults = tableFaults(kAppTablesDir, kAppTableLanguages);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
