#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/View.h"

#include <QImage>
#include <QUrl>

#include <memory>
#include <optional>

namespace corvale {

// Shows an Image with a content mode, tinting symbols, clipped to its rounded shape. It can load a remote picture
// through ImageLoader: a new load, a new image or cancelImageLoad() cancels the pending one, so a reused cell never
// receives a late picture. GUI thread only.
class ImageView : public View {
    Q_OBJECT
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)
public:
    enum class ContentMode { scaleToFill, aspectFit, aspectFill, center };
    using LoadCompletion = std::function<void(const QImage& image, const Error& error)>;

    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    void setImage(const Image& image);
    [[nodiscard]] const Image& image() const { return image_; }
    void setContentMode(ContentMode mode);
    [[nodiscard]] ContentMode contentMode() const { return mode_; }
    void setTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& tintColor() const { return tint_; }
    // The picture turned about its centre, in radians (positive turns clockwise on screen).
    [[nodiscard]] qreal rotation() const { return rotation_; }
    void setRotation(qreal radians);

    // Shows `placeholder`, then the picture at `url` when it arrives. The completion runs on the GUI thread while
    // this view lives and the load was not cancelled.
    void setImageURL(const QUrl& url, const Image& placeholder, ImageLoader::Options options = {},
                     LoadCompletion completion = {});
    void cancelImageLoad();
    [[nodiscard]] bool isLoading() const { return token_ != 0; }
    [[nodiscard]] QUrl imageURL() const { return url_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintSelf(QPainter& painter) override;
    [[nodiscard]] bool clipsItselfToAncestors() const override;

private:
    void paintUnclipped(QPainter& painter);
    void paintImage(QPainter& painter) const;
    // A rounded or clipped view's last painting, with what it was painted from.
    struct Rendering {
        struct ChildShadow {
            QRect geometry;
            QPointF offset;
            QRgb color = 0;
            qreal opacity = 0;
            qreal radius = 0;
            qreal alpha = 0;
            bool operator==(const ChildShadow&) const = default;
        };
        QSize size;
        qreal dpr = 0;
        Image image;
        ContentMode mode = ContentMode::scaleToFill;
        QRgb tint = 0;
        qreal rotation = 0;
        QRgb background = 0;
        QRgb border = 0;
        qreal borderWidth = 0;
        qreal cornerRadius = 0;
        int corners = 0;
        std::optional<QPainterPath> clip;
        QList<ChildShadow> shadows;
        QImage picture;
        [[nodiscard]] bool sameAs(const Rendering& other) const;
    };
    std::unique_ptr<Rendering> rendered_;
    Image image_;
    ContentMode mode_ = ContentMode::scaleToFill;
    DynamicColor tint_;
    qreal rotation_ = 0;
    ImageLoader::Token token_ = 0;
    QUrl url_;
};

} // namespace corvale
