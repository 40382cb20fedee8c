#include "Controllers/SubtitlePanelPresenter.h"
#include "Controllers/SubtitleStyleBaseViewController.h"

#include "PanelTestSupport.h"
#include "Views/SubtitleGridCell.h"
#include "Views/TranslatableSubtitleCell.h"
#include "platform/core/Localization.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestSupport.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSet>

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace corvale;
using test::track;

namespace {

// A frame of "video" behind the panels, so the dimmed backdrop and the preview read as they do over a player.
class VideoStandIn final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(52, 78, 120));
        sky.setColorAt(0.6, QColor(180, 120, 90));
        sky.setColorAt(1, QColor(40, 30, 36));
        painter.fillRect(rect(), sky);
        painter.setBrush(QColor(20, 18, 24));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(width() * 0.3, height() * 0.75), width() * 0.12, height() * 0.35);
    }
};

// Runs on every test run (presenting the panels is worth checking even when nobody looks at the pictures); the
// pictures are written only when CORVALE_SCREENSHOTS names a folder.
class SubtitlePanelScreenshotsTest : public testing::Test {
protected:
    void SetUp() override {
        // The tracks come from a loopback server that holds every answer until the test ends, so a translation
        // started for a screenshot shows as running (a name that needs DNS would show a lookup error instead).
        subtitles.server().Get(R"(/(\w+)\.srt)", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [this] { return done; });
            res.set_content("1\n00:00:01,000 --> 00:00:02,000\nHello\n", "text/plain");
        });
        subtitles.start();
        const auto url = [this](const char* name) { return subtitles.baseUrl() + QLatin1String(name); };
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
        test::configureTranslation(true);
        player = new test::StandInPlayer;
        player->tracks = {track("en", url("/en.srt")), track("zh_CN", url("/zh.srt")), track("es", url("/es.srt"))};
        player->currentIso = QStringLiteral("en");
        player->currentPath = url("/en.srt");
        player->cue = QStringLiteral("I waited at the station all night.");
        auto* video = new VideoStandIn(player);
        video->lower();
        window.setRootViewController(player);
        window.show();
        video->resize(window.size());
        video->show();
    }
    void TearDown() override {
        Animator::setEnabled(true);
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        released.notify_all();
    }

    test::LocalServer subtitles;
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    PhoneWindow window;
    test::StandInPlayer* player = nullptr;
};

TEST_F(SubtitlePanelScreenshotsTest, SidePanelLandscape) {
    window.setOrientation(PhoneWindow::Orientation::landscape);
    player->findChild<VideoStandIn*>()->resize(window.size());
    auto* panel = SubtitlePanelPresenter::presentForFullscreenPlayer(player, player);
    ASSERT_TRUE(panel);
    test::spin(50);
    test::saveScreenshot(&window, QStringLiteral("subtitle-side-panel-landscape"));

    // The lower half: the sync row and the language grid, with one translation running.
    auto* scroll = qobject_cast<ScrollView*>(panel->subtitleSelectionCollectionView()->parentWidget()->parentWidget());
    ASSERT_TRUE(scroll);
    scroll->setContentOffset(scroll->maximumContentOffset());
    panel->handleSubtitleItemSelected(int(panel->subtitles()->size()) + 1);
    test::spin(50);
    test::saveScreenshot(&window, QStringLiteral("subtitle-side-panel-landscape-languages"));
}

TEST_F(SubtitlePanelScreenshotsTest, StyleSheetPortrait) {
    auto* sheet = SubtitlePanelPresenter::presentForFullscreenPlayer(player, player);
    ASSERT_TRUE(sheet);
    test::spin(50);
    test::saveScreenshot(&window, QStringLiteral("subtitle-style-sheet-portrait"));
}

// Four names abreast in the sheet and in the side panel: a long one wraps and is never cut ("Português (B…",
// "Bahasa I…"), and every name of a grid is written in one size: "Bahasa Indonesia" wrapped beside neighbours
// shrunk to fit, which read as three sizes of type in one grid.
TEST_F(SubtitlePanelScreenshotsTest, EveryLanguageNameFitsItsCell) {
    player->tracks << track("pt_BR", subtitles.baseUrl() + QStringLiteral("/pt.srt"));
    for (const auto orientation : {PhoneWindow::Orientation::portrait, PhoneWindow::Orientation::landscape}) {
        window.setOrientation(orientation);
        auto* panel = SubtitlePanelPresenter::presentForFullscreenPlayer(player, player);
        ASSERT_TRUE(panel);
        test::spin(50);
        CollectionView* grid = panel->subtitleSelectionCollectionView();
        ASSERT_TRUE(test::waitFor([&] { return grid->width() > 100; }, 5000)) << "the grid is never laid out";
        QStringList seen;
        QSet<int> sizes;
        for (int i = 0; i < panel->numberOfItems(grid, 0); ++i) {
            CollectionViewCell* cell = panel->cellForItem(grid, {0, i});
            Label* name = nullptr;
            if (auto* plain = qobject_cast<SubtitleGridCell*>(cell))
                name = plain->languageLabel();
            else if (auto* translatable = qobject_cast<TranslatableSubtitleCell*>(cell))
                name = translatable->languageLabel();
            ASSERT_NE(name, nullptr);
            ASSERT_GT(name->width(), 20) << name->text().toStdString() << " is not laid out";
            seen << name->text();
            sizes << name->labelFont().pixelSize();
            EXPECT_EQ(test::brokenLines(name).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_LE(name->sizeThatFits(name->width()).height(), name->height() + 0.5)
                << name->text().toStdString() << " loses a line";
            EXPECT_LE(name->geometry().bottom(), cell->height()) << name->text().toStdString();
            if (name->numberOfLines() == 1) {
                EXPECT_LE(name->sizeThatFits(-1).width(), name->width() + 0.5)
                    << name->text().toStdString() << " is cut";
            }
        }
        EXPECT_TRUE(seen.contains(QStringLiteral("Português (Brasil)"))) << seen.join(", ").toStdString();
        EXPECT_TRUE(seen.contains(QStringLiteral("Bahasa Indonesia"))) << seen.join(", ").toStdString();
        EXPECT_EQ(sizes.size(), 1) << "names in " << sizes.size() << " sizes";
        if (orientation == PhoneWindow::Orientation::landscape) {
            if (auto* scroll = qobject_cast<ScrollView*>(grid->parentWidget()->parentWidget())) {
                scroll->setContentOffset(scroll->maximumContentOffset());
                test::spin(10);
            }
            test::saveScreenshot(&window, QStringLiteral("subtitle-side-panel-every-name"));
        }
        // The sheet comes in a navigation controller: close whatever the player presents.
        player->presentedViewController()->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
