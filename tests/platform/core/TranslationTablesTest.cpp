// Reads the translation sources themselves: every area that has an English table has a table in every app language,
// with every text English has, the same placeholders, none of them empty; and an id belongs to one area only. All
// tables are installed together, so an id in two areas shows whichever text happened to load last.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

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

// How many plural forms each table language's grammar has, as Qt's tools count them (Arabic: zero, one, two, a few,
// many, other; Russian, Ukrainian, Polish: three; the East Asian languages, Thai, Turkish and the Malay languages:
// one). A count text with fewer forms reads in English for the numbers its missing forms stand for.
const QMap<QString, int> kPluralForms{
    {QStringLiteral("en"), 2},    {QStringLiteral("ar"), 6}, {QStringLiteral("de"), 2}, {QStringLiteral("es"), 2},
    {QStringLiteral("fr"), 2},    {QStringLiteral("hi"), 2}, {QStringLiteral("id"), 1}, {QStringLiteral("it"), 2},
    {QStringLiteral("ja"), 1},    {QStringLiteral("ko"), 1}, {QStringLiteral("ms"), 1}, {QStringLiteral("nl"), 2},
    {QStringLiteral("pl"), 3},    {QStringLiteral("pt"), 2}, {QStringLiteral("ru"), 3}, {QStringLiteral("th"), 1},
    {QStringLiteral("tr"), 1},    {QStringLiteral("uk"), 3}, {QStringLiteral("vi"), 1}, {QStringLiteral("zh_CN"), 1},
    {QStringLiteral("zh_TW"), 1},
};

// One text of a table: a plain text, or the forms of a count text (numerus="yes").
struct TsText {
    QString id;
    QStringList forms;
    bool plural = false;
};

struct TsTable {
    QString error;
    QList<TsText> texts; // in file order
};

TsTable readTsTable(const QString& path) {
    TsTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("missing");
        return table;
    }
    QXmlStreamReader xml(&file);
    TsText current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            current = TsText{xml.attributes().value(QLatin1String("id")).toString(),
                             {},
                             xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("translation")) {
            if (current.plural) {
                while (xml.readNextStartElement())
                    current.forms.append(xml.readElementText());
            } else {
                current.forms.append(xml.readElementText());
            }
            table.texts.append(current);
        }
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
    QStringList englishWords;
    for (const auto& area : areas) {
        const auto englishName = area + englishSuffix;
        const auto source = readTsTable(dir + QLatin1Char('/') + englishName);
        if (!source.error.isEmpty()) {
            faults.append(QStringLiteral("%1: %2").arg(englishName, source.error));
            continue;
        }
        QMap<QString, TsText> englishTexts;
        for (const auto& text : source.texts) {
            if (text.plural && text.forms.size() != kPluralForms.value(english, 2))
                faults.append(
                    QStringLiteral("%1: %2 has %3 plural forms").arg(englishName, text.id).arg(text.forms.size()));
            for (const auto& form : text.forms)
                englishWords += form.toLower();
            if (areaOfId.contains(text.id))
                faults.append(QStringLiteral("%1 is in %2 and %3").arg(text.id, areaOfId.value(text.id), area));
            else
                areaOfId.insert(text.id, area);
            englishTexts.insert(text.id, text);
        }
        for (const auto& language : languages.mid(1)) {
            const auto name = QStringLiteral("%1_%2.ts").arg(area, language);
            const auto table = readTsTable(dir + QLatin1Char('/') + name);
            if (!table.error.isEmpty()) {
                faults.append(QStringLiteral("%1: %2").arg(name, table.error));
                continue;
            }
            QSet<QString> seen;
            for (const auto& text : table.texts) {
                if (seen.contains(text.id))
                    faults.append(QStringLiteral("%1: %2 twice").arg(name, text.id));
                seen.insert(text.id);
                if (!englishTexts.contains(text.id)) {
                    faults.append(QStringLiteral("%1: %2 is not in English").arg(name, text.id));
                    continue;
                }
                const auto& englishText = englishTexts[text.id];
                if (englishText.plural && !text.plural) {
                    faults.append(QStringLiteral("%1: %2 has no plural forms").arg(name, text.id));
                    continue;
                }
                if (englishText.plural && kPluralForms.contains(language) &&
                    text.forms.size() != kPluralForms.value(language))
                    faults.append(QStringLiteral("%1: %2 has %3 plural forms, %4 needs %5")
                                      .arg(name, text.id)
                                      .arg(text.forms.size())
                                      .arg(language)
                                      .arg(kPluralForms.value(language)));
                const auto expected = placeholdersOf(englishText.forms.value(englishText.forms.size() - 1));
                for (const auto& form : text.forms) {
                    if (form.trimmed().isEmpty())
                        faults.append(QStringLiteral("%1: %2 is empty").arg(name, text.id));
                    else if (placeholdersOf(form) != expected)
                        faults.append(QStringLiteral("%1: %2 reads \"%3\"").arg(name, text.id, form));
                }
            }
            for (auto it = englishTexts.cbegin(); it != englishTexts.cend(); ++it)
                if (!seen.contains(it.key()))
                    faults.append(QStringLiteral("%1: lacks %2").arg(name, it.key()));
        }
    }

    // The English tables speak one English: a word spelt both ways reads as two products (a title "My Favourites"
    // over "No favorites yet").
    static const std::pair<const char*, const char*> spellings[] = {
        {"favorite", "favourite"}, {"color", "colour"},       {"center", "centre"},
        {"behavior", "behaviour"}, {"canceled", "cancelled"}, {"license", "licence"},
    };
    const auto allEnglish = englishWords.join(QLatin1Char('\n'));
    for (const auto& [american, british] : spellings) {
        const QRegularExpression us(QStringLiteral("\\b%1").arg(QLatin1String(american)));
        if (allEnglish.contains(us) && allEnglish.contains(QLatin1String(british)))
            faults.append(QStringLiteral("English spells both \"%1\" and \"%2\"")
                              .arg(QLatin1String(american), QLatin1String(british)));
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
    // A count text with too few plural forms, one without plural forms where English has them, and a form
    // without its number.
    const QStringList germanCountFaults{
        QStringLiteral("beta_de.ts: betaEpisodes has 1 plural forms, de needs 2"),
        QStringLiteral("beta_de.ts: betaSelected has no plural forms"),
        QStringLiteral("beta_de.ts: betaEntries reads \"Einträge\""),
        QStringLiteral("beta_de.ts: lacks betaOnly"),
    };
    const QString mixedSpelling = QStringLiteral("English spells both \"favorite\" and \"favourite\"");
    const std::vector<Case> cases{
        {{en, de},
         germanFaults + QStringList{QStringLiteral("sharedClose is in alpha and beta")} + germanCountFaults +
             QStringList{
                 mixedSpelling,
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
             } +
             germanCountFaults +
             QStringList{
                 QStringLiteral("beta_xx.ts: missing"),
                 mixedSpelling,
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

// The build compiles every table with lrelease; a table it warns about adds a line to every build's output (the
// first build printed one per table). Compiled here as the build does, no table draws a word from it.
TEST(TranslationTablesTest, TheAppsTablesCompileWithoutAWarning) {
    const auto tables = QDir(kAppTablesDir).entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(tables.isEmpty());
    // A few at a time: one process per table, as the build runs it.
    constexpr qsizetype batch = 8;
    for (qsizetype first = 0; first < tables.size(); first += batch) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(first + batch, tables.size()); ++i) {
            auto& lrelease = running.emplace_back(std::make_unique<QProcess>());
            lrelease->setProcessChannelMode(QProcess::MergedChannels);
            lrelease->start(QStringLiteral(CORVALE_LRELEASE_PATH),
                            {QStringLiteral("-idbased"), QStringLiteral("-silent"),
                             kAppTablesDir + QLatin1Char('/') + tables[i], QStringLiteral("-qm"),
                             corvale::test::testHome() + QStringLiteral("/%1.qm").arg(i)});
        }
        for (qsizetype i = 0; i < qsizetype(running.size()); ++i) {
            const auto& table = tables[first + i].toStdString();
            ASSERT_TRUE(running[i]->waitForFinished(30000)) << table;
            EXPECT_EQ(running[i]->exitCode(), 0) << table;
            EXPECT_EQ(running[i]->readAll().toStdString(), "") << table;
        }
    }
}
