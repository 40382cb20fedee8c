#include "platform/ui/Label.h"

#include "platform/core/Hyphenation.h"
#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvale {

namespace {

constexpr QChar kLabelSoftHyphen(0x00AD);

// Soft hyphens at the language's division points of every word wider than a whole line: the breaker then divides
// it with a hyphen where the language allows ("Wiedergabe-/tempo"), instead of anywhere ("Wiederga/betempo").
QString withDivisionPoints(const QString& paragraph, const QFontMetricsF& metrics, qreal lineWidth) {
    QString divided;
    QString language;
    int i = 0;
    while (i < paragraph.size()) {
        int end = i;
        while (end < paragraph.size() && (paragraph.at(end).isLetter() || paragraph.at(end).isMark())) {
            ++end;
        }
        if (end == i) {
            divided += paragraph.at(i++);
            continue;
        }
        const QString word = paragraph.mid(i, end - i);
        QList<int> points;
        if (metrics.horizontalAdvance(word) > lineWidth) {
            if (language.isEmpty()) {
                language = Localization::locale().name();
            }
            points = Hyphenation::points(word, language);
        }
        int from = 0;
        for (const int point : points) {
            divided += word.mid(from, point - from);
            divided += kLabelSoftHyphen;
            from = point;
        }
        divided += word.mid(from);
        i = end;
    }
    return divided;
}

// A last line of Chinese or Japanese with a single character on it ("ん。"): allowed by the breaking rules, but it
// reads as a fragment.
bool isLoneIdeographicTail(const QString& line) {
    int letters = 0;
    bool ideographic = false;
    for (const QChar c : line) {
        letters += c.isLetterOrNumber() ? 1 : 0;
        const QChar::Script script = c.script();
        ideographic = ideographic || script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                      script == QChar::Script_Katakana;
    }
    return ideographic && letters < 2;
}

struct BrokenLine {
    int start;
    int length;
    qreal naturalWidth;
};

// Breaks `text` into lines of `lineWidth`, the line `narrowLine` (when >= 0) at `narrowWidth`.
QList<BrokenLine> breakIntoLines(const QString& text, const QFont& font, QTextOption::WrapMode mode, qreal lineWidth,
                                 int narrowLine = -1, qreal narrowWidth = 0) {
    QList<BrokenLine> lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(int(lines.size()) == narrowLine ? narrowWidth : lineWidth);
        lines.append({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// The lines of one paragraph as drawn: over-long words divided by the language's rules, a lone last character of
// Chinese or Japanese joined by the one before it, and a division shown with a hyphen.
QStringList wrapParagraph(const QString& paragraph, const QFont& font, qreal lineWidth, bool wrap) {
    if (!wrap) {
        return {paragraph};
    }
    const QString text = withDivisionPoints(paragraph, QFontMetricsF(font), lineWidth);
    const auto mode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QList<BrokenLine> lines = breakIntoLines(text, font, mode, lineWidth);
    const int count = int(lines.size());
    if (count >= 2 && isLoneIdeographicTail(text.mid(lines.last().start, lines.last().length))) {
        // Break the line before it a little earlier, where the rules allow, as long as nothing else moves.
        const auto retry = breakIntoLines(text, font, mode, lineWidth, count - 2, lines[count - 2].naturalWidth - 1);
        if (retry.size() == count && retry[count - 2].start == lines[count - 2].start) {
            lines = retry;
        }
    }
    QStringList shown;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = text.mid(lines[i].start, lines[i].length);
        if (i + 1 < lines.size() && line.endsWith(kLabelSoftHyphen)) {
            line.back() = QLatin1Char('-');
        }
        line.remove(kLabelSoftHyphen);
        shown << line;
    }
    return shown;
}

} // namespace

Label::Label(QWidget* parent)
    : View(parent)
    , font_(Font::system(17))
    , color_(SystemColor::label()) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    static const bool drawable = (markPaintsThroughSelf(&staticMetaObject), true);
    Q_UNUSED(drawable);
}

void Label::invalidateLines() {
    cachedWidth_ = -2;
    cachedUnbroken_ = false;
}

void Label::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    invalidateLines();
    updateGeometry();
    update();
}

void Label::setFont(const QFont& font) {
    font_ = font;
    invalidateLines();
    QWidget::setFont(font);
    updateGeometry();
    update();
}

void Label::setTextColor(const DynamicColor& color) {
    color_ = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::setNumberOfLines(int lines) {
    lines_ = qMax(0, lines);
    invalidateLines();
    updateGeometry();
    update();
}

void Label::setLineBreak(LineBreak mode) {
    lineBreak_ = mode;
    invalidateLines();
    update();
}

void Label::setTrailingAccent(int length, const QFont& font, const DynamicColor& color) {
    accentLength_ = qMax(0, length);
    accentFont_ = font;
    accentColor_ = color;
    update();
}

qreal Label::textHeight(const QString& text, const QFont& font, qreal width) {
    if (text.isEmpty()) {
        return 0;
    }
    const qreal lineWidth = width < 0 ? 1e9 : qMax<qreal>(1, width);
    qsizetype lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        lines += wrapParagraph(paragraph, font, lineWidth, true).size();
    }
    return qreal(lines) * QFontMetricsF(font).height();
}

int Label::linesThatFit(qreal height) const {
    // A frame shorter than the text holds fewer lines than asked for; the last one that fits ends with "…", as
    // the platform label does. One pixel of slack absorbs the rounding of frame edges.
    if (height <= 0) {
        return 0; // not laid out yet: no cap
    }
    const qreal lineHeight = QFontMetricsF(font_).height();
    return qMax(1, int(std::floor((height + 1.0) / lineHeight)));
}

QStringList Label::layoutLines(qreal width, int heightLines) const {
    int maxLines = lines_;
    if (heightLines > 0) {
        maxLines = maxLines > 0 ? qMin(maxLines, heightLines) : heightLines;
    }
    if (width == cachedWidth_ && maxLines == cachedMaxLines_) {
        return cachedLines_;
    }
    // Text that was set whole, one line a paragraph, is set the same at any width it fits in: a label measured
    // unbounded and then drawn in the frame it asked for keeps its lines and their shaped glyphs.
    if (cachedUnbroken_ && (maxLines == 0 || maxLines >= cachedLines_.size())) {
        const qreal natural = *std::max_element(cachedLineWidths_.cbegin(), cachedLineWidths_.cend());
        // A glyph position's resolution above the natural width, so that no rounding can make the text wrap.
        if (width < 0 || natural + 1.0 / 64 <= width) {
            return cachedLines_;
        }
    }
    cachedUnbroken_ = false;
    QStringList result;
    cachedLineWidths_.clear();
    cachedShapedLines_.clear();
    if (text_.isEmpty()) {
        cachedWidth_ = width;
        cachedMaxLines_ = maxLines;
        cachedLines_ = result;
        return result;
    }
    const QFontMetricsF metrics(font_);
    const qreal lineWidth = width < 0 ? 1e9 : qMax<qreal>(1, width);
    const QStringList paragraphs = text_.split(QLatin1Char('\n'));
    bool truncated = false;
    for (const QString& paragraph : paragraphs) {
        for (const QString& line : wrapParagraph(paragraph, font_, lineWidth, lines_ != 1)) {
            if (maxLines > 0 && result.size() == maxLines) {
                truncated = true;
                break;
            }
            result << line;
        }
        if (truncated) {
            break;
        }
        if (maxLines > 0 && result.size() == maxLines && &paragraph != &paragraphs.last()) {
            truncated = true;
            break;
        }
    }
    if (!result.isEmpty() && lineBreak_ == LineBreak::truncateTail) {
        QString last = result.last();
        if (truncated) {
            last = last.trimmed() + QStringLiteral("…");
        }
        if (truncated || metrics.horizontalAdvance(last) > lineWidth) {
            result.last() = metrics.elidedText(last, Qt::ElideRight, lineWidth);
        }
    }
    for (const QString& line : result) {
        cachedLineWidths_.append(metrics.horizontalAdvance(line));
    }
    cachedUnbroken_ = !truncated && !result.isEmpty() && result.size() == paragraphs.size() &&
                      std::equal(result.cbegin(), result.cend(), paragraphs.cbegin());
    cachedWidth_ = width;
    cachedMaxLines_ = maxLines;
    cachedLines_ = result;
    return result;
}

QSizeF Label::sizeThatFits(qreal width) const {
    const QFontMetricsF metrics(font_);
    const QStringList lines = layoutLines(width);
    qreal w = 0;
    for (const qreal lineWidth : std::as_const(cachedLineWidths_)) {
        w = qMax(w, lineWidth);
    }
    if (width >= 0) {
        w = qMin(w, width);
    }
    return {std::ceil(w), std::ceil(lines.size() * metrics.height())};
}

const Label::ShapedLine& Label::shapedLine(int index) const {
    while (cachedShapedLines_.size() <= index) {
        const QString& line = cachedLines_.at(cachedShapedLines_.size());
        QTextLayout layout(line, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine shapedLine = layout.createLine();
        ShapedLine shaped;
        if (shapedLine.isValid()) {
            shapedLine.setLineWidth(1e9);
            shaped.ascent = shapedLine.ascent();
        }
        layout.endLayout();
        shaped.runs = layout.glyphRuns();
        cachedShapedLines_.append(shaped);
    }
    return cachedShapedLines_.at(index);
}

QSize Label::sizeHint() const {
    const QSizeF size = sizeThatFits(-1);
    return {int(size.width()), int(size.height())};
}

int Label::heightForWidth(int width) const {
    return int(sizeThatFits(width).height());
}

QStringList Label::displayedLines() const {
    return layoutLines(width(), linesThatFit(height()));
}

void Label::paintSelf(QPainter& painter) {
    painter.save();
    View::paintSelf(painter);
    painter.restore();
    const QStringList lines = displayedLines();
    if (lines.isEmpty()) {
        return;
    }
    painter.save();
    paintLines(painter, lines);
    painter.restore();
}

void Label::paintLines(QPainter& painter, const QStringList& lines) const {
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font_);
    painter.setPen(color_.resolved());
    const QFontMetricsF metrics(font_);
    const qreal lineHeight = metrics.height();
    const qreal total = lineHeight * lines.size();
    qreal y = 0;
    if (alignment_ & Qt::AlignVCenter) {
        y = (height() - total) / 2;
    } else if (alignment_ & Qt::AlignBottom) {
        y = height() - total;
    }
    if (lineBreak_ == LineBreak::clip) {
        painter.setClipRect(rect(), Qt::IntersectClip);
    }
    // The accent is drawn only where the text's own end is on screen (not when the tail was cut off).
    int accentLeft = lines.last().endsWith(text_.right(qMin(accentLength_, int(text_.size())))) ? accentLength_ : 0;
    const QFontMetricsF accentMetrics(accentFont_);
    // Leading-aligned text starts at the right in a right-to-left language (unless the alignment is absolute).
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), alignment_);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Characters of this line that belong to the accent: the tail of the last lines.
        int inAccent = 0;
        if (accentLeft > 0) {
            int after = 0;
            for (int j = i + 1; j < lines.size(); ++j) {
                after += int(lines.at(j).size());
            }
            inAccent = qBound(0, accentLeft - after, int(line.size()));
        }
        const QString plain = line.left(line.size() - inAccent);
        const QString accent = line.right(inAccent);
        const qreal w = accent.isEmpty() ? cachedLineWidths_.value(i)
                                         : metrics.horizontalAdvance(plain) + accentMetrics.horizontalAdvance(accent);
        qreal x = 0;
        if (alignment_ & Qt::AlignHCenter) {
            x = (width() - w) / 2;
        } else if (alignment & Qt::AlignRight) {
            x = width() - w;
        }
        painter.setFont(font_);
        painter.setPen(color_.resolved());
        // The text runs in its own direction (a Latin title keeps its full stop at the end in an Arabic interface);
        // only its place on the line follows the interface.
        if (accent.isEmpty()) {
            // The glyphs sit on the line's own baseline; the label's is its font's, as for drawn text.
            const ShapedLine& shaped = shapedLine(i);
            const QPointF origin(x, y + metrics.ascent() - shaped.ascent);
            for (const QGlyphRun& run : shaped.runs) {
                painter.drawGlyphRun(origin, run);
            }
        } else {
            painter.setLayoutDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            painter.drawText(QPointF(x, y + metrics.ascent()), plain);
        }
        if (!accent.isEmpty()) {
            painter.setFont(accentFont_);
            painter.setPen(accentColor_.resolved());
            painter.drawText(QPointF(x + metrics.horizontalAdvance(plain), y + metrics.ascent()), accent);
        }
        y += lineHeight;
    }
}

} // namespace corvale
