#include "platform/ui/Image.h"

#include <QCache>
#include <QFile>
#include <QFuture>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <optional>

// The icons and images live in a static library's resources, which register only when asked.
static void registerBundledResources() {
    Q_INIT_RESOURCE(corvale);
}

namespace corvale {

namespace {

// What a rasterised symbol depends on.
struct LayerKey {
    QString symbol;
    int weight;
    qreal devicePixelRatio;
    QSize size;
    QRgb tint;
    friend bool operator==(const LayerKey&, const LayerKey&) = default;
};

size_t qHash(const LayerKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.symbol, key.weight, key.devicePixelRatio, key.size.width(), key.size.height(),
                      key.tint);
}

void ensureResources() {
    static const bool done = [] {
        registerBundledResources();
        return true;
    }();
    (void)done;
}

// The assets drawn so far, by name (GUI thread).
QHash<QString, Image>& loadedAssets() {
    static QHash<QString, Image> loaded;
    return loaded;
}

// Symbol names the screens use that our own art does not cover, mapped to the installed Adwaita theme.
const QHash<QString, QString>& themeFallbacks() {
    static const QHash<QString, QString> map{
        {QStringLiteral("magnifyingglass"), QStringLiteral("edit-find-symbolic")},
        {QStringLiteral("square.and.arrow.up.fill"), QStringLiteral("send-to-symbolic")},
        {QStringLiteral("music.note"), QStringLiteral("audio-x-generic-symbolic")},
        {QStringLiteral("doc.text"), QStringLiteral("text-x-generic-symbolic")},
        {QStringLiteral("doc.text.fill"), QStringLiteral("text-x-generic-symbolic")},
        {QStringLiteral("lock.fill"), QStringLiteral("changes-prevent-symbolic")},
        {QStringLiteral("lock.open"), QStringLiteral("changes-allow-symbolic")},
    };
    return map;
}

QString svgPath(const QString& name) {
    ensureResources();
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

std::shared_ptr<QSvgRenderer> rendererFor(const QString& path) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) {
        return *it;
    }
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) {
        renderer.reset();
    }
    cache.insert(path, renderer);
    return renderer;
}

void drawFallbackMark(QPainter& painter, const QRectF& r, const QColor& color) {
    // A dashed square with a question mark: clearly "icon missing", never mistaken for real art.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, qMax<qreal>(1.0, r.width() / 14));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF box = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    painter.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
    QFont font = Font::bold(box.height() * 0.6);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

} // namespace

Image::Image(QImage bitmap)
    : bitmap_(std::move(bitmap)) {}

namespace {

// An asset as the screens show it, drawn at twice its natural size (any thread); nothing when there is none.
std::optional<QImage> drawAsset(const QString& name) {
    for (const QString& ext : {QStringLiteral("png"), QStringLiteral("svg")}) {
        const QString path = QStringLiteral(":/images/%1.%2").arg(name, ext);
        if (!QFile::exists(path)) {
            continue;
        }
        QImage bitmap;
        if (ext == QLatin1String("svg")) {
            QSvgRenderer renderer(path);
            const QSize natural = renderer.defaultSize();
            bitmap = QImage(natural * 2, QImage::Format_ARGB32_Premultiplied);
            bitmap.fill(Qt::transparent);
            QPainter painter(&bitmap);
            renderer.render(&painter);
            painter.end();
            bitmap.setDevicePixelRatio(2.0);
        } else {
            bitmap.load(path);
        }
        return bitmap;
    }
    return std::nullopt;
}

// Assets being drawn on workers, by name (GUI thread).
QHash<QString, QFuture<std::optional<QImage>>>& assetsBeingDrawn() {
    static QHash<QString, QFuture<std::optional<QImage>>> drawing;
    return drawing;
}

} // namespace

void Image::prepareNamed(const QString& name) {
    ensureResources();
    if (loadedAssets().contains(name) || assetsBeingDrawn().contains(name)) {
        return;
    }
    assetsBeingDrawn().insert(name, QtConcurrent::run([name] { return drawAsset(name); }));
}

Image Image::named(const QString& name) {
    ensureResources();
    // Assets are drawn once and shared: a placeholder set on every cell fill must not re-render its vector art.
    QHash<QString, Image>& loaded = loadedAssets();
    if (const auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    std::optional<QImage> bitmap;
    if (auto drawing = assetsBeingDrawn().take(name); drawing.isValid()) {
        bitmap = drawing.result();
    } else {
        ++assetsDrawnOnFirstUse_;
        bitmap = drawAsset(name);
    }
    Image image;
    if (bitmap) {
        image = Image(*bitmap);
        image.asset_ = name;
    }
    loaded.insert(name, image);
    return image;
}

Image Image::systemNamed(const QString& name, qreal pointSize, Font::Weight weight) {
    Image image;
    image.symbol_ = name.isEmpty() ? QStringLiteral("questionmark") : name;
    const bool forward = name == QLatin1String("chevron.forward");
    if (forward || name == QLatin1String("chevron.backward")) {
        const bool pointsRight = forward == (QGuiApplication::layoutDirection() == Qt::LeftToRight);
        image.symbol_ = pointsRight ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left");
    }
    image.pointSize_ = pointSize;
    image.weight_ = weight;
    return image;
}

bool Image::hasSymbol(const QString& name) {
    if (QFile::exists(svgPath(name))) {
        return true;
    }
    const auto it = themeFallbacks().find(name);
    return it != themeFallbacks().end() && QIcon::hasThemeIcon(*it);
}

QSizeF Image::size() const {
    if (isSymbol()) {
        return {pointSize_ * 1.2, pointSize_ * 1.2};
    }
    return QSizeF(bitmap_.size()) / bitmap_.devicePixelRatio();
}

QImage Image::rendered(const QSize& pixels, const QColor& tint, qreal devicePixelRatio) const {
    if (!isSymbol()) {
        return bitmap_;
    }
    // Symbols are drawn at a handful of sizes and colours; each is rasterised once and then only blitted.
    static QCache<LayerKey, QImage> layers(16 * 1024);
    const QSize size = pixels.expandedTo(QSize(1, 1));
    // A key of plain fields: a button over a playing video looks its symbol up on every frame.
    const LayerKey key{symbol_, int(weight_), devicePixelRatio, size, tint.rgba64().toArgb32()};
    if (const QImage* hit = layers.object(key)) {
        return *hit;
    }
    ++symbolRenderCount_;
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF area(QPointF(0, 0), QSizeF(size));
        if (auto renderer = rendererFor(svgPath(symbol_))) {
            // Heavier weights are drawn as a slightly thicker outline of the same art.
            renderer->render(&p, area);
            if (weight_ == Font::Weight::bold || weight_ == Font::Weight::semibold) {
                renderer->render(&p, area.translated(0.5 * devicePixelRatio, 0));
            }
        } else if (const auto it = themeFallbacks().find(symbol_);
                   it != themeFallbacks().end() && QIcon::hasThemeIcon(*it)) {
            p.drawPixmap(area.toRect(), QIcon::fromTheme(*it).pixmap(size));
        } else {
            drawFallbackMark(p, area, Qt::black);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(area, tint);
    }
    layers.insert(key, new QImage(layer), qMax<qsizetype>(1, layer.sizeInBytes() / 1024));
    return layer;
}

void Image::draw(QPainter& painter, const QRectF& target, const QColor& tint) const {
    if (!isSymbol()) {
        painter.drawImage(target, bitmap_);
        return;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage layer = rendered((target.size() * dpr).toSize(), tint, dpr);
    layer.setDevicePixelRatio(dpr);
    painter.drawImage(target, layer);
}

int Image::symbolRenderCount() {
    return symbolRenderCount_;
}

bool Image::operator==(const Image& other) const {
    return symbol_ == other.symbol_ && asset_ == other.asset_ && pointSize_ == other.pointSize_ &&
           weight_ == other.weight_ && bitmap_.cacheKey() == other.bitmap_.cacheKey();
}

} // namespace corvale
