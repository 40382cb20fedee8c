#pragma once

#include "platform/ui/ImageLoader.h"

#include <QString>

#include <functional>

class QWidget;

namespace corvale {

class ImageView;

// How remote pictures are loaded everywhere: the image CDN resizes them to one of a few widths (as WebP, quality
// 80), the view shows "default_cover" and a shimmer meanwhile, and the shimmer goes when the load ends. The CDN
// host is a build setting ([imageCDN] host); without it no URL is resized. GUI thread only.
namespace OptimizedImageHelper {

constexpr int widthBuckets[] = {300, 400, 500, 600, 800, 1000, 1400};
constexpr qreal fallbackWidth = 300;
inline constexpr const char* resizeQuery = "?x-tos-process=image/format,webp/quality,Q_80/resize,w_";

[[nodiscard]] QString imageCDNHost();
[[nodiscard]] bool isOptimizable(const QString& url);
[[nodiscard]] QString optimizedImageURL(const QString& url, qreal widthInPoints);
[[nodiscard]] qreal targetWidth(const QWidget* view);
// Callers pass a non-empty URL text; for an empty one they show a symbol of their own instead. `then` runs after
// the shimmer is gone, with the outcome, while the view lives.
void loadImage(ImageView* view, const QString& url,
               std::function<void(ImageView* view, const QImage& image, const Error& error)> then = {});
void finishImageLoad(ImageView* view, const QImage& image, const Error& error);
// Has the placeholder drawn on a worker ahead of the first cells that show it.
void preparePlaceholder();

} // namespace OptimizedImageHelper
} // namespace corvale
