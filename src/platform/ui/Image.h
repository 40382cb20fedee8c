#pragma once

#include "platform/ui/Font.h"

#include <QImage>
#include <QSizeF>
#include <QString>

class QPainter;

namespace corvale {

// An image as views show it: a decoded bitmap, or a system symbol drawn from vector art at any size. Symbols are
// templates: the image view paints them in its tint colour. Value type; GUI thread for drawing.
class Image final {
public:
    Image() = default;
    explicit Image(QImage bitmap);

    // The app's image asset (resources/images/<name>.png or .svg); a null image when there is none.
    [[nodiscard]] static Image named(const QString& name);
    // Starts drawing the asset on a worker, so that its first named() finds it drawn rather than drawing it on the
    // GUI thread (the cover placeholder's vector art takes 10-25 ms there, just as the first cells are filled).
    // GUI thread; does nothing for an asset drawn or being drawn.
    static void prepareNamed(const QString& name);
    // A system symbol ("text.bubble", "chevron.right") at a point size and weight. Unknown names draw a visible
    // fallback mark, so a missing icon is noticed instead of leaving a hole. "chevron.forward" and
    // "chevron.backward" point the way of reading in the application's layout direction when the image is made
    // (forward is "chevron.left" right to left).
    [[nodiscard]] static Image systemNamed(const QString& name, qreal pointSize = 17,
                                           Font::Weight weight = Font::Weight::regular);
    // Whether `name` maps to real art (our own SVG or the installed theme).
    [[nodiscard]] static bool hasSymbol(const QString& name);

    [[nodiscard]] bool isNull() const { return bitmap_.isNull() && symbol_.isEmpty(); }
    [[nodiscard]] bool isSymbol() const { return !symbol_.isEmpty(); }
    [[nodiscard]] bool isTemplate() const { return isSymbol(); }
    [[nodiscard]] QString symbolName() const { return symbol_; }
    [[nodiscard]] QString assetName() const { return asset_; }
    [[nodiscard]] const QImage& bitmap() const { return bitmap_; }
    [[nodiscard]] qreal pointSize() const { return pointSize_; }
    // Natural size in points.
    [[nodiscard]] QSizeF size() const;
    // The symbol rasterised at `pixels` in `tint` (cached, so repeated paints share one raster); a bitmap as it is.
    [[nodiscard]] QImage rendered(const QSize& pixels, const QColor& tint, qreal devicePixelRatio = 1.0) const;
    // Renders the symbol (or the bitmap) into `target` in `color` (symbols) at the painter's resolution.
    void draw(QPainter& painter, const QRectF& target, const QColor& tint) const;
    bool operator==(const Image& other) const;
    // How many times symbol art was rendered from its vector source (the rest came from the cache).
    [[nodiscard]] static int symbolRenderCount();
    // How many assets named() had to draw itself, none having been prepared.
    [[nodiscard]] static int assetsDrawnOnFirstUse() { return assetsDrawnOnFirstUse_; }

private:
    static inline int symbolRenderCount_ = 0;
    static inline int assetsDrawnOnFirstUse_ = 0;
    QImage bitmap_;
    QString symbol_;
    QString asset_;
    qreal pointSize_ = 17;
    Font::Weight weight_ = Font::Weight::regular;
};

} // namespace corvale
