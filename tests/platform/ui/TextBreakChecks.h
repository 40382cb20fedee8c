#pragma once

#include "platform/ui/Label.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace corvale::test {

// Whether `at` lies inside an e-mail or web address: no language's rules apply there, and one too long for its
// line has nowhere else to break.
inline bool insideAnAddress(const QString& paragraph, int at) {
    int start = at;
    while (start > 0 && !paragraph.at(start - 1).isSpace())
        --start;
    int end = at;
    while (end < paragraph.size() && !paragraph.at(end).isSpace())
        ++end;
    const QString token = paragraph.mid(start, end - start);
    return token.contains(QLatin1Char('@')) || token.contains(QLatin1String("://"));
}

// How `label` breaks its lines, where a reader would stumble: a break inside a word where the language allows none
// and no hyphen shows it (a line that starts with a closing mark or a small kana counts), a break at a soft hyphen
// that shows no hyphen, and a line of Chinese or Japanese left with a single character ("ん。"). Empty when it
// reads well.
inline QStringList brokenLines(const Label* label) {
    constexpr QChar softHyphen(0x00AD);
    const QStringList lines = label->displayedLines();
    QStringList faults;
    const auto isIdeographic = [](QChar c) {
        const auto script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    };
    const QStringList paragraphs = label->text().split(QLatin1Char('\n'));
    int lineIndex = 0;
    for (const QString& paragraph : paragraphs) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        int at = 0; // in the paragraph
        int firstLine = lineIndex;
        while (lineIndex < lines.size() && at < paragraph.size()) {
            QString line = lines.at(lineIndex);
            if (line.endsWith(QChar(0x2026)) && !label->text().endsWith(QChar(0x2026)))
                return faults; // cut short: the tail is another check's business
            // Walk the paragraph along the line; soft hyphens are invisible unless a line ends at one.
            int i = 0;
            bool hyphenShown = false;
            while (i < line.size() && at < paragraph.size()) {
                if (paragraph.at(at) == softHyphen) {
                    ++at;
                    continue;
                }
                if (line.at(i) != paragraph.at(at)) {
                    // A hyphen the label adds where it divides a word (at a soft hyphen of the text or at one of
                    // the language's division points).
                    if (i == line.size() - 1 && line.at(i) == QLatin1Char('-')) {
                        hyphenShown = true;
                        ++i;
                        break;
                    }
                    faults << QStringLiteral("\"%1\": line \"%2\" is not the text").arg(label->text(), line);
                    return faults;
                }
                ++i;
                ++at;
            }
            while (at < paragraph.size() && paragraph.at(at) == softHyphen)
                ++at;
            ++lineIndex;
            if (at >= paragraph.size())
                break;
            breaks.setPosition(at);
            if (!breaks.isAtBoundary() && !hyphenShown && !insideAnAddress(paragraph, at))
                faults << QStringLiteral("\"%1\" breaks inside a word: \"%2\" / \"%3\"")
                              .arg(label->text(), line, lines.value(lineIndex));
            else if (paragraph.at(at - 1) == softHyphen && !hyphenShown)
                faults << QStringLiteral("\"%1\" breaks at a soft hyphen without showing it: \"%2\"")
                              .arg(label->text(), line);
        }
        if (lineIndex - firstLine >= 2) {
            const QString last = lines.at(lineIndex - 1);
            int letters = 0;
            bool ideographic = false;
            for (QChar c : last) {
                letters += c.isLetterOrNumber() ? 1 : 0;
                ideographic = ideographic || isIdeographic(c);
            }
            if (ideographic && letters < 2)
                faults << QStringLiteral("\"%1\" leaves \"%2\" alone on its last line").arg(label->text(), last);
        }
    }
    return faults;
}

// Every visible label in `root` whose lines break badly (see brokenLines above).
inline QStringList brokenLinesIn(QWidget* root) {
    QStringList faults;
    for (auto* label : root->findChildren<Label*>()) {
        if (label->isVisibleTo(root) && label->width() > 0)
            faults << brokenLines(label);
    }
    return faults;
}

} // namespace corvale::test
