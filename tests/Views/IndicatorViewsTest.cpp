#include "Views/BrightnessIndicatorView.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/FastForwardIndicatorView.h"
#include "Views/ProgressIndicatorView.h"
#include "Views/VideoGravityMode.h"
#include "Views/VolumeIndicatorView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <limits>

namespace corvale {
namespace {

TEST(IndicatorViewsTest, LevelsLightTheBarsRoundedUp) {
    BrightnessIndicatorView view;
    const std::pair<float, int> cases[] = {{0.0F, 0},  {0.0625F, 1}, {0.07F, 2},
                                           {1.0F, 16}, {1.5F, 16},   {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [level, lit] : cases) {
        view.setProgress(level);
        EXPECT_EQ(view.litBarCount(), lit) << level;
    }
}

TEST(IndicatorViewsTest, TheVolumeIconFollowsTheLevel) {
    VolumeIndicatorView view;
    EXPECT_EQ(view.iconName(), QStringLiteral("speaker.wave.3.fill")) << "a new view shows full volume";
    const std::pair<float, const char*> cases[] = {{0.0F, "speaker.slash.fill"},
                                                   {0.001F, "speaker.wave.1.fill"},
                                                   {0.33F, "speaker.wave.2.fill"},
                                                   {0.66F, "speaker.wave.3.fill"}};
    for (const auto& [level, icon] : cases) {
        view.setProgress(level);
        EXPECT_EQ(view.iconName(), QLatin1String(icon)) << level;
    }
}

TEST(IndicatorViewsTest, SpeedsShowInKilobytesOrMegabytes) {
    const std::pair<double, const char*> cases[] = {{8, "1.0 MB/s"},
                                                    {7.99, "999 KB/s"},
                                                    {0, "-- KB/s"},
                                                    {-1, "-- KB/s"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "-- KB/s"},
                                                    {std::numeric_limits<double>::infinity(), "-- KB/s"}};
    for (const auto& [speed, text] : cases) {
        EXPECT_EQ(DownloadSpeedIndicatorView::speedText(speed), QLatin1String(text)) << speed;
    }
}

TEST(IndicatorViewsTest, AnimationsStartOnceAndStopRestoresTheArrows) {
    FastForwardIndicatorView fast;
    fast.stopAnimating();
    EXPECT_DOUBLE_EQ(fast.firstArrow()->alpha(), 0.3) << "stopping an idle view changes nothing";
    fast.startAnimating();
    fast.startAnimating();
    EXPECT_EQ(fast.findChildren<QVariantAnimation*>().size(), 2);
    fast.stopAnimating();
    EXPECT_FALSE(fast.isAnimating());
    EXPECT_DOUBLE_EQ(fast.secondArrow()->alpha(), 0.3);

    DownloadSpeedIndicatorView speed;
    speed.startAnimating();
    speed.startAnimating();
    EXPECT_TRUE(speed.loadingIndicator()->isAnimating());
    // The speed breathes between 0.6 and full, a second each way.
    const auto pulses = speed.findChildren<QVariantAnimation*>();
    ASSERT_EQ(pulses.size(), 1);
    EXPECT_EQ(pulses.first()->duration(), 2000);
    EXPECT_EQ(pulses.first()->startValue(), QVariant(0.6));
    EXPECT_EQ(pulses.first()->keyValueAt(0.5), QVariant(1.0));
    EXPECT_EQ(pulses.first()->loopCount(), -1);
    speed.stopAnimating();
    EXPECT_FALSE(speed.loadingIndicator()->isAnimating());
    EXPECT_DOUBLE_EQ(speed.speedLabel()->alpha(), 1.0);
}

// A speed wider than the badge shrinks to fit, never below 0.8 of its 12 points; one that fits keeps them.
TEST(IndicatorViewsTest, TheSpeedShrinksToFitDownToFourFifths) {
    const QString text = DownloadSpeedIndicatorView::speedText(8);
    const qreal natural = QFontMetricsF(Font::system(12, Font::Weight::semibold)).horizontalAdvance(text);
    const struct {
        qreal widthOfText; // the badge's width, in widths of the text at full size
        int pixels;
    } cases[] = {{2.0, 12}, {0.9, 11}, {0.5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widthOfText);
        DownloadSpeedIndicatorView speed;
        speed.setFrame(QRectF(0, 0, natural * c.widthOfText, 40));
        speed.updateSpeed(8);
        EXPECT_EQ(speed.speedLabel()->text(), text);
        EXPECT_EQ(speed.speedLabel()->font().pixelSize(), c.pixels);
    }
}

TEST(IndicatorViewsTest, TheSeekBadgeShowsBothTimesAndTheDirection) {
    ProgressIndicatorView view;
    view.update(QStringLiteral("00:40"), QStringLiteral("01:00"), false);
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("00:40 / 01:00"));
    EXPECT_FALSE(view.isForward());
}

// The indicators together on the player's dark background: every text they show is a real one, not a raw key, and
// the picture is written when a screenshots folder is set.
TEST(IndicatorViewsTest, IndicatorScreenshots) {
    QWidget canvas;
    canvas.resize(720, 200);
    canvas.setStyleSheet(QStringLiteral("background: #336"));
    auto* brightness = new BrightnessIndicatorView(&canvas);
    brightness->setFrame(QRectF(10, 20, 155, 155));
    brightness->setProgress(0.6F);
    auto* volume = new VolumeIndicatorView(&canvas);
    volume->setFrame(QRectF(175, 20, 155, 155));
    volume->setProgress(0.3F);
    auto* seek = new ProgressIndicatorView(&canvas);
    seek->setFrame(QRectF(340, 20, 200, 80));
    seek->update(QStringLiteral("00:40"), QStringLiteral("01:00"), true);
    auto* fast = new FastForwardIndicatorView(&canvas);
    fast->setFrame(QRectF(QPointF(340, 120), QSizeF(fast->sizeHint())));
    auto* speed = new DownloadSpeedIndicatorView(&canvas);
    speed->setFrame(QRectF(560, 40, 100, 35));
    speed->updateSpeed(2.4);
    canvas.show();
    test::saveScreenshot(&canvas, QStringLiteral("player-indicators"));
}

TEST(VideoGravityModeTest, RawValuesTitlesAndGravities) {
    EXPECT_EQ(
        VideoGravityMode::allCases(),
        (QList<VideoGravityMode>{VideoGravityMode::aspectFit, VideoGravityMode::aspectFill, VideoGravityMode::resize}));
    for (const auto mode : VideoGravityMode::allCases()) {
        EXPECT_EQ(VideoGravityMode::fromRawValue(mode.rawValue()), mode);
    }
    EXPECT_EQ(VideoGravityMode::fromRawValue(QStringLiteral("aspectfill")), std::nullopt);
    EXPECT_EQ(VideoGravityMode::fromRawValue(QString()), std::nullopt);
    EXPECT_STREQ(VideoGravityMode(VideoGravityMode::aspectFill).titleKey(), "videoGravityAspectFill");
    EXPECT_EQ(VideoGravityMode(VideoGravityMode::resize).layerGravity(), VideoGravity::resize);
    EXPECT_EQ(qHash(VideoGravityMode(VideoGravityMode::aspectFit)), qHash(QStringLiteral("aspect")));
}

} // namespace
} // namespace corvale
