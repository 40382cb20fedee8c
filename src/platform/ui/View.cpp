#include "platform/ui/View.h"

#include "platform/ui/Accessibility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace corvale {

namespace {
constexpr QEvent::Type kLayoutEvent = QEvent::Type(QEvent::User + 611);
}

View::View(QWidget* parent)
    : QWidget(parent) {
    Accessibility::ensureInstalled();
    setAttribute(Qt::WA_NoSystemBackground);
    // A view starts with a zero frame, as a platform view does, not with a widget's default size.
    setGeometry(0, 0, 0, 0);
    frame_ = QRectF();
    placed_ = geometry();
}

View::~View() = default;

void View::setBackgroundColor(const DynamicColor& color) {
    background_ = color;
    update();
}

void View::setCornerRadius(qreal radius) {
    cornerRadius_ = radius;
    update();
    if (parentWidget()) {
        parentWidget()->update();
    }
}

void View::setMaskedCorners(Corners corners) {
    corners_ = corners;
    update();
}

void View::setBorder(qreal width, const DynamicColor& color) {
    borderWidth_ = width;
    borderColor_ = color;
    update();
}

void View::setClipsToBounds(bool clips) {
    clips_ = clips;
    update();
}

void View::setShadow(const Shadow& shadow) {
    shadow_ = shadow;
    if (parentWidget()) {
        parentWidget()->update();
    }
}

void View::setShadowPath(const std::optional<QPainterPath>& path) {
    shadowPath_ = path;
    if (parentWidget()) {
        parentWidget()->update();
    }
}

void View::setUserInteractionEnabled(bool enabled) {
    transparentForAlpha_ = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    updateAlphaTransparency();
}

bool View::isUserInteractionEnabled() const {
    return transparentForAlpha_ || !testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool View::isInputTransparent(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

int View::beginAlphaAnimation(qreal target) {
    alphaTarget_ = qBound<qreal>(0.0, target, 1.0);
    updateAlphaTransparency();
    return ++alphaAnimation_;
}

void View::endAlphaAnimation(int animation) {
    if (animation == alphaAnimation_ && alphaTarget_) {
        alphaTarget_.reset();
        updateAlphaTransparency();
    }
}

void View::updateAlphaTransparency() {
    // Mouse delivery skips a widget with this attribute together with everything inside it, so the press reaches
    // the view beneath, as a touch does on the phone.
    const bool faded = settledAlpha() < interactionAlphaThreshold;
    if (faded && !testAttribute(Qt::WA_TransparentForMouseEvents)) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        transparentForAlpha_ = true;
    } else if (!faded && transparentForAlpha_) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        transparentForAlpha_ = false;
    }
    if (!faded) {
        return;
    }
    // A key must not press a control nobody sees: the focus goes to the nearest holder that still takes keys.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != this && !isAncestorOf(focused))) {
        return;
    }
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow() || (w->focusPolicy() != Qt::NoFocus && !isInputTransparent(w))) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void View::setAlpha(qreal alpha) {
    alpha_ = qBound<qreal>(0.0, alpha, 1.0);
    updateAlphaTransparency();
    if (alpha_ >= 1.0) {
        if (opacity_) {
            setGraphicsEffect(nullptr); // deletes the effect
            opacity_ = nullptr;
        }
        return;
    }
    if (!opacity_) {
        opacity_ = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(opacity_);
    }
    opacity_->setOpacity(alpha_);
}

void View::setTranslation(const QPointF& translation) {
    translation_ = translation;
    applyGeometry();
}

void View::setScale(qreal scale) {
    scale_ = scale;
    applyGeometry();
}

void View::setFrame(const QRectF& frame) {
    frame_ = frame;
    applyGeometry();
}

// Frames are given from the leading edge; in a right-to-left parent the leading edge is its right side, so the
// whole interface mirrors without any screen laying itself out twice.
QRect View::mirroredInParent(const QRect& rect) const {
    const auto* parent = parentWidget();
    if (!parent || !parent->isRightToLeft())
        return rect;
    QRect mirrored = rect;
    mirrored.moveLeft(parent->width() - rect.x() - rect.width());
    return mirrored;
}

void View::applyGeometry() {
    QRectF placed = frame_.translated(translation_);
    if (!qFuzzyCompare(scale_, 1.0)) {
        const QSizeF size = placed.size() * scale_;
        placed = QRectF(placed.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    const QRect target = mirroredInParent(pixelAligned(placed));
    if (target.width() != width()) {
        // Children placed by geometry while hidden were placed in the width this view has now.
        takeHiddenChildPlacements();
    }
    applyingGeometry_ = true;
    const QSize before = size();
    setGeometry(target);
    placed_ = geometry();
    applyingGeometry_ = false;
    if (!isVisible() && size() != before) {
        // A hidden widget gets its resize event only when shown; views lay out on every frame change.
        if (isRightToLeft()) {
            reapplyChildGeometry();
        }
        runLayout();
    }
    if (parentWidget() && shadow_.opacity > 0) {
        parentWidget()->update();
    }
}

QRect View::pixelAligned(const QRectF& rect) {
    // The edges are rounded, not the width: neighbours that touch keep touching, a gap keeps its width, and the
    // last column of a grid ends where its container ends.
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    const int right = qRound(rect.left() + rect.width());
    const int bottom = qRound(rect.top() + rect.height());
    // A hairline of half a point still covers a pixel, or a 0.5-point separator vanishes at half-pixel offsets:
    // the pixel under its middle, which lies inside whatever holds it.
    QRect aligned(left, top, qMax(0, right - left), qMax(0, bottom - top));
    if (rect.width() >= 0.5 && aligned.width() == 0) {
        aligned.setLeft(int(std::floor(rect.center().x())));
        aligned.setWidth(1);
    }
    if (rect.height() >= 0.5 && aligned.height() == 0) {
        aligned.setTop(int(std::floor(rect.center().y())));
        aligned.setHeight(1);
    }
    return aligned;
}

QPainterPath View::roundedPath(const QRectF& rect, qreal radius, Corners corners) {
    QPainterPath path;
    const qreal r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    const qreal tl = corners.testFlag(topLeft) ? r : 0;
    const qreal tr = corners.testFlag(topRight) ? r : 0;
    const qreal bl = corners.testFlag(bottomLeft) ? r : 0;
    const qreal br = corners.testFlag(bottomRight) ? r : 0;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0) {
        path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    }
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0) {
        path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    }
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0) {
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    }
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0) {
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    }
    path.closeSubpath();
    return path;
}

QPainterPath View::shapePath(const QRectF& rect) const {
    return roundedPath(rect, cornerRadius_, corners_);
}

void View::setNeedsLayout() {
    if (layoutPending_) {
        return;
    }
    layoutPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(kLayoutEvent));
}

void View::layoutIfNeeded() {
    if (layoutPending_) {
        runLayout();
    }
}

void View::runLayout() {
    layoutPending_ = false;
    layoutSubviews();
}

bool View::event(QEvent* event) {
    if (event->type() == kLayoutEvent) {
        if (layoutPending_) {
            runLayout();
        }
        return true;
    }
    if (event->type() == QEvent::LayoutDirectionChange && !isWindow()) {
        // The language changed the reading direction: take the place the frame has in the new direction.
        applyGeometry();
    }
    return QWidget::event(event);
}

void View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!applyingGeometry_) {
        frame_ = QRectF(QPointF(mirroredInParent(geometry()).topLeft()) - translation_, QSizeF(event->size()));
        placed_ = geometry();
    }
    // Mirrored children are placed from this view's right edge, which has just moved.
    if (isRightToLeft()) {
        reapplyChildGeometry();
    }
    runLayout();
}

void View::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!applyingGeometry_) {
        frame_.moveTopLeft(QPointF(mirroredInParent(geometry()).topLeft()) - translation_);
        placed_ = geometry();
    }
}

void View::adoptPlacedGeometry() {
    frame_ = QRectF(QPointF(mirroredInParent(geometry()).topLeft()) - translation_, QSizeF(size()));
    placed_ = geometry();
}

void View::takeHiddenChildPlacements() {
    if (!isRightToLeft()) {
        return;
    }
    for (auto* child : findChildren<View*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->geometry() != child->placed_) {
            child->adoptPlacedGeometry();
        }
    }
}

void View::reapplyChildGeometry() {
    for (auto* child : findChildren<View*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        // A hidden child gets no move or resize event until shown, so one placed by geometry has not told its frame
        // yet. Placements made before this view's width changed were taken then (applyGeometry, setOrientation);
        // one still untold was made since, in the width this view has now (a screen laid over the whole window by
        // a filter of the window's resize, or the resize a view gets on showing, which has no old size).
        if (child->geometry() != child->placed_) {
            child->adoptPlacedGeometry();
        }
        child->applyGeometry();
    }
}

namespace {

// A soft shadow of `path`, drawn once into an image and kept: the same card shadow is painted for every frame.
QImage shadowImage(const QPainterPath& path, const QColor& color, qreal radius, qreal dpr) {
    const QRectF bounds = path.boundingRect();
    // Keyed on the whole shape, not only its size: a card with rounded top corners and one with four rounded
    // corners of the same size must not share a shadow.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << color.rgba() << radius << dpr << qint32(path.fillRule()) << qint32(path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            out << qint32(e.type) << e.x << e.y;
        }
    }
    static QHash<QByteArray, QImage> cache;
    if (const auto it = cache.constFind(key); it != cache.cend()) {
        return *it;
    }
    const qreal margin = radius + 1;
    const QSize pixels = ((bounds.size() + QSizeF(2 * margin, 2 * margin)) * dpr).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(dpr, dpr);
        p.translate(margin - bounds.left(), margin - bounds.top());
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = color;
        const qreal baseAlpha = color.alphaF();
        // A blur approximated by concentric strokes that fade outwards.
        const int steps = qMax(1, qRound(radius));
        for (int i = steps; i >= 1; --i) {
            const qreal fade = 1.0 - qreal(i) / (steps + 1);
            c.setAlphaF(qBound<qreal>(0.0, baseAlpha * fade * fade * 2.0 / steps, 1.0));
            p.setPen(QPen(c, 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        c.setAlphaF(qBound<qreal>(0.0, baseAlpha, 1.0));
        p.fillPath(path, c);
    }
    image.setDevicePixelRatio(dpr);
    if (cache.size() > 256) {
        cache.clear();
    }
    cache.insert(key, image);
    return image;
}

} // namespace

void View::paintChildShadows(QPainter& painter) {
    const auto kids = children();
    for (QObject* object : kids) {
        auto* child = qobject_cast<View*>(object);
        if (!child || child->isHidden() || child->shadow_.opacity <= 0 || child->alpha_ <= 0) {
            continue;
        }
        const Shadow& s = child->shadow_;
        const QPainterPath path = child->shadowPath_ ? *child->shadowPath_ : child->shapePath(QRectF(child->rect()));
        QColor color = s.color;
        color.setAlphaF(qBound<qreal>(0.0, color.alphaF() * s.opacity * child->alpha_, 1.0));
        if (color.alpha() == 0) {
            continue;
        }
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QImage image = shadowImage(path, color, s.radius, dpr);
        const qreal margin = s.radius + 1;
        const QPointF origin =
            QPointF(child->geometry().topLeft()) + s.offset + path.boundingRect().topLeft() - QPointF(margin, margin);
        painter.drawImage(origin, image);
    }
}

void View::paintBackground(QPainter& painter) {
    const QColor color = background_.resolved();
    const QRectF r = QRectF(rect());
    if (color.alpha() > 0) {
        if (cornerRadius_ > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(shapePath(r), color);
        } else {
            painter.fillRect(r, color);
        }
    }
    if (borderWidth_ > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal half = borderWidth_ / 2;
        painter.setPen(QPen(borderColor_.resolved(), borderWidth_));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(
            roundedPath(r.adjusted(half, half, -half, -half), qMax<qreal>(0, cornerRadius_ - half), corners_));
    }
}

bool View::reachesRoundedCorner(const QWidget* inside) const {
    if (inside == this) {
        return true;
    }
    // Widgets are clipped to their ancestors' rectangles already; a rounded shape takes away more only within the
    // squares of its rounded corners, so a view that stays out of them (most of a card's parts) needs no clip path,
    // the costliest part of painting a small view.
    const QRectF bounds(rect());
    const qreal r = qMin(cornerRadius_, qMin(bounds.width(), bounds.height()) / 2);
    const QRectF area(QPointF(inside->mapTo(this, QPoint(0, 0))), QSizeF(inside->size()));
    const std::pair<Corner, QPointF> squares[] = {{topLeft, bounds.topLeft()},
                                                  {topRight, bounds.topRight() - QPointF(r, 0)},
                                                  {bottomLeft, bounds.bottomLeft() - QPointF(0, r)},
                                                  {bottomRight, bounds.bottomRight() - QPointF(r, r)}};
    for (const auto& [corner, origin] : squares) {
        if (corners_.testFlag(corner) && area.intersects(QRectF(origin, QSizeF(r, r)))) {
            return true;
        }
    }
    return false;
}

void View::applyAncestorClip(QPainter& painter) const {
    // Rounded clipping of a container applies to everything inside it, as a layer mask would.
    QPainterPath clip;
    bool clipped = false;
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        const auto* view = qobject_cast<const View*>(w);
        if (view && view->clips_ && view->cornerRadius_ > 0 && view->reachesRoundedCorner(this)) {
            QPainterPath shape = view->shapePath(QRectF(view->rect()));
            shape.translate(QPointF(view->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0))));
            clip = clipped ? clip.intersected(shape) : shape;
            clipped = true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    if (clipped) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(clip, Qt::IntersectClip);
    }
}

void View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    applyAncestorClip(painter);
    paintBackground(painter);
    paintChildShadows(painter);
}

} // namespace corvale
