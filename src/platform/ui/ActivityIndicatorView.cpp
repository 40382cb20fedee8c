/*
 * Draws a spinning wheel by repainting twelve fixed spokes with shifted opacity. A timer advances
 * phase_ while the wheel is animating, and paintEvent() turns that phase into the fade. Starting
 * and stopping control the timer and, with hidesWhenStopped_, the visibility.
 */
#include "platform/ui/ActivityIndicatorView.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>

namespace corvale {

namespace {
constexpr int kSpokes = 12;
}

ActivityIndicatorView::ActivityIndicatorView(Style style, QWidget* parent)
    : View(parent)
    , style_(style)
    , color_(SystemColor::systemGray()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // At 80 ms a step, twelve steps make one turn in 960 ms.
        phase_ = (phase_ + 1) % kSpokes;
        update();
    });
    setVisible(false);
}

void ActivityIndicatorView::startAnimating() {
    if (animating_) {
        return;
    }
    animating_ = true;
    timer_.start();
    setVisible(true);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    timer_.stop();
    if (hidesWhenStopped_) {
        setVisible(false);
    }
}

void ActivityIndicatorView::setColor(const DynamicColor& color) {
    color_ = color;
    update();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // While the wheel runs the choice is only stored; stopAnimating() applies it.
    if (!animating_) {
        setVisible(!hides);
    }
}

QSize ActivityIndicatorView::sizeHint() const {
    return style_ == Style::large ? QSize(37, 37) : QSize(20, 20);
}

void ActivityIndicatorView::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = style_ == Style::large ? 37 : 20;
    const qreal radius = side / 2;
    const qreal spokeWidth = style_ == Style::large ? 3 : 2;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = color_.resolved();
    for (int i = 0; i < kSpokes; ++i) {
        // Steps since a spoke was the brightest; adding kSpokes keeps the remainder from going
        // negative. At phase 3, spoke 3 has age 0 and full opacity, spoke 2 has age 1, and spoke 4
        // has age 11 and a quarter.
        const int age = (phase_ - i + kSpokes) % kSpokes;
        QColor spoke = colour;
        spoke.setAlphaF(colour.alphaF() * (1.0 - 0.75 * age / (kSpokes - 1)));
        painter.save();
        painter.rotate(360.0 * i / kSpokes);
        QPen pen(spoke, spokeWidth, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // For the medium wheel the line runs from 5 to 9 off the centre, and its round cap reaches
        // the radius of 10.
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius + spokeWidth / 2));
        painter.restore();
    }
}

} // namespace corvale
