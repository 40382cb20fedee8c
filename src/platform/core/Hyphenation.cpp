#include "platform/core/Hyphenation.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <iconv.h>

#include <algorithm>
#include <memory>

namespace corvale::Hyphenation {

namespace {

// Fewer letters than this are never left on either side of a break.
constexpr int kMinimumPart = 2;

// Where Debian's hyphen-* packages put their dictionaries.
const QString kDictionaryDirectory = QStringLiteral("/usr/share/hyphen");

// One level of Liang's patterns: the letters of a pattern ("abas" of ".ab3a4s"), and the values between them.
struct PatternLevel {
    QHash<QString, QList<quint8>> patterns;
    int longest = 0;
};

// A dictionary: one level of patterns, or two (the first finds the parts of a compound, the second divides each
// part), and how many letters a division leaves at the word's ends and at a part's ends.
struct HyphenationRules {
    std::vector<PatternLevel> levels;
    int leftMinimum = kMinimumPart;
    int rightMinimum = kMinimumPart;
    int compoundLeftMinimum = kMinimumPart;
    int compoundRightMinimum = kMinimumPart;
};

// The file's text, from the character set its first line names.
QString decodeDictionary(const QByteArray& bytes) {
    const qsizetype firstLineEnd = bytes.indexOf('\n');
    const QByteArray charset = bytes.left(firstLineEnd).trimmed();
    const QByteArray body = bytes.mid(firstLineEnd + 1);
    if (charset == "UTF-8")
        return QString::fromUtf8(body);
    iconv_t converter = iconv_open("UTF-8", charset.constData());
    if (converter == iconv_t(-1))
        return {};
    QByteArray in = body;
    QByteArray out(in.size() * 4 + 16, '\0');
    char* inPointer = in.data();
    size_t inLeft = size_t(in.size());
    char* outPointer = out.data();
    size_t outLeft = size_t(out.size());
    const size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (converted == size_t(-1))
        return {};
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

std::shared_ptr<HyphenationRules> parseDictionary(const QString& text) {
    auto rules = std::make_shared<HyphenationRules>();
    rules->levels.emplace_back();
    for (const QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('%')) || line.startsWith(QLatin1Char('#')))
            continue;
        const auto number = [&line] { return line.split(QLatin1Char(' ')).last().toInt(); };
        if (line.startsWith(QLatin1String("LEFTHYPHENMIN"))) {
            rules->leftMinimum = std::max(kMinimumPart, number());
        } else if (line.startsWith(QLatin1String("RIGHTHYPHENMIN"))) {
            rules->rightMinimum = std::max(kMinimumPart, number());
        } else if (line.startsWith(QLatin1String("COMPOUNDLEFTHYPHENMIN"))) {
            rules->compoundLeftMinimum = std::max(kMinimumPart, number());
        } else if (line.startsWith(QLatin1String("COMPOUNDRIGHTHYPHENMIN"))) {
            rules->compoundRightMinimum = std::max(kMinimumPart, number());
        } else if (line == QLatin1String("NEXTLEVEL")) {
            rules->levels.emplace_back();
        } else if (line.startsWith(QLatin1String("NOHYPHEN")) || line.contains(QLatin1Char('/'))) {
            // Breaks next to these marks, and breaks that change the spelling ("Schiff-fahrt"), are not offered:
            // only letters are divided, and a label shows the word's own letters.
        } else {
            QString letters;
            QList<quint8> values{0};
            for (const QChar c : line) {
                if (c.isDigit()) {
                    values.last() = quint8(c.digitValue());
                } else {
                    letters += c;
                    values << 0;
                }
            }
            PatternLevel& level = rules->levels.back();
            level.longest = std::max(level.longest, int(letters.size()));
            level.patterns.insert(letters, values);
        }
    }
    return rules;
}

// The rules for `language` ("de_DE", then "de"), read once; null when the system has none.
std::shared_ptr<HyphenationRules> rulesFor(const QString& language) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<HyphenationRules>> loaded;
    const QMutexLocker lock(&mutex);
    if (auto it = loaded.constFind(language); it != loaded.constEnd())
        return *it;
    std::shared_ptr<HyphenationRules> found;
    for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        QFile file(kDictionaryDirectory + QStringLiteral("/hyph_%1.dic").arg(name));
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        const QString text = decodeDictionary(file.readAll());
        if (!text.isEmpty()) {
            found = parseDictionary(text);
            break;
        }
    }
    loaded.insert(language, found);
    return found;
}

// Liang's values before each letter of `word` (index k: before word[k]; 0 and size() are the ends). Odd values
// allow a break.
QList<quint8> patternValues(const PatternLevel& level, const QString& word) {
    const QString dotted = QLatin1Char('.') + word + QLatin1Char('.');
    QList<quint8> values(dotted.size() + 1, 0);
    for (int start = 0; start < dotted.size(); ++start) {
        for (int length = 1; length <= level.longest && start + length <= dotted.size(); ++length) {
            const auto it = level.patterns.constFind(dotted.mid(start, length));
            if (it == level.patterns.constEnd())
                continue;
            for (int k = 0; k < it->size(); ++k)
                values[start + k] = std::max(values[start + k], it->at(k));
        }
    }
    // Drop the leading dot: value k of the word sits before dotted[k + 1].
    return values.mid(1, word.size() + 1);
}

QList<int> dictionaryPoints(const QString& word, const HyphenationRules& rules) {
    const QString lower = word.toLower();
    if (lower.size() != word.size() || rules.levels.empty())
        return {};
    const int n = int(lower.size());
    const QList<quint8> first = patternValues(rules.levels.front(), lower);
    QList<int> points;
    if (rules.levels.size() == 1) {
        for (int p = 1; p < n; ++p) {
            if (first[p] & 1)
                points << p;
        }
    } else {
        // The first level's breaks are where the compound's parts meet; the second divides each part, keeping
        // clear of the joins.
        QList<int> joins;
        for (int p = 1; p < n; ++p) {
            if (first[p] & 1)
                joins << p;
        }
        int partStart = 0;
        for (int j = 0; j <= joins.size(); ++j) {
            const int partEnd = j < joins.size() ? joins[j] : n;
            const QList<quint8> inner = patternValues(rules.levels[1], lower.mid(partStart, partEnd - partStart));
            for (int p = partStart + 1; p < partEnd; ++p) {
                const bool clearOfStart = partStart == 0 || p - partStart >= rules.compoundLeftMinimum;
                const bool clearOfEnd = partEnd == n || partEnd - p >= rules.compoundRightMinimum;
                if ((inner[p - partStart] & 1) && clearOfStart && clearOfEnd)
                    points << p;
            }
            if (j < joins.size())
                points << partEnd;
            partStart = partEnd;
        }
    }
    QList<int> allowed;
    for (const int p : points) {
        if (p >= rules.leftMinimum && n - p >= rules.rightMinimum)
            allowed << p;
    }
    return allowed;
}

bool isTurkishVowel(QChar c) {
    static const QString vowels = QStringLiteral("aeıioöuüâîû");
    return vowels.contains(c.toLower());
}

// Turkish syllables hold one vowel each: a single consonant before a vowel begins the next syllable, and of a run
// of consonants only the last one does ("Çö-zü-nür-lük").
QList<int> turkishPoints(const QString& word) {
    for (const QChar c : word) {
        if (!c.isLetter())
            return {};
    }
    QList<int> points;
    bool vowelSeen = false;
    for (int i = 0; i + 1 < word.size(); ++i) {
        const bool vowel = isTurkishVowel(word.at(i));
        if (i >= kMinimumPart && vowelSeen && word.size() - i >= kMinimumPart) {
            const bool consonantStartsSyllable = !vowel && isTurkishVowel(word.at(i + 1));
            const bool vowelAfterVowel = vowel && isTurkishVowel(word.at(i - 1));
            if (consonantStartsSyllable || vowelAfterVowel)
                points << i;
        }
        vowelSeen = vowelSeen || vowel;
    }
    return points;
}

} // namespace

QList<int> points(const QString& word, const QString& language) {
    if (word.size() < 2 * kMinimumPart)
        return {};
    if (language.section(QLatin1Char('_'), 0, 0) == QLatin1String("tr"))
        return turkishPoints(word);
    const auto rules = rulesFor(language);
    return rules ? dictionaryPoints(word, *rules) : QList<int>();
}

} // namespace corvale::Hyphenation
