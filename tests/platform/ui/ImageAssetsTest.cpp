#include "platform/ui/Image.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace corvale;

// The cover placeholder is drawn on a worker while the window is built; the first cells to show it find it drawn,
// the same picture the GUI thread would have drawn. (Passes without showing anything when an earlier case of this
// process has drawn it already.)
TEST(ImageAssetsTest, AnAssetPreparedOnAWorkerIsTheOneShownAtItsFirstUse) {
    const QString name = QStringLiteral("default_cover");
    const int drawnBefore = Image::assetsDrawnOnFirstUse();
    Image::prepareNamed(name);
    Image::prepareNamed(name);
    const Image image = Image::named(name);
    EXPECT_EQ(Image::assetsDrawnOnFirstUse(), drawnBefore) << "the GUI thread drew the asset at its first use";
    EXPECT_EQ(image.assetName(), name);

    QSvgRenderer renderer(QStringLiteral(":/images/default_cover.svg"));
    QImage expected(renderer.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    renderer.render(&painter);
    painter.end();
    expected.setDevicePixelRatio(2.0);
    EXPECT_EQ(image.bitmap(), expected);
    EXPECT_EQ(image.bitmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), QSizeF(300, 420));

    Image::prepareNamed(name);
    EXPECT_EQ(Image::named(name), image);
    EXPECT_TRUE(Image::named(QStringLiteral("no_such_asset")).isNull());
}
