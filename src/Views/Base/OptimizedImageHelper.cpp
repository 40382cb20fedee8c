#include "Views/Base/OptimizedImageHelper.h"

#include "Views/Base/ShimmerLoadingView.h"
#include "platform/core/AppConfig.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace corvale::OptimizedImageHelper {

namespace {
const QString placeholderAsset = QStringLiteral("default_cover");
} // namespace

QString imageCDNHost() {
    return AppConfig::string(QStringLiteral("imageCDN/host"));
}

bool isOptimizable(const QString& url) {
    if (url.isEmpty()) {
        return false;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) {
        return false;
    }
    const QString host = parsed.host();
    const QString cdn = imageCDNHost();
    if (host.isEmpty() || cdn.isEmpty() || !host.endsWith(cdn, Qt::CaseSensitive)) {
        return false;
    }
    return !parsed.hasQuery() || parsed.query().isEmpty();
}

QString optimizedImageURL(const QString& url, qreal widthInPoints) {
    if (!isOptimizable(url)) {
        return url;
    }
    const qreal points = widthInPoints > 0 ? widthInPoints : fallbackWidth;
    const auto pixels = static_cast<long long>(points * Screen::scale());
    int bucket = widthBuckets[std::size(widthBuckets) - 1];
    for (int candidate : widthBuckets) {
        if (candidate >= pixels) {
            bucket = candidate;
            break;
        }
    }
    QString base = url;
    if (base.endsWith(QLatin1Char('?'))) {
        base.chop(1); // an empty query is replaced, not followed by a second '?'
    }
    return base + QLatin1String(resizeQuery) + QString::number(bucket);
}

qreal targetWidth(const QWidget* view) {
    if (!view) {
        return fallbackWidth;
    }
    if (view->width() > 0) {
        return view->width();
    }
    // A view with no size yet: its fixed width plays the part of a width constraint.
    if (view->minimumWidth() == view->maximumWidth()) {
        return view->maximumWidth() > 0 ? view->maximumWidth() : fallbackWidth;
    }
    return fallbackWidth;
}

void loadImage(ImageView* view, const QString& url,
               std::function<void(ImageView* view, const QImage& image, const Error& error)> then) {
    if (!view) {
        return;
    }
    const Image placeholder = Image::named(placeholderAsset);
    showShimmer(view);
    const QString sized = optimizedImageURL(url, targetWidth(view));
    ImageLoader::Options options;
    options.retryFailed = true;
    options.scaleDownLargeImages = true;
    QPointer<ImageView> weakView(view);
    view->setImageURL(QUrl(sized, QUrl::StrictMode), placeholder, options,
                      [weakView, then = std::move(then)](const QImage& image, const Error& error) {
                          finishImageLoad(weakView.data(), image, error);
                          if (weakView && then) {
                              then(weakView.data(), image, error);
                          }
                      });
}

void preparePlaceholder() {
    Image::prepareNamed(placeholderAsset);
}

void finishImageLoad(ImageView* view, const QImage& image, const Error& error) {
    if (!view) {
        return;
    }
    hideShimmer(view);
    if (!image.isNull() && !error) {
        view->setAlpha(1);
    }
}

} // namespace corvale::OptimizedImageHelper
