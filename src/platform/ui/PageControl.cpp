#include "platform/ui/PageControl.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>

namespace corvale {

namespace {
constexpr qreal kDot = 7;
constexpr qreal kGap = 9;
} // namespace

PageControl::PageControl(QWidget* parent)
    : View(parent)
    , currentColor_(SystemColor::white())
    , otherColor_(DynamicColor(QColor(255, 255, 255, 127))) {}

void PageControl::setNumberOfPages(int pages) {
    pages_ = qMax(0, pages);
    current_ = qBound(0, current_, qMax(0, pages_ - 1));
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(int page) {
    current_ = qBound(0, page, qMax(0, pages_ - 1));
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const DynamicColor& color) {
    currentColor_ = color;
    update();
}

void PageControl::setPageIndicatorTintColor(const DynamicColor& color) {
    otherColor_ = color;
    update();
}

QSize PageControl::sizeHint() const {
    return QSizeF(pages_ > 0 ? pages_ * kDot + (pages_ - 1) * kGap + 16 : 0, 26).toSize();
}

void PageControl::paintEvent(QPaintEvent*) {
    if (pages_ <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal total = pages_ * kDot + (pages_ - 1) * kGap;
    qreal x = (width() - total) / 2;
    const qreal y = (height() - kDot) / 2;
    for (int slot = 0; slot < pages_; ++slot) {
        // Pages run from the leading edge, as the pages they stand for do.
        const int i = isRightToLeft() ? pages_ - 1 - slot : slot;
        painter.setBrush((i == current_ ? currentColor_ : otherColor_).resolved());
        painter.drawEllipse(QRectF(x, y, kDot, kDot));
        x += kDot + kGap;
    }
}

} // namespace corvale
