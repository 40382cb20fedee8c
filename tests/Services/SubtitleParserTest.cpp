/*
 * Tests the subtitle parser from single timestamps up to whole SRT and WebVTT files. The first
 * tests call the building blocks directly, namely timestamps, time lines and markup removal; the
 * later ones go through parse, which returns cues sorted by start time and numbered by position.
 * The path's extension suggests a format, but the content settles it when that reading finds
 * nothing. Faulty input gives no value or costs a cue instead of stopping the parse, and no time
 * may come out infinite or NaN.
 */
#include "Services/SubtitleParser.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

using corvale::SubtitleEntry;
using corvale::SubtitleParser;

namespace {

// The last cue has no blank line after it, so the end of the text has to close a block too.
QString srt3() {
    return QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nOne\n\n2\n00:00:03,000 --> 00:00:04,500\nTwo\n\n"
                          "3\n00:00:05,000 --> 00:00:06,000\nThree\n");
}

QStringList texts(const QList<SubtitleEntry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.text;
    return out;
}

} // namespace

TEST(SubtitleParserTest, TimestampGrammar) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // Fields count from the right and may exceed 59: 1:75 is 60 + 75 = 135 seconds. There are at
    // most three fields and none may be empty. The fraction is read as decimals, so .5 is half a
    // second and .050 a twentieth; a second dot ends it, but a dot with no digit after it spoils
    // the whole timestamp.
    const Case cases[] = {
        {"00:01:02.500", 62.5},
        {"01:02.5", 62.5},
        {"3", 3.0},
        {"1:75", 135.0},
        {"01:00:00.050", 3600.05},
        {" \t00:00:01.5\t", 1.5},
        {"00:00:01.5.9", 1.5},
        {"00:00:01.", std::nullopt},
        {"00:00:01.a", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"", std::nullopt},
        {"1::2", std::nullopt},
        // Only digits: no signs, exponents, hex, infinities or NaN.
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"00:00:infinity", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"00:00:01.-5", std::nullopt},
        {"١:٢", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = SubtitleParser::parseTimestamp(QString::fromUtf8(c.text));
        // The row ends the test if presence differs, so the value below is read only when there is
        // one.
        ASSERT_EQ(result.has_value(), c.seconds.has_value()) << c.text;
        if (c.seconds) {
            EXPECT_DOUBLE_EQ(*result, *c.seconds) << c.text;
        }
    }
}

TEST(SubtitleParserTest, HugeNumbersNeverGiveNonFiniteTimes) {
    // 400 nines are beyond the range of a double and would turn into infinity, whether they stand
    // for seconds or hours.
    const QString huge(400, u'9');
    EXPECT_FALSE(SubtitleParser::parseTimestamp(huge).has_value());
    EXPECT_FALSE(SubtitleParser::parseTimestamp(huge + QStringLiteral(":00:00")).has_value());
    const auto longFraction = SubtitleParser::parseTimestamp(QStringLiteral("1.") + huge);
    ASSERT_TRUE(longFraction.has_value());
    EXPECT_TRUE(std::isfinite(*longFraction));
    // Rounded to the nearest double, 1.999... with 400 nines is exactly 2.0, so this check also
    // demands that a long fraction never grows into a full second.
    EXPECT_LT(*longFraction, 2.0);
}

TEST(SubtitleParserTest, TimeLines) {
    // The decimal sign separates the two formats: the comma line is read as SRT and refused as
    // WebVTT.
    auto srt = SubtitleParser::parseSRTTimeLine(u"00:01:02,500 --> 00:01:04,000");
    ASSERT_TRUE(srt);
    EXPECT_DOUBLE_EQ(srt->first, 62.5);
    EXPECT_DOUBLE_EQ(srt->second, 64.0);
    EXPECT_FALSE(SubtitleParser::parseWebVTTTimeLine(u"00:01:02,500 --> 00:01:04,000"));
    // Cue settings after the end time are ignored.
    auto vtt = SubtitleParser::parseWebVTTTimeLine(u"01:02.5 --> 01:03.25 align:start");
    ASSERT_TRUE(vtt);
    EXPECT_DOUBLE_EQ(vtt->first, 62.5);
    EXPECT_DOUBLE_EQ(vtt->second, 63.25);
    // A second arrow makes the line ambiguous, so it is refused as a whole.
    EXPECT_FALSE(SubtitleParser::parseSRTTimeLine(u"00:00:01,000 --> 00:00:02,000 --> 00:00:03,000"));
}

TEST(SubtitleParserTest, StripMarkup) {
    // Tags go before entities are decoded, so an escaped &lt;i&gt; survives as visible text. &amp;
    // is decoded before &lt;, which turns &amp;lt; into a plain angle bracket. Angle brackets
    // around a time or around spaced text are not treated as tags, and an override block without a
    // closing brace stays. Lines are trimmed and blank ones dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"  first  \n\n  second ", "first\nsecond"},
        {"{\\an8}Top", "Top"},
        {"<i>It</i> <b>is</b> <font color=\"red\">red</font>", "It is red"},
        {"<v Roger>Hi</v>", "Hi"},
        {"at <00:00:01.500>now", "at <00:00:01.500>now"},
        {"&amp;lt;", "<"},
        {"&lt;i&gt;kept&lt;/i&gt;", "<i>kept</i>"},
        {"a < b > c", "a < b > c"},
        {"{\\unclosed {\\also", "{\\unclosed {\\also"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SubtitleParser::stripMarkup(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(SubtitleParserTest, LineEndingsAndByteOrderMarkParseAlike) {
    const auto expected = SubtitleParser::parse(srt3(), QStringLiteral("a.srt"));
    ASSERT_EQ(expected.size(), 3);
    QString crlf = srt3();
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString cr = srt3();
    cr.replace(u'\n', u'\r');
    const QString bom = QChar(0xFEFF) + srt3();
    // Here the mark is not the first character of the text but sits right before the cue number,
    // where it could keep the number from being recognised.
    const QString numberBom = QStringLiteral("\n") + QChar(0xFEFF) + srt3();
    for (const QString& variant : {crlf, cr, bom, numberBom})
        EXPECT_EQ(SubtitleParser::parse(variant, QStringLiteral("a.srt")), expected);

    const QString vtt = QStringLiteral("WEBVTT\n\n00:01.000 --> 00:02.000\nA\n\n00:03.000 --> 00:04.000\nB\n");
    QString vttCrlf = vtt;
    vttCrlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(SubtitleParser::parse(vttCrlf, QStringLiteral("a.vtt")),
              SubtitleParser::parse(vtt, QStringLiteral("a.vtt")));
}

TEST(SubtitleParserTest, SrtNumberingOrdersEqualStartTimes) {
    // The first two cues both start at 5 seconds, so their numbers decide and First comes before
    // Second despite the file order. A cue without a number is accepted too. The index is then
    // assigned by final position, not taken from the file.
    const QString content = QStringLiteral("2\n00:00:05,000 --> 00:00:06,000\nSecond\n\n"
                                           "1\n00:00:05,000 --> 00:00:06,000\nFirst\n\n"
                                           "00:00:07,000 --> 00:00:08,000\nNo number\n");
    const auto entries = SubtitleParser::parse(content, QStringLiteral("x.srt"));
    EXPECT_EQ(texts(entries), (QStringList{"First", "Second", "No number"}));
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].index, i);
}

TEST(SubtitleParserTest, WebVttSkipsHeaderNotesAndEmptyCues) {
    // Two cues survive. The header, the note and the style block are passed over, even though the
    // note contains an arrow. The line intro is an identifier and not text, the cue with empty
    // italics has nothing left after stripping, and the comma times are not valid WebVTT.
    const QString content =
        QStringLiteral("WEBVTT - title\n\nNOTE a comment --> not a cue\n\nSTYLE\n::cue { color: red }\n\n"
                       "intro\n00:00:01.000 --> 00:00:02.000 align:start\n<i>Hello</i>\n\n"
                       "00:00:02.000 --> 00:00:03.000\n<i></i>\n\n"
                       "00:00:03,000 --> 00:00:04,000\ncomma\n\n"
                       "00:00:04.000 --> 00:00:05.000\nWorld\nline two\n");
    const auto entries = SubtitleParser::parse(content, QStringLiteral("x.vtt"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].text, QStringLiteral("Hello"));
    EXPECT_EQ(entries[1].text, QStringLiteral("World\nline two"));
    // Numbering counts only the cues that were kept, so the skipped ones leave no gap.
    EXPECT_EQ(entries[1].index, 1);
}

TEST(SubtitleParserTest, FormatChoice) {
    const QString srtBlock = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHi\n");
    const QString vttWithDots = QStringLiteral("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHi\n");
    // These times have no hours, and the text has neither a WEBVTT header nor cue numbers to tell
    // the format by.
    const QString noNumbers = QStringLiteral("00:01.000 --> 00:02.000\nHi\n\n00:03.000 --> 00:04.000\nThere\n");
    struct Case {
        QString content;
        QString path;
        int count;
    };
    const Case cases[] = {
        {srtBlock, "movie.txt", 1},
        {srtBlock, "movie.vtt", 1},           // the WebVTT reader finds nothing, sniffing reads SRT
        {vttWithDots, "movie.srt", 1},        // the SRT reader skips the header block
        {srtBlock, "https://x/a.srt?x=1", 1}, // the query hides the extension; sniffing
        {srtBlock, "", 1},
        {noNumbers, "", 2}, // neither marker: SRT is tried, then WebVTT
        {QStringLiteral("just text"), "a.srt", 0},
        {QString(), "a.vtt", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleParser::parse(c.content, c.path).size(), c.count) << c.path.toStdString();
}

TEST(SubtitleParserTest, BlocksWithoutBlankLinesFormOneCue) {
    // Only a blank line ends a block, so the second number and time line become text of the first
    // cue.
    const QString content =
        QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nA\n2\n00:00:03,000 --> 00:00:04,000\nB\n");
    const auto entries = SubtitleParser::parse(content, QStringLiteral("a.srt"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].text, QStringLiteral("A\n2\n00:00:03,000 --> 00:00:04,000\nB"));
}

TEST(SubtitleParserTest, FixturesWithFaultsKeepTheGoodCues) {
    struct Case {
        const char* file;
        QStringList texts;
    };
    // The lists name the cues that have to survive, in order, so a faulty cue that slips through
    // fails the comparison just as a lost good one does.
    const Case cases[] = {
        {"subtitles/non-digit-timestamps.srt", {"good one", "good two"}},
        {"subtitles/huge-number-line.srt", {"first", "second"}},
        {"subtitles/cjk-markup.vtt", {"你好", "世界 & 朋友"}},
    };
    for (const auto& c : cases) {
        QFile file(QStringLiteral(CORVALE_FIXTURES_DIR "/") + QString::fromUtf8(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // The file name is passed along so that its extension takes part in choosing the format.
        const auto entries = SubtitleParser::parse(QString::fromUtf8(file.readAll()), file.fileName());
        EXPECT_EQ(texts(entries), c.texts) << c.file;
        for (const auto& e : entries)
            EXPECT_TRUE(std::isfinite(e.startTime) && std::isfinite(e.endTime)) << c.file;
    }
}
