#pragma once

#include "platform/ui/View.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

namespace corvale {

// A text label. Text is always plain (server texts never become markup); wraps to `numberOfLines` (0 = any) and to
// what its frame's height holds, and truncates the last shown line at the tail with "…", or clips it. GUI thread only.
class Label : public View {
    Q_OBJECT
public:
    enum class LineBreak { truncateTail, clip };

    explicit Label(QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return text_; }
    void setFont(const QFont& font);
    [[nodiscard]] QFont labelFont() const { return font_; }
    void setTextColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& textColor() const { return color_; }
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] Qt::Alignment alignment() const { return alignment_; }
    void setNumberOfLines(int lines);
    [[nodiscard]] int numberOfLines() const { return lines_; }
    void setLineBreak(LineBreak mode);
    // The last `length` characters of the text are drawn in `font` and `color` (a tappable "more" after a cut
    // text); 0 turns it off. Setting a new text keeps it: set the text first, then the accent.
    void setTrailingAccent(int length, const QFont& font, const DynamicColor& color);
    [[nodiscard]] int trailingAccentLength() const { return accentLength_; }
    // The height `text` needs in `font` within `width`, on as many lines as it takes, wrapped as labels wrap.
    [[nodiscard]] static qreal textHeight(const QString& text, const QFont& font, qreal width);

    // The size the text needs within `width` (unbounded when negative).
    [[nodiscard]] QSizeF sizeThatFits(qreal width) const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    // The lines as they are drawn at the current width (after wrapping and truncation).
    [[nodiscard]] QStringList displayedLines() const;

protected:
    void paintSelf(QPainter& painter) override;

private:
    void paintLines(QPainter& painter, const QStringList& lines) const;
    // `heightLines` > 0 caps the lines at what the frame's height holds.
    [[nodiscard]] QStringList layoutLines(qreal width, int heightLines = 0) const;
    [[nodiscard]] int linesThatFit(qreal height) const;
    // A line's glyphs, placed on its own baseline at `ascent` from its top.
    struct ShapedLine {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    // Line `index` of the last wrapping, shaped once and kept with it.
    [[nodiscard]] const ShapedLine& shapedLine(int index) const;

    void invalidateLines();

    QString text_;
    QFont font_;
    // The last wrapping, reused while text, font, line count and width stay (labels are measured often), with each
    // line's width and, once drawn, its shaped glyphs: a cell repainted while scrolling shapes its text only once.
    mutable qreal cachedWidth_ = -2;
    mutable int cachedMaxLines_ = -1;
    mutable QStringList cachedLines_;
    mutable QList<qreal> cachedLineWidths_;
    mutable QList<ShapedLine> cachedShapedLines_;
    // The last wrapping left every paragraph whole on one line (it holds at any width its lines fit in).
    mutable bool cachedUnbroken_ = false;
    DynamicColor color_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int lines_ = 1;
    LineBreak lineBreak_ = LineBreak::truncateTail;
    int accentLength_ = 0;
    QFont accentFont_;
    DynamicColor accentColor_;
};

} // namespace corvale
