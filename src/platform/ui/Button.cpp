/*
 * Draws a push button with an optional image before its title and turns mouse and key input into
 * signals. Setters store a value and ask for a repaint, and for a new layout where the size may
 * change; sizeHint() and paintEvent() then work from the same title width and current image. Two
 * caches keep repeated painting cheap: the measured title width, which title and font changes
 * reset, and the shaped glyphs, which are checked against their inputs on each paint.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Font.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace corvale {

Button::Button(QWidget* parent)
    : View(parent)
    , font_(Font::system(17))
    , titleFont_(font_)
    , normalColor_(SystemColor::systemBlue())
    , tint_(SystemColor::systemBlue()) {
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, not taken by a click: a click must not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
}

void Button::setTitle(const QString& title) {
    title_ = title;
    // The font in use is derived from the requested one for this text. The requested font stays in
    // font_, so the next title starts from it and not from an earlier substitute.
    titleFont_ = Font::forText(font_, title_);
    titleWidth_.reset();
    updateGeometry();
    update();
}

void Button::setTitleFont(const QFont& font) {
    font_ = font;
    titleFont_ = Font::forText(font_, title_);
    titleWidth_.reset();
    updateGeometry();
    update();
}

void Button::setTitleColor(const DynamicColor& color) {
    normalColor_ = color;
    update();
}

void Button::setSelectedTitleColor(const DynamicColor& color) {
    selectedColor_ = color;
    hasSelectedColor_ = true;
    update();
}

void Button::setImage(const Image& image) {
    image_ = image;
    updateGeometry();
    update();
}

void Button::setSelectedImage(const Image& image) {
    selectedImage_ = image;
    updateGeometry();
    update();
}

void Button::setTintColor(const DynamicColor& color) {
    tint_ = color;
    update();
}

void Button::setContentInsets(const QMarginsF& insets) {
    insets_ = insets;
    updateGeometry();
}

void Button::setSelected(bool selected) {
    // Title and font are shared by both states, so only a selected image can make the size differ.
    if (selected != selected_ && !selectedImage_.isNull()) {
        updateGeometry();
    }
    selected_ = selected;
    update();
}

QColor Button::currentTitleColor() const {
    QColor color = (selected_ && hasSelectedColor_ ? selectedColor_ : normalColor_).resolved();
    if (!isEnabled()) {
        // Scales the colour's own alpha, so a half transparent title goes from 0.5 to 0.175 when
        // disabled.
        color.setAlphaF(color.alphaF() * 0.35);
    }
    return color;
}

void Button::sendActions() {
    if (isEnabled()) {
        emit clicked();
    }
}

QSize Button::sizeHint() const {
    const QFontMetricsF metrics(titleFont_);
    qreal w = titleWidth();
    qreal h = title_.isEmpty() ? 0 : metrics.height();
    const Image& image = currentImage();
    if (!image.isNull()) {
        const QSizeF s = image.size();
        // The gap of 6 must match the one in paintEvent(), or the content would not fit the size
        // asked for here.
        w += s.width() + (title_.isEmpty() ? 0 : 6);
        h = qMax(h, s.height());
    }
    // Rounded up so that fractions are not cut off: a 50.2 wide title, a 20 wide image, the gap
    // and insets of 10 on each side make 96.2, which becomes 97.
    return {int(std::ceil(w + insets_.left() + insets_.right())), int(std::ceil(h + insets_.top() + insets_.bottom()))};
}

qreal Button::titleWidth() const {
    // Measured once per title and font: a button over a playing video is painted on every frame.
    if (!titleWidth_) {
        titleWidth_ = title_.isEmpty() ? 0 : QFontMetricsF(titleFont_).horizontalAdvance(title_);
    }
    return *titleWidth_;
}

void Button::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    QPainter painter(this);
    applyAncestorClip(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (isHighlighted()) {
        // Set on the painter before anything is drawn, so image and title fade together.
        painter.setOpacity(0.45);
    }
    const QFontMetricsF metrics(titleFont_);
    const qreal titleWidth = this->titleWidth();
    const Image& image = currentImage();
    const QSizeF imageSize = image.isNull() ? QSizeF() : image.size();
    const qreal gap = (!title_.isEmpty() && !image.isNull()) ? 6 : 0;
    const qreal total = titleWidth + imageSize.width() + gap;
    qreal x = (width() - total) / 2;
    if (!image.isNull()) {
        QColor tint = tint_.resolved();
        if (!isEnabled()) {
            tint.setAlphaF(tint.alphaF() * 0.35);
        }
        image.draw(painter, QRectF(x, (height() - imageSize.height()) / 2, imageSize.width(), imageSize.height()),
                   tint);
        x += imageSize.width() + gap;
    }
    if (!title_.isEmpty()) {
        painter.setFont(titleFont_);
        painter.setPen(currentTitleColor());
        const qreal room = qMax<qreal>(0, width() - x);
        // A title up to one unit wider than its room is still drawn whole, so rounding alone does
        // not bring in an ellipsis.
        const QString text = titleWidth <= room + 1 ? title_ : metrics.elidedText(title_, Qt::ElideRight, room);
        // Glyph runs are placed by their baseline, not their top. In a height of 44, a font 20
        // high with an ascent of 16 gets its baseline at 12 + 16 = 28.
        const QPointF baseline(qMax<qreal>(0, x), (height() - metrics.height()) / 2 + metrics.ascent());
        for (const QGlyphRun& run : shapedTitle(painter, text)) {
            painter.drawGlyphRun(baseline, run);
        }
    }
}

// Keeps one shaped title and reuses it while text, font, resolution, pixel ratio and direction all
// match. Colour is not part of the key, because the pen applies when the runs are drawn. The
// returned reference is to the kept entry, which the next different title overwrites.
const QList<QGlyphRun>& Button::shapedTitle(const QPainter& painter, const QString& text) const {
    ShapedTitle& kept = shapedTitle_;
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    if (kept.text == text && kept.dpi == dpi && kept.dpr == dpr && kept.direction == painter.layoutDirection() &&
        kept.font == painter.font()) {
        return kept.runs;
    }
    // Laid out as drawText lays out one line at a point: the painter's font on its device, in its direction, from
    // the left edge on.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    // Kept on a baseline at 0: the runs' places are measured from the top of the line.
    const qreal ascent = line.isValid() ? line.ascent() : 0;
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            // With an ascent of 16, a glyph on the baseline moves from y = 16 to 0, so the caller
            // can pass the baseline itself as the origin.
            position.ry() -= ascent;
        }
        run.setPositions(positions);
    }
    kept = {text, painter.font(), dpi, dpr, painter.layoutDirection(), std::move(runs)};
    return kept.runs;
}

void Button::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Ignoring the event lets the parent widget handle other buttons, such as a right click.
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
    emit touchDown();
}

void Button::mouseMoveEvent(QMouseEvent*) {
    update();
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // Cleared before the signals go out, so their handlers find the button already released.
    // Letting go outside the button still gives touchUp but no click, so dragging away cancels the
    // tap.
    pressed_ = false;
    update();
    if (wasPressed) {
        emit touchUp();
    }
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        sendActions();
    }
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Without visible keyboard focus the key goes to the base class instead of pressing the
    // button.
    if (!KeyboardNavigation::hasVisibleFocus(this)) {
        View::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down clicks once; the repeats are still accepted below, so they do not
        // reach the parent.
        if (!event->isAutoRepeat()) {
            sendActions();
        }
        event->accept();
        return;
    default:
        View::keyPressEvent(event);
    }
}

void Button::changeEvent(QEvent* event) {
    View::changeEvent(event);
    // Painting dims the title and image of a disabled button, so the switch needs a repaint.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

} // namespace corvale
