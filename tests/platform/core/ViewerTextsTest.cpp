// Reads the app's sources: a text in another script than English written into the code (rather than into the
// translation tables) reaches every viewer in that script, whatever language they chose. Log lines are the
// developer's, not the viewer's: a literal inside a log statement, or a log text by the app's convention (an emoji
// first, then a "[Tag]"), may say what it likes. Everything else non-English is named below, with its reason.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(CORVALE_FIXTURES_DIR "/../../src");

// Languages named in their own words (the language pickers), and a date pattern that matches a Thai word.
const QStringList kFilesInOwnWords{
    QStringLiteral("Models/SubtitleLanguageNames.cpp"),
    QStringLiteral("Services/AppInfoUtils.cpp"),
    QStringLiteral("Services/LanguageService.cpp"),
    QStringLiteral("platform/core/DateFormatting.cpp"),
};

// Texts that never reach the screen: most only reach a log line, though written apart from it.
const QMap<QString, QSet<QString>> kLogOnlyTexts{
    // The chosen strategy's name in the failure's log line.
    {QStringLiteral("App/MainTabBarControllerSyncPrompts.cpp"),
     {QStringLiteral("合并数据"), QStringLiteral("保留本地数据"), QStringLiteral("保留云端数据")}},
    // The lines of the region report written to the log.
    {QStringLiteral("Controllers/RegionBlockViewController.cpp"),
     {QStringLiteral("当前地区:"), QStringLiteral("系统地区:"), QStringLiteral("IP地址:"),
      QStringLiteral("国家: %1 (%2)"), QStringLiteral("城市:")}},
    // The connection type in analytics parameters.
    {QStringLiteral("Services/NetworkInfoService.cpp"), {QStringLiteral("未知")}},
    // The reminder's interval in its log line.
    {QStringLiteral("Services/NotificationService.cpp"),
     {QStringLiteral("%1分钟"), QStringLiteral("%1小时"), QStringLiteral("%1小时%2分钟")}},
    // A cancelled sync is never reported to the viewer.
    {QStringLiteral("Services/SyncCancelledError.h"), {QStringLiteral("同步已取消")}},
    // A refused reminder is only logged by the service that scheduled it.
    {QStringLiteral("platform/core/LocalNotificationCenter.cpp"),
     {QStringLiteral("触发间隔必须大于0"), QStringLiteral("重复通知的间隔至少为60秒")}},
    // A sample measured to load the fonts a Chinese or Japanese title needs before the first one; never drawn.
    {QStringLiteral("platform/ui/Font.cpp"), {QStringLiteral("Corvale 0123 短剧 ドラマ")}},
};

// Letters of a script other than Latin: what an English viewer cannot read.
bool hasForeignLetters(const QString& text) {
    static const QRegularExpression foreign(
        QStringLiteral("[\\x{0370}-\\x{03ff}\\x{0400}-\\x{04ff}\\x{0590}-\\x{06ff}\\x{0900}-\\x{097f}\\x{0e00}-"
                       "\\x{0e7f}\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ac00}-\\x{d7af}\\x{f900}-\\x{faff}]"));
    return text.contains(foreign);
}

// A log text by the app's convention: an emoji first.
bool startsWithEmoji(const QString& text) {
    const auto points = text.trimmed().toUcs4();
    return !points.isEmpty() && (points.first() >= 0x1F000 || QChar::category(points.first()) == QChar::Symbol_Other);
}

struct Literal {
    QString text;
    int line = 0;
    bool inLogStatement = false;
};

// The string literals of a C++ source with the statement each stands in, comments left out.
QList<Literal> stringLiterals(const QString& source) {
    static const QRegularExpression logCall(QStringLiteral(
        "Log::|\\bqFatal\\s*\\(|\\bqWarning\\s*\\(|\\bqCritical\\s*\\(|\\bqDebug\\s*\\(|\\bqInfo\\s*\\("));
    QList<Literal> found;
    QString statement; // the code since the last ';', '{' or '}', literals left out
    int line = 1;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('\n'))
            ++line;
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('/')) {
            while (i < n && source[i] != QLatin1Char('\n'))
                ++i;
            ++line;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(source.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop - 1;
            continue;
        }
        if (c == QLatin1Char('R') && i + 1 < n && source[i + 1] == QLatin1Char('"')) {
            const qsizetype open = source.indexOf(QLatin1Char('('), i + 2);
            const QString closing = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = source.indexOf(closing, open);
            const qsizetype stop = end < 0 ? n : end + closing.size();
            found.append({source.mid(open + 1, end - open - 1), line, statement.contains(logCall)});
            line += int(source.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop - 1;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString text;
            qsizetype j = i + 1;
            for (; j < n && source[j] != c; ++j) {
                if (source[j] == QLatin1Char('\\') && j + 1 < n)
                    text += source[j++];
                text += source[j];
            }
            if (c == QLatin1Char('"'))
                found.append({text, line, statement.contains(logCall)});
            i = j;
            continue;
        }
        if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            statement.clear();
        else
            statement += c;
    }
    return found;
}

// Every literal of the app's sources that a viewer could meet in another script than English.
QStringList foreignViewerTexts(const QString& root) {
    QStringList faults;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (kFilesInOwnWords.contains(relative))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const Literal& literal : stringLiterals(QString::fromUtf8(file.readAll()))) {
            if (!hasForeignLetters(literal.text) || literal.inLogStatement || startsWithEmoji(literal.text))
                continue;
            if (kLogOnlyTexts.value(relative).contains(literal.text.trimmed()))
                continue;
            faults << QStringLiteral("%1:%2: \"%3\"").arg(relative).arg(literal.line).arg(literal.text);
        }
    }
    faults.sort();
    return faults;
}

} // namespace

TEST(ViewerTextsTest, TheCheckTellsViewerTextsFromLogLines) {
    const auto texts = [](const char* code) {
        QStringList shown;
        for (const Literal& literal : stringLiterals(QString::fromUtf8(code)))
            if (hasForeignLetters(literal.text) && !literal.inLogStatement && !startsWithEmoji(literal.text))
                shown << literal.text;
        return shown;
    };
    EXPECT_EQ(texts(R"(showAlert(QStringLiteral("无法获取视频信息"));)"),
              QStringList{QStringLiteral("无法获取视频信息")});
    EXPECT_EQ(texts("Log::line(QStringLiteral(\"同步失败\") +\n  error);"), QStringList());
    EXPECT_EQ(texts("const QString tag = QStringLiteral(\"❌ [Sync] 同步失败\");"), QStringList());
    EXPECT_EQ(texts("// 注释\nx = 1; /* 注释 */ label->setText(\"Привет\");"), QStringList{QStringLiteral("Привет")});
    EXPECT_EQ(texts(R"code(const char* json = R"({"msg":"服务器"})"; Log::line("ok");)code"),
              QStringList{QStringLiteral("{\"msg\":\"服务器\"}")});
}

TEST(ViewerTextsTest, TheAppWritesNoForeignTextOutsideItsTranslationTables) {
    ASSERT_TRUE(QDir(kSourceDir).exists(QStringLiteral("Networking"))) << kSourceDir.toStdString();
    const QStringList faults = foreignViewerTexts(kSourceDir);
    EXPECT_TRUE(faults.isEmpty()) << "texts a viewer meets in another script; put them in the translation tables:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}
