#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/View.h"

#include <QUrl>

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
    void paintEvent(QPaintEvent* event) override;

private:
    Image image_;
    ContentMode mode_ = ContentMode::scaleToFill;
    DynamicColor tint_;
    qreal rotation_ = 0;
    ImageLoader::Token token_ = 0;
    QUrl url_;
};

} // namespace corvale
