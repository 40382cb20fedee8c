#include "Services/SubtitleParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvale {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool isLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isAsciiLetter(QChar c) {
    const auto u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool allAsciiDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

QStringView trimSpacesAndTabs(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlank(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

// The next line of `text` from `pos`, ending at "\r\n", "\n" or "\r" (the SRT reader's breaks), or at any of the
// Unicode line breaks as well (WebVTT). Advances `pos` past the break; a text ending in a break has a last empty line.
QStringView nextLine(QStringView text, qsizetype& pos, bool unicodeBreaks) {
    const qsizetype start = pos;
    const qsizetype n = text.size();
    qsizetype i = start;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || (unicodeBreaks && isLineBreak(c)))
            break;
        ++i;
    }
    const QStringView line = text.sliced(start, i - start);
    if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
        pos = i + 2;
    else
        pos = i + 1;
    return line;
}

// The path extension as the platform's path rules give it: after the last "." of the last path component.
QString pathExtension(const QString& path) {
    QStringView view(path);
    while (view.endsWith(u'/'))
        view.chop(1);
    const auto slash = view.lastIndexOf(u'/');
    const QStringView component = slash >= 0 ? view.sliced(slash + 1) : view;
    const auto dot = component.lastIndexOf(u'.');
    if (dot <= 0)
        return {};
    return component.sliced(dot + 1).toString();
}

// The SRT sniffing pattern: one or more digits, optional white space, a line feed, then dd:dd:dd. Scanned in one
// pass rather than with a backtracking expression, so long digit or space runs cost nothing extra.
bool looksLikeSRT(QStringView content) {
    const qsizetype n = content.size();
    bool lastNonSpaceIsDigit = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content[i];
        if (c == u'\n' && lastNonSpaceIsDigit && i + 8 < n) {
            const auto d = [&](qsizetype k) { return content[i + k].isDigit(); };
            if (d(1) && d(2) && content[i + 3] == u':' && d(4) && d(5) && content[i + 6] == u':' && d(7) && d(8))
                return true;
        }
        if (!c.isSpace())
            lastNonSpaceIsDigit = c.isDigit();
    }
    return false;
}

std::optional<SubtitleParser::TimeRange> parseTimeLine(QStringView line, bool commaDecimal) {
    const auto arrow = line.indexOf(u"-->");
    if (arrow < 0 || line.indexOf(u"-->", arrow + 3) >= 0)
        return std::nullopt;
    QString start = trimSpacesAndTabs(line.first(arrow)).toString();
    QStringView endPart = trimSpacesAndTabs(line.sliced(arrow + 3));
    const auto space = std::find_if(endPart.begin(), endPart.end(), [](QChar c) { return c.isSpace(); });
    QString end = endPart.first(space - endPart.begin()).toString();
    if (commaDecimal) {
        start.replace(u',', u'.');
        end.replace(u',', u'.');
    }
    const auto startTime = SubtitleParser::parseTimestamp(start);
    const auto endTime = SubtitleParser::parseTimestamp(end);
    if (!startTime || !endTime)
        return std::nullopt;
    return SubtitleParser::TimeRange{*startTime, *endTime};
}

// Drops markup in one forward pass: "</?[a-zA-Z][^<>]*>".
QString removeTags(const QString& text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] == u'<') {
            qsizetype j = i + 1;
            if (j < n && text[j] == u'/')
                ++j;
            if (j < n && isAsciiLetter(text[j])) {
                qsizetype k = j + 1;
                while (k < n && text[k] != u'<' && text[k] != u'>')
                    ++k;
                if (k < n && text[k] == u'>') {
                    i = k + 1;
                    continue;
                }
            }
        }
        out.append(text[i]);
        ++i;
    }
    return out;
}

// Drops override blocks "\{\\[^}]*\}". Once a block finds no closing brace, no later one can, so the scan stops
// trying: this keeps unclosed runs linear.
QString removeOverrideBlocks(const QString& text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool closingBraceLeft = true;
    while (i < n) {
        if (closingBraceLeft && text[i] == u'{' && i + 1 < n && text[i + 1] == u'\\') {
            const auto close = text.indexOf(u'}', i + 2);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
            closingBraceLeft = false;
        }
        out.append(text[i]);
        ++i;
    }
    return out;
}

// Cuts at line breaks, trims each line, drops empty ones and joins with "\n". Returns the text itself when it is
// already in that form, which is the common case for cue text the readers assembled.
QString normaliseLines(const QString& text) {
    bool clean = true;
    bool lineStart = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && clean; ++i) {
        const char16_t c = text[i].unicode();
        if (isLineBreak(c)) {
            clean = c == u'\n' && !lineStart && i + 1 < n;
            lineStart = true;
        } else if (QChar(c).isSpace()) {
            clean = !lineStart && i + 1 < n && !isLineBreak(text[i + 1].unicode()) && !QChar(text[i + 1]).isSpace();
            lineStart = false;
        } else {
            lineStart = false;
        }
    }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    const QStringView view(text);
    while (pos <= n) {
        const QStringView line = nextLine(view, pos, true).trimmed();
        if (line.isEmpty())
            continue;
        if (!out.isEmpty())
            out.append(u'\n');
        out.append(line);
    }
    return out;
}

} // namespace

QList<SubtitleEntry> SubtitleParser::parse(const QString& content, const QString& filePath) {
    QStringView text(content);
    if (text.startsWith(QChar(kByteOrderMark)))
        text = text.sliced(1);
    QList<SubtitleEntry> entries;
    if (!filePath.isEmpty()) {
        const QString extension = pathExtension(filePath).toLower();
        if (extension == u"vtt" || extension == u"webvtt")
            entries = parseWebVTT(text);
        else if (extension == u"srt")
            entries = parseSRT(text);
    }
    if (entries.isEmpty())
        entries = detectFormatAndParse(text);
    return sortAndRenumber(std::move(entries));
}

QList<SubtitleEntry> SubtitleParser::detectFormatAndParse(QStringView content) {
    if (content.contains(u"WEBVTT"))
        return parseWebVTT(content);
    if (looksLikeSRT(content))
        return parseSRT(content);
    if (!content.contains(u"-->"))
        return {};
    auto entries = parseSRT(content);
    if (!entries.isEmpty())
        return entries;
    return parseWebVTT(content);
}

QList<SubtitleEntry> SubtitleParser::parseSRT(QStringView content) {
    QList<SubtitleEntry> entries;
    QList<QStringView> block;
    qint64 counter = 0;

    const auto finishBlock = [&] {
        if (block.isEmpty())
            return;
        const auto timeLine =
            std::find_if(block.cbegin(), block.cend(), [](QStringView l) { return l.contains(u"-->"); });
        if (timeLine == block.cend()) {
            block.clear();
            return;
        }
        const auto range = parseSRTTimeLine(timeLine->trimmed());
        if (!range) {
            block.clear();
            return;
        }
        if (counter < std::numeric_limits<qint64>::max())
            ++counter;
        if (timeLine != block.cbegin()) {
            QStringView number = (timeLine - 1)->trimmed();
            if (number.startsWith(QChar(kByteOrderMark)))
                number = number.sliced(1);
            bool ok = false;
            const qint64 value = allAsciiDigits(number) ? number.toLongLong(&ok) : 0;
            if (ok)
                counter = value;
        }
        QString text;
        for (auto it = timeLine + 1; it != block.cend(); ++it) {
            const QStringView line = it->trimmed();
            if (line.isEmpty())
                continue;
            if (!text.isEmpty())
                text.append(u'\n');
            text.append(line);
        }
        text = stripMarkup(text);
        if (!text.isEmpty())
            entries.append({counter - 1, range->first, range->second, std::move(text)});
        block.clear();
    };

    const qsizetype n = content.size();
    qsizetype pos = 0;
    while (pos <= n) {
        const QStringView line = nextLine(content, pos, false);
        if (isBlank(line))
            finishBlock();
        else
            block.append(line);
    }
    finishBlock();
    return entries;
}

QList<SubtitleEntry> SubtitleParser::parseWebVTT(QStringView content) {
    QList<SubtitleEntry> entries;
    int next = 0;
    const qsizetype n = content.size();
    qsizetype pos = 0;
    while (pos <= n) {
        const QStringView line = nextLine(content, pos, true).trimmed();
        if (line.isEmpty() || line.startsWith(u"WEBVTT") || line.startsWith(u"NOTE") || !line.contains(u"-->"))
            continue;
        const auto range = parseWebVTTTimeLine(line);
        if (!range)
            continue;
        QString text;
        while (pos <= n) {
            const QStringView textLine = nextLine(content, pos, true).trimmed();
            if (textLine.isEmpty())
                break;
            if (!text.isEmpty())
                text.append(u'\n');
            text.append(textLine);
        }
        text = stripMarkup(text);
        if (!text.isEmpty())
            entries.append({next++, range->first, range->second, std::move(text)});
    }
    return entries;
}

QList<SubtitleEntry> SubtitleParser::sortAndRenumber(QList<SubtitleEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
        if (a.startTime != b.startTime)
            return a.startTime < b.startTime;
        return a.index < b.index;
    });
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].index = i;
    return entries;
}

std::optional<SubtitleParser::TimeRange> SubtitleParser::parseSRTTimeLine(QStringView line) {
    return parseTimeLine(line, true);
}

std::optional<SubtitleParser::TimeRange> SubtitleParser::parseWebVTTTimeLine(QStringView line) {
    return parseTimeLine(line, false);
}

std::optional<double> SubtitleParser::parseTimestamp(QStringView text) {
    const QStringView trimmed = trimSpacesAndTabs(text);
    const auto dot = trimmed.indexOf(u'.');
    const QStringView clock = dot < 0 ? trimmed : trimmed.first(dot);

    double fraction = 0;
    if (dot >= 0) {
        QStringView part = trimmed.sliced(dot + 1);
        if (const auto nextDot = part.indexOf(u'.'); nextDot >= 0)
            part = part.first(nextDot);
        if (!allAsciiDigits(part))
            return std::nullopt;
        // Fifteen digits keep the value exact in a double; further digits are below a femtosecond.
        const QStringView digits = part.first(std::min<qsizetype>(part.size(), 15));
        quint64 numerator = 0;
        double denominator = 1;
        for (QChar c : digits) {
            numerator = numerator * 10 + (c.unicode() - u'0');
            denominator *= 10;
        }
        fraction = static_cast<double>(numerator) / denominator;
    }

    double fields[3] = {0, 0, 0};
    int count = 0;
    qsizetype start = 0;
    while (true) {
        const auto colon = clock.indexOf(u':', start);
        const QStringView field = clock.sliced(start, (colon < 0 ? clock.size() : colon) - start);
        if (count == 3 || !allAsciiDigits(field))
            return std::nullopt;
        double value = 0;
        for (QChar c : field)
            value = value * 10 + (c.unicode() - u'0');
        fields[count++] = value;
        if (colon < 0)
            break;
        start = colon + 1;
    }
    double hours = 0, minutes = 0, seconds = 0;
    if (count == 1) {
        seconds = fields[0];
    } else if (count == 2) {
        minutes = fields[0];
        seconds = fields[1];
    } else {
        hours = fields[0];
        minutes = fields[1];
        seconds = fields[2];
    }
    const double total = hours * 3600 + minutes * 60 + seconds + fraction;
    if (!std::isfinite(total))
        return std::nullopt;
    return total;
}

QString SubtitleParser::stripMarkup(const QString& text) {
    if (text.isEmpty())
        return text;
    QString result = text;
    if (result.contains(u'<'))
        result = removeTags(result);
    if (result.contains(u'{'))
        result = removeOverrideBlocks(result);
    if (result.contains(u'&')) {
        result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        result.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        result.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        result.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        result.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        result.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        result.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    }
    return normaliseLines(result);
}

} // namespace corvale
