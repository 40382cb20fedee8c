#include "Views/Base/ShimmerLoadingView.h"

#include "Views/Base/ShimmerClock.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/SystemColor.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPointer>

namespace corvale {

namespace {

constexpr int kSweepMs = 1500;
constexpr const char* kOverlayKey = "corvale.shimmerOverlay";
// The host's overlay while hidden, kept to be shown again.
constexpr const char* kSpareOverlayKey = "corvale.shimmerSpareOverlay";

// Keeps an overlay pinned to its host's bounds.
class OverlayPinner final : public QObject {
public:
    OverlayPinner(QWidget* host, ShimmerLoadingView* overlay)
        : QObject(overlay)
        , overlay_(overlay) {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && overlay_) {
            overlay_->setFrame(QRectF(static_cast<QWidget*>(watched)->rect()));
        }
        return false;
    }

private:
    QPointer<ShimmerLoadingView> overlay_;
};

} // namespace

ShimmerLoadingView::ShimmerLoadingView(QWidget* parent)
    : View(parent)
    , shimmerLayer_(new GradientLayer(this))
    , baseLayer_(new View(this)) {
    static const bool drawable = (markPaintsThroughSelf(&staticMetaObject), true);
    Q_UNUSED(drawable);
    setupLayers();
}

ShimmerLoadingView::~ShimmerLoadingView() {
    removeShimmerAnimation();
}

void ShimmerLoadingView::setupLayers() {
    setBackgroundColor(SystemColor::systemGray5());
    // The layers take the colours as they resolve now, as layer colours do.
    const QColor gray5 = SystemColor::systemGray5().resolved();
    const QColor gray4 = SystemColor::systemGray4().resolved();
    baseLayer_->setBackgroundColor(DynamicColor(gray5));
    baseLayer_->setUserInteractionEnabled(false);
    shimmerLayer_->setColors({DynamicColor(gray5), DynamicColor(gray4), DynamicColor(gray5)});
    shimmerLayer_->setLocations({0.0, 0.5, 1.0});
    shimmerLayer_->setStartPoint(QPointF(0, 0.5));
    shimmerLayer_->setEndPoint(QPointF(1, 0.5));
    baseLayer_->lower();
    shimmerLayer_->raise();
}

void ShimmerLoadingView::removeShimmerAnimation() {
    if (sweep_) {
        sweep_.reset();
        ShimmerClock::shared().unsubscribe(this);
    }
}

void ShimmerLoadingView::startAnimating() {
    const qreal w = width();
    if (w <= 0) {
        return;
    }
    sweep_ = Sweep{-w, w, ShimmerClock::shared().now()};
    shimmerLayer_->setTranslation(QPointF(-w, 0));
    ShimmerClock::shared().subscribe(this);
}

void ShimmerLoadingView::advance(qint64 now) {
    if (!sweep_) {
        return;
    }
    // Ease in and out across each 1.5 s crossing, then start again from the left.
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    const qreal progress = qreal((now - sweep_->startedAt) % kSweepMs) / kSweepMs;
    const qreal x = sweep_->from + (sweep_->to - sweep_->from) * curve.valueForProgress(progress);
    shimmerLayer_->setTranslation(QPointF(x, 0));
}

void ShimmerLoadingView::layoutSubviews() {
    baseLayer_->setFrame(QRectF(rect()));
    const QPointF translation = shimmerLayer_->translation();
    shimmerLayer_->setFrame(QRectF(rect()));
    shimmerLayer_->setTranslation(translation);
    if (width() > 0) {
        removeShimmerAnimation();
        startAnimating();
        hasStartedAnimation_ = true;
    }
}

ShimmerLoadingView* shimmerOverlay(const QWidget* view) {
    if (!view) {
        return nullptr;
    }
    return qobject_cast<ShimmerLoadingView*>(view->property(kOverlayKey).value<QObject*>());
}

ShimmerLoadingView* makeShimmerOverlay(QWidget* host) {
    auto* overlay = new ShimmerLoadingView;
    if (auto* view = qobject_cast<View*>(host)) {
        overlay->setCornerRadius(view->cornerRadius());
        overlay->setMaskedCorners(view->maskedCorners());
    }
    overlay->setClipsToBounds(true);
    overlay->setBackgroundColor(SystemColor::systemGray5());
    overlay->setAlpha(1);
    return overlay;
}

void showShimmer(QWidget* view) {
    if (!view) {
        return;
    }
    hideShimmer(view);
    // A host makes its overlay once and shows it again afterwards: a grid's reused cells show and hide their
    // shimmers on every scroll step, and making three widgets each time cost more than the step itself.
    auto* overlay = qobject_cast<ShimmerLoadingView*>(view->property(kSpareOverlayKey).value<QObject*>());
    if (!overlay || overlay->parentWidget() != view) {
        overlay = makeShimmerOverlay(view);
        overlay->setParent(view);
        overlay->setUserInteractionEnabled(false);
        new OverlayPinner(view, overlay);
        view->setProperty(kSpareOverlayKey, QVariant::fromValue<QObject*>(overlay));
    } else if (auto* host = qobject_cast<View*>(view)) {
        overlay->setCornerRadius(host->cornerRadius());
        overlay->setMaskedCorners(host->maskedCorners());
    }
    overlay->show();
    overlay->raise();
    view->setProperty(kOverlayKey, QVariant::fromValue<QObject*>(overlay));
    overlay->setFrame(QRectF(view->rect()));
    // The sweep starts from the left again, as on a fresh overlay.
    overlay->setNeedsLayout();
    overlay->layoutIfNeeded();
}

void hideShimmer(QWidget* view) {
    ShimmerLoadingView* overlay = shimmerOverlay(view);
    if (!overlay) {
        return;
    }
    overlay->removeShimmerAnimation();
    overlay->setHasStartedAnimation(false);
    overlay->hide();
    view->setProperty(kOverlayKey, QVariant());
}

} // namespace corvale
