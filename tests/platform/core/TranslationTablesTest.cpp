// Reads the translation sources themselves: every language has every text English has, with the same placeholders,
// and none of them empty. A table that drifts from English shows a raw or half-filled text to somebody.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kTablesDir = QStringLiteral(CORVALE_FIXTURES_DIR "/../../resources/translations");

// The table language of each of the app's 21 languages.
const QStringList kAppTableLanguages{
    QStringLiteral("en"),    QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("hi"),    QStringLiteral("id"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"),
    QStringLiteral("ms"),    QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"),
    QStringLiteral("th"),    QStringLiteral("tr"), QStringLiteral("uk"), QStringLiteral("vi"), QStringLiteral("zh_CN"),
    QStringLiteral("zh_TW"),
};

struct TsTable {
    bool readable = false;
    QString error;
    QMap<QString, QString> texts; // id -> translation
};

TsTable readTsTable(const QString& path) {
    TsTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("cannot open");
        return table;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            if (table.texts.contains(id))
                table.error = QStringLiteral("id %1 twice").arg(id);
            table.texts.insert(id, xml.readElementText());
        }
    }
    if (xml.hasError())
        table.error = xml.errorString();
    table.readable = table.error.isEmpty();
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

// The areas translated so far; a screen's new area joins once its texts are translated.
const QStringList kTranslatedAreas{
    QStringLiteral("common"),   QStringLiteral("detail"), QStringLiteral("downloads"), QStringLiteral("http"),
    QStringLiteral("library"),  QStringLiteral("panels"), QStringLiteral("playback"),  QStringLiteral("player"),
    QStringLiteral("services"), QStringLiteral("shell"),  QStringLiteral("ui"),
};

QStringList areasWithEnglishTables() {
    QStringList areas;
    const auto files = QDir(kTablesDir).entryList({QStringLiteral("*_en.ts")}, QDir::Files, QDir::Name);
    for (const auto& f : files) {
        const auto area = f.chopped(QStringLiteral("_en.ts").size());
        if (kTranslatedAreas.contains(area))
            areas.append(area);
    }
    return areas;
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

TEST(TranslationTablesTest, EveryLanguageHasEveryTextWithEnglishPlaceholders) {
    const auto areas = areasWithEnglishTables();
    ASSERT_FALSE(areas.isEmpty()) << kTablesDir.toStdString();
    for (const auto& area : areas) {
        const auto english = readTsTable(kTablesDir + QStringLiteral("/%1_en.ts").arg(area));
        ASSERT_TRUE(english.readable) << area.toStdString() << ": " << english.error.toStdString();
        for (const auto& language : kAppTableLanguages) {
            const auto name = QStringLiteral("%1_%2.ts").arg(area, language).toStdString();
            const auto table = readTsTable(kTablesDir + QLatin1Char('/') + QString::fromStdString(name));
            if (!table.readable) {
                ADD_FAILURE() << name << ": " << table.error.toStdString();
                continue;
            }
            for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it) {
                const auto& id = it.key();
                if (!table.texts.contains(id)) {
                    ADD_FAILURE() << name << " lacks " << id.toStdString();
                    continue;
                }
                const auto& text = table.texts.value(id);
                EXPECT_FALSE(text.trimmed().isEmpty()) << name << ": " << id.toStdString() << " is empty";
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(it.value()))
                    << name << ": " << id.toStdString() << " reads \"" << text.toStdString() << "\"";
            }
            for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it)
                EXPECT_TRUE(english.texts.contains(it.key()))
                    << name << " has " << it.key().toStdString() << ", which English lacks";
        }
    }
}

TEST(TranslationTablesTest, NoTableBelongsToALanguageTheAppDoesNotOffer) {
    const auto files = QDir(kTablesDir).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const auto& f : files) {
        if (!kTranslatedAreas.contains(f.left(f.indexOf(QLatin1Char('_')))))
            continue;
        const auto base = f.chopped(3);
        const auto language = base.mid(base.indexOf(QLatin1Char('_')) + 1);
        EXPECT_TRUE(kAppTableLanguages.contains(language)) << f.toStdString();
    }
}
