#include "Controllers/SubtitleStylePanelViewController.h"

#include "PanelTestSupport.h"
#include "Services/SubtitleStyleService.h"
#include "Views/TranslatableSubtitleCell.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace corvale;
using test::track;

namespace {

using Panel = SubtitleStylePanelViewController;

class SubtitleStylePanelTest : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        test::configureTranslation(false);
        window.setOrientation(PhoneWindow::Orientation::landscape);
        player = new test::StandInPlayer;
        window.setRootViewController(player);
        window.show();
    }
    void TearDown() override { Animator::setEnabled(true); }

    // Presents a side panel over the stand-in player, as the fullscreen player does.
    Panel* open(QList<QVariantMap> tracks, std::optional<qint64> videoId = 1024, std::optional<qint64> episodeId = 77,
                std::optional<QString> iso = std::nullopt, std::optional<QString> path = std::nullopt) {
        QPointer<test::StandInPlayer> host(player);
        auto* panel = new Panel(
            std::move(tracks), std::move(iso), std::move(path), videoId, episodeId,
            [host](std::optional<int> i) {
                if (host)
                    host->subtitlePanelDidSelect(i);
            },
            [host](const QVariantMap& t) {
                if (host)
                    host->subtitlePanelDidTranslate(t);
            });
        panel->setOnDismiss([host] {
            if (host)
                host->subtitlePanelDidDismiss();
        });
        player->present(panel, false);
        panel->layoutIfNeeded();
        return panel;
    }

    PhoneWindow window;
    test::StandInPlayer* player = nullptr;
};

TEST_F(SubtitleStylePanelTest, PanelWidthIsTwoThirdsOfTheScreenUpTo400) {
    EXPECT_EQ(Panel::panelWidth(852), 400);
    EXPECT_EQ(Panel::panelWidth(500), 325);
    Panel* panel = open({track("en", "/en.srt")});
    EXPECT_EQ(window.width(), 844);
    EXPECT_EQ(panel->panelView()->frame(), QRectF(844 - 400, 0, 400, window.height()));
    EXPECT_EQ(panel->backgroundView()->frame(), QRectF(0, 0, 844, window.height()));
    EXPECT_EQ(panel->subtitleSelectionCollectionView()->height(), 300);
    EXPECT_EQ(panel->heightSlider()->maximumValue(), 390) << "landscape: the screen's shorter side";
}

TEST_F(SubtitleStylePanelTest, SyncRowOnlyWithBothIds) {
    Panel* withIds = open({track("en", "/en.srt")});
    ASSERT_TRUE(withIds->syncPlusButton());
    EXPECT_EQ(withIds->syncValueLabel()->text(), QStringLiteral("0.0s"));
    withIds->dismissPanel();

    Panel* panel = open({track("en", "/en.srt")}, 1024, std::nullopt);
    EXPECT_FALSE(panel->syncPlusButton());
    const QList<Button*>& colours = panel->textColorButtons();
    ASSERT_EQ(colours.size(), 5);
    const qreal colourRowBottom = colours.first()->parentWidget()->geometry().bottom() + 1;
    EXPECT_EQ(panel->separatorView()->frame().top(), colourRowBottom + 32);
}

TEST_F(SubtitleStylePanelTest, ChoosingATrackOrOffReportsThenCloses) {
    Log::Capture log;
    Panel* panel = open({track("en", "/en.srt"), {{"file_path", "/x.srt"}}});
    panel->handleSubtitleItemSelected(0);
    EXPECT_TRUE(log.contains(QStringLiteral("🌐 选择了语言：English (en)")));
    EXPECT_EQ(player->events, (QStringList{"select:0", "dismiss", "resume"}));
    EXPECT_FALSE(player->presentedViewController());

    player->events.clear();
    panel = open({track("en", "/en.srt"), {{"file_path", "/x.srt"}}});
    panel->handleSubtitleItemSelected(1);
    EXPECT_TRUE(log.contains(QStringLiteral("🌐 选择了语言： (未知代码)")));
    player->events.clear();
    panel = open({track("en", "/en.srt")});
    panel->handleSubtitleItemSelected(1);
    EXPECT_EQ(player->events, (QStringList{"select:off", "dismiss", "resume"}));
}

TEST_F(SubtitleStylePanelTest, ChoosingATranslatableLanguageKeepsThePanelOpenAndBusy) {
    test::configureTranslation(true);
    const QString source =
        test::writeFile(test::testHome() + QStringLiteral("/en.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n");
    QPointer<Panel> panel = open({track("en", source)});
    const int japanese = 1 + 2; // en_US is not offered; zh_CN, zh_TW, then ja_JP
    ASSERT_EQ(panel->translatableLanguages().at(2).code, QStringLiteral("ja_JP"));
    panel->handleSubtitleItemSelected(japanese);
    EXPECT_TRUE(panel->isTranslating());
    EXPECT_EQ(panel->translatingLanguageCode(), QStringLiteral("ja_JP"));
    EXPECT_EQ(player->presentedViewController(), panel.data());
    panel->handleSubtitleItemSelected(japanese + 1); // another language while one runs
    EXPECT_EQ(panel->translatingLanguageCode(), QStringLiteral("ja_JP"));
    panel->subtitleSelectionCollectionView()->reloadData();
    auto* cell = qobject_cast<TranslatableSubtitleCell*>(
        panel->cellForItem(panel->subtitleSelectionCollectionView(), {0, japanese}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isBusy());
    EXPECT_TRUE(cell->activityIndicator()->isAnimating());
    // Closing ends the run with the panel: nothing reaches the host afterwards.
    panel->closeTapped();
    test::spin(400);
    EXPECT_TRUE(player->translated.isEmpty());
    EXPECT_EQ(player->events, (QStringList{"dismiss", "resume"}));
}

TEST_F(SubtitleStylePanelTest, ATranslationThatReplacesATrackReportsThatTrackNotTheLastOne) {
    Panel* panel = open({track("ja", "https://cdn/ja.srt"), track("en", "https://cdn/en.srt")});
    panel->handleTranslatedSubtitle({{"iso_639_1", "ja_JP"}, {"file_path", "/cache/1024_77_ja_JP.srt"}});
    ASSERT_TRUE(test::waitFor([&] { return player->events.contains(QStringLiteral("resume")); }));
    EXPECT_EQ(player->events, (QStringList{"translated", "select:0", "select:0", "dismiss", "resume"}));
}

TEST_F(SubtitleStylePanelTest, BackdropTapSavesTheStyleBeforeSlidingOut) {
    Panel* panel = open({track("en", "/en.srt")});
    panel->fontSizeSlider()->setValue(24);
    panel->heightSlider()->setValue(55);
    test::NotificationCounter styleChanges(QStringLiteral("SubtitleStyleDidChange"));
    int postsWhenDismissed = -1;
    panel->setOnDismiss([&] { postsWhenDismissed = styleChanges.count; });
    test::Finger finger(&window);
    finger.tap(QPointF(100, 100)); // on the backdrop, left of the panel
    EXPECT_EQ(postsWhenDismissed, 1);
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.doubleValue(QLatin1String(SubtitleStyleService::fontSizeKey)), 24.0);
    EXPECT_EQ(defaults.doubleValue(QLatin1String(SubtitleStyleService::landscapeBottomOffsetKey)), 55.0);
    EXPECT_FALSE(defaults.contains(QLatin1String(SubtitleStyleService::portraitBottomOffsetKey)));
    EXPECT_TRUE(defaults.contains(QLatin1String(SubtitleStyleService::textColorKey)));
    EXPECT_FALSE(player->presentedViewController());
}

TEST_F(SubtitleStylePanelTest, SlidesInFromTheRightEdge) {
    Animator::setEnabled(true);
    Panel* panel = open({track("en", "/en.srt")});
    EXPECT_GT(panel->panelView()->translation().x(), 0);
    ASSERT_TRUE(test::waitFor([&] { return panel->panelView()->translation() == QPointF(0, 0); }, 3000));
    EXPECT_EQ(panel->backgroundView()->alpha(), 1.0);
}

} // namespace
