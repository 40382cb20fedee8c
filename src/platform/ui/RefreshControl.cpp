#include "platform/ui/RefreshControl.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>
#include <QtMath>

namespace corvale {

RefreshControl::RefreshControl(QWidget* parent)
    : View(parent)
    , tint_(SystemColor::secondaryLabel()) {
    setUserInteractionEnabled(false);
    spin_.setInterval(80);
    connect(&spin_, &QTimer::timeout, this, [this] {
        phase_ = (phase_ + 1) % 8;
        update();
    });
}

void RefreshControl::beginRefreshing() {
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    progress_ = 1;
    spin_.start();
    update();
    emit refreshingChanged(true);
}

void RefreshControl::endRefreshing() {
    if (!refreshing_) {
        return;
    }
    refreshing_ = false;
    progress_ = 0;
    spin_.stop();
    update();
    emit refreshingChanged(false);
}

void RefreshControl::setPullProgress(qreal progress) {
    if (refreshing_) {
        return;
    }
    progress_ = qBound<qreal>(0, progress, 1);
    update();
}

void RefreshControl::setTintColor(const DynamicColor& color) {
    tint_ = color;
    update();
}

void RefreshControl::paintEvent(QPaintEvent*) {
    if (progress_ <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const int spokes = 8;
    const int shown = refreshing_ ? spokes : qCeil(progress_ * spokes);
    QColor color = tint_.resolved();
    for (int i = 0; i < shown; ++i) {
        const qreal angle = 2 * M_PI * i / spokes - M_PI / 2;
        const int age = (i - phase_ + spokes) % spokes;
        color.setAlphaF(refreshing_ ? 0.25 + 0.75 * (1.0 - qreal(age) / spokes) : 0.8);
        painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
        const QPointF dir(qCos(angle), qSin(angle));
        painter.drawLine(centre + dir * 5, centre + dir * 10);
    }
}

} // namespace corvale
