// The show page's card under texts and pictures that strain it, and the turning of the device with two show pages
// in one stack.
#include "Controllers/FullscreenPlayerViewController.h"
#include "Controllers/VideoDetailPageFixture.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/media/AudioSession.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientationService.h"
#include "platform/ui/ScreenBrightness.h"
#include "platform/ui/ScrollView.h"
#include "support/FakeMediaPlayer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>

using namespace corvale;
using namespace corvale::pagetest;

namespace {

class VideoDetailLayoutTest : public VideoDetailPageFixture {
protected:
    void SetUp() override {
        VideoDetailPageFixture::SetUp();
        test::FakeMediaPlayer::install();
    }
    void TearDown() override {
        VideoDetailPageFixture::TearDown();
        OrientationService::shared().setOrientation(OrientationService::DeviceOrientation::portrait);
        test::FakeMediaPlayer::uninstall();
    }
    static void startPlaying(VideoDetailViewController* page) {
        ASSERT_TRUE(page->playerView()->playVideo(QStringLiteral("https://cdn.example.com/a.m3u8"), false, 0));
        page->playerView()->play();
    }
    static QRect frameInWindow(const QWidget* view) {
        return QRect(view->mapTo(view->window(), QPoint(0, 0)), view->size());
    }
};

QByteArray posterPng() {
    QImage image(300, 420, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x7a, 0x2e, 0x4f));
    painter.fillRect(QRect(0, 300, 300, 120), QColor(0x2b, 0x1a, 0x3c));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Whether `prefix` starts `whole` and ends where a user-perceived character ends.
bool isGraphemePrefix(const QString& whole, const QString& prefix) {
    if (!whole.startsWith(prefix))
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    finder.setPosition(prefix.size());
    return finder.isAtBoundary();
}

TEST_F(VideoDetailLayoutTest, TitlesDescriptionsAndPostersThatStrainTheCard) {
    test::LocalServer pictures;
    const QByteArray png = posterPng();
    pictures.server().Get("/poster.png", [&png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png.constData(), size_t(png.size()), "image/png");
    });
    pictures.start();
    const QString posterUrl = pictures.baseUrl() + QStringLiteral("/poster.png");

    // Family, flag, skin-tone and keycap sequences, each several code units long, so a cut by code units would
    // split one of them wherever it falls.
    const QString sequences = QStringLiteral("👩‍👩‍👧‍👦🇯🇵👍🏽1️⃣");
    const QString emoji = (sequences + QStringLiteral(" Her twins came home 🎉😂 and the city shook ")).repeated(6);
    struct Case {
        const char* name;
        QString title;
        QString description;
        bool poster;
        bool cut;
    };
    const std::vector<Case> cases = {
        {"show-page-long-cjk-title", QStringLiteral("替嫁新娘：三年之约到期后她带着双胞胎回来了，整座城市都为之震动"),
         QStringLiteral("一场阴差阳错的婚约，让她成了豪门的替身新娘。三年后，她带着一对双胞胎归来，"
                        "昔日冷漠的总裁终于发现，当年的真相远比他想象的更加残酷。")
             .repeated(2),
         true, true},
        {"show-page-emoji-description", QStringLiteral("Moonlit Vows 🌙💍"), emoji, true, true},
        {"show-page-no-poster", QStringLiteral("Moonlit Vows"), QStringLiteral("Two strangers, one lost suitcase."),
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto show = makeDetail(101, makeEpisodes(101, 24), c.title);
        show.insert(QStringLiteral("overview"), c.description);
        show.insert(QStringLiteral("score"), qint64(86));
        show.insert(QStringLiteral("genres"),
                    QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Romance")}},
                                 QVariantMap{{QStringLiteral("name"), QStringLiteral("Revenge")}},
                                 QVariantMap{{QStringLiteral("name"), QStringLiteral("CEO")}}});
        if (c.poster)
            show.insert(QStringLiteral("posters"), QVariantList{poster(1, posterUrl)});
        detail = show;
        auto* page = open({{QStringLiteral("id"), qint64(101)}});
        const QString more = QStringLiteral(" ") + Localization::text("videoDetailMore");
        Label* description = page->descriptionLabel();
        ASSERT_TRUE(test::waitFor([&] {
            return page->titleLabel()->text() == c.title && !description->text().isEmpty() &&
                   description->text().endsWith(more) == c.cut;
        })) << description->text().toStdString();
        if (c.poster) {
            ASSERT_TRUE(test::waitFor([&] { return !page->posterImageView()->image().bitmap().isNull(); }));
        }
        test::spin(20);

        // The cut ends on a whole character: what is shown before the suffix starts the text.
        const QString shown = description->text();
        if (c.cut) {
            EXPECT_TRUE(isGraphemePrefix(c.description, shown.chopped(more.size()))) << shown.toStdString();
            // And the suffix is on screen: the card leaves the cut text its three lines, so none is elided away.
            const QStringList lines = description->displayedLines();
            EXPECT_LE(lines.size(), 3);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.last().endsWith(more)) << lines.join(u'|').toStdString();
        } else {
            EXPECT_EQ(shown, c.description);
        }

        // Nothing of the card's texts runs out of the card or under the poster.
        const QRect card = frameInWindow(page->infoCardView());
        const QRect posterFrame = frameInWindow(page->posterImageView());
        for (const QWidget* text : {static_cast<QWidget*>(page->titleLabel()), static_cast<QWidget*>(description),
                                    static_cast<QWidget*>(page->episodeCountLabel())}) {
            const QRect frame = frameInWindow(text);
            EXPECT_TRUE(card.contains(frame)) << text->objectName().toStdString();
            EXPECT_FALSE(frame.intersects(posterFrame)) << text->objectName().toStdString();
        }
        EXPECT_LE(page->titleLabel()->displayedLines().size(), 2);
        test::saveScreenshot(window.get(), QString::fromLatin1(c.name));
        window.reset();
    }
}

TEST_F(VideoDetailLayoutTest, OnlyTheTopPageTurnsToFullscreen) {
    detail = makeDetail(6, makeEpisodes(6, 6), QStringLiteral("Lower"));
    auto* lower = open({{QStringLiteral("id"), qint64(6)}});
    startPlaying(lower);
    detail = makeDetail(8, makeEpisodes(8, 6), QStringLiteral("Upper"));
    auto* upper = new VideoDetailViewController(dependencies());
    upper->videoData = {{QStringLiteral("id"), qint64(8)}};
    nav->pushViewController(upper, false);
    ASSERT_TRUE(test::waitFor([&] { return upper->isVisibleOnScreen(); }));
    startPlaying(upper);

    OrientationService::shared().setOrientation(OrientationService::DeviceOrientation::landscapeLeft);
    ASSERT_TRUE(test::waitFor([&] { return upper->playerView()->isFullscreen(); }));
    EXPECT_TRUE(qobject_cast<FullscreenPlayerViewController*>(upper->presentedViewController()));
    EXPECT_FALSE(lower->playerView()->isFullscreen());
    EXPECT_FALSE(lower->presentedViewController());

    // Back on the lower page, it is the top one and turns in its turn.
    OrientationService::shared().setOrientation(OrientationService::DeviceOrientation::portrait);
    qobject_cast<FullscreenPlayerViewController*>(upper->presentedViewController())->dismissFullscreen();
    ASSERT_TRUE(
        test::waitFor([&] { return !upper->presentedViewController() && !upper->playerView()->isFullscreen(); }));
    nav->popViewController(false);
    ASSERT_TRUE(test::waitFor([&] { return lower->isVisibleOnScreen(); }));
    OrientationService::shared().setOrientation(OrientationService::DeviceOrientation::landscapeRight);
    ASSERT_TRUE(test::waitFor([&] { return lower->playerView()->isFullscreen(); }));
}

} // namespace

// A drag up and down on the player reads as brightness (left half) or volume (right half), never as a scroll of
// the page it lies in; the page still scrolls from anywhere else.
TEST_F(VideoDetailLayoutTest, AVerticalDragOnThePlayerAdjustsBrightnessOrVolumeNotThePage) {
    QVariantMap show = makeDetail(7, makeEpisodes(7, 60));
    QVariantList related;
    for (int i = 0; i < 12; ++i) {
        related << QVariantMap{{QStringLiteral("id"), 200 + i}, {QStringLiteral("name"), QStringLiteral("Other")}};
    }
    show.insert(QStringLiteral("relations"), QVariantMap{{QStringLiteral("recommend"), related}});
    detail = show;
    auto* page = open({{QStringLiteral("id"), 7}});
    startPlaying(page);
    test::spin(20);
    ScrollView* scroll = page->scrollView();
    ASSERT_TRUE(scroll->canScrollVertically()) << "the page must be long enough to scroll";
    VideoPlayerView* player = page->playerView();
    const QRect onWindow = frameInWindow(player);
    const qreal travel = player->height() / 4.0;
    const struct {
        const char* name;
        qreal x;
        std::function<double()> level;
    } halves[] = {
        {"left half: brightness", onWindow.left() + onWindow.width() * 0.25,
         [] { return ScreenBrightness::shared().brightness(); }},
        {"right half: volume", onWindow.left() + onWindow.width() * 0.75,
         [] { return double(AudioSession::shared().outputVolume()); }},
    };
    test::Finger finger(window.get());
    for (const auto& half : halves) {
        SCOPED_TRACE(half.name);
        ScreenBrightness::shared().setBrightness(0.5);
        AudioSession::shared().setOutputVolume(0.5F);
        const QPointF offsetBefore = scroll->contentOffset();
        const QPointF from(half.x, onWindow.center().y() + travel / 2);
        finger.drag(from, from - QPointF(0, travel), 10);
        // The volume follows each step of the drag a moment later, one step after another: wait for the last.
        test::waitFor([&] { return std::abs(half.level() - 0.75) < 0.005; }, 2000);
        EXPECT_NEAR(half.level(), 0.75, 0.02);
        EXPECT_EQ(scroll->contentOffset(), offsetBefore) << "the page scrolled under the player's drag";
    }

    // Below the player the same drag scrolls the page.
    const QPointF below(onWindow.center().x(), onWindow.bottom() + 200);
    finger.drag(below, below - QPointF(0, 100), 10);
    EXPECT_GT(scroll->contentOffset().y(), 0);
}
