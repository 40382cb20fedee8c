// The shell, the region notice, the show page, home, categories and Settings in languages whose texts run long
// (German), wide (Japanese) and right to left (Arabic): the texts are the language's own, nothing the app wrote is
// cut off, and Arabic mirrors.
#include "App/MainTabBarController.h"
#include "AppTestSupport.h"
#include "Controllers/CategoryViewController.h"
#include "Controllers/FeaturedViewController.h"
#include "Controllers/RegionBlockViewController.h"
#include "Controllers/SettingsViewController.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/ConfigService.h"
#include "Services/LanguageService.h"
#include "Views/Base/ViewGradientLayer.h"
#include "platform/core/Localization.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"

#include <QFontMetrics>
#include <QGuiApplication>

using namespace corvale;

namespace {

struct ScreenLanguage {
    const char* code;
    const char* name; // of the screenshots
    Qt::LayoutDirection direction;
};

const std::vector<ScreenLanguage> kScreenLanguages{
    {"de-DE", "de", Qt::LeftToRight},
    {"ja-JP", "ja", Qt::LeftToRight},
    {"ar-AR", "ar", Qt::RightToLeft},
};

// What a viewer would see cut short: a label of the app's own whose last line ends in "…" (or that shows fewer
// lines than its text needs), or a button whose title is wider than the button.
QStringList clippedTexts(QWidget* root) {
    QStringList clipped;
    for (auto* label : root->findChildren<Label*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->width() <= 0)
            continue;
        const auto lines = label->displayedLines();
        if (!lines.isEmpty() && lines.last().endsWith(QChar(0x2026)) && !label->text().endsWith(QChar(0x2026)))
            clipped << QStringLiteral("label \"%1\" reads \"%2\"").arg(label->text(), lines.join(QLatin1Char('/')));
    }
    for (auto* button : root->findChildren<Button*>()) {
        if (!button->isVisibleTo(root) || button->title().isEmpty())
            continue;
        const int needed = QFontMetrics(button->titleFont()).horizontalAdvance(button->title());
        if (needed > button->width())
            clipped << QStringLiteral("button \"%1\" needs %2 px, has %3")
                           .arg(button->title())
                           .arg(needed)
                           .arg(button->width());
    }
    return clipped;
}

class LanguageScreenshotsTest : public testing::TestWithParam<ScreenLanguage> {
protected:
    void SetUp() override { Localization::apply(QString::fromUtf8(GetParam().code)); }
    void TearDown() override {
        window.reset();
        network.reset();
        test::spin(20);
        Localization::apply(QStringLiteral("en"));
    }
    QString shotName(const char* screen) const {
        return QStringLiteral("lang-%1-%2").arg(QString::fromUtf8(GetParam().name), QString::fromUtf8(screen));
    }

    test::NoAnimations noAnimations;
    std::shared_ptr<FakeNetworkPathSource> path = std::make_shared<FakeNetworkPathSource>();
    test::GeoIPServer geo;
    std::unique_ptr<NetworkInfoService> network = test::makeNetwork(path, geo.url());
    std::unique_ptr<PhoneWindow> window;
};

} // namespace

TEST_P(LanguageScreenshotsTest, TheShellSpeaksTheLanguageAndMirrorsForRightToLeft) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), GetParam().direction);
    window = std::make_unique<PhoneWindow>();
    auto* tabs = new MainTabBarController(network.get());
    window->setRootViewController(tabs);
    window->show();
    ASSERT_TRUE(test::waitFor([&] { return tabs->isVisibleOnScreen(); }));
    test::spin(50);

    const int count = int(tabs->viewControllers().size());
    ASSERT_GE(count, 3);
    for (int i = 0; i < count; ++i) {
        const auto title = tabs->tabButton(i)->title();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(title.startsWith(QStringLiteral("tab"))) << title.toStdString(); // never a raw id
    }
    EXPECT_EQ(tabs->tabButton(0)->title(), Localization::text("tabFeatured"));
    EXPECT_NE(Localization::text("tabFeatured"), QStringLiteral("Home"));
    // The first tab sits at the reading start: the left, or the right in a right-to-left language.
    const auto first = tabs->tabButton(0)->mapTo(window.get(), QPoint(0, 0)).x();
    const auto last = tabs->tabButton(count - 1)->mapTo(window.get(), QPoint(0, 0)).x();
    if (GetParam().direction == Qt::RightToLeft)
        EXPECT_GT(first, last);
    else
        EXPECT_LT(first, last);
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("shell"));

    for (int i = 1; i < count; ++i) {
        emit tabs->tabButton(i)->clicked();
        ASSERT_TRUE(test::waitFor([&] { return tabs->selectedViewController()->isVisible(); }));
        test::spin(20);
        EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "") << "tab " << i;
        test::saveScreenshot(window.get(), shotName("tab") + QString::number(i));
    }
}

TEST_P(LanguageScreenshotsTest, TheRegionNoticeFitsItsTexts) {
    window = std::make_unique<PhoneWindow>();
    auto* block = new RegionBlockViewController;
    window->setRootViewController(block);
    window->show();
    ASSERT_TRUE(test::waitFor([&] { return block->isVisibleOnScreen(); }));
    test::spin(20);
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("region-block"));
}

TEST_P(LanguageScreenshotsTest, TheShowPageSpeaksTheLanguage) {
    VideoDetailViewController::Dependencies deps;
    QVariantList episodes;
    for (int i = 1; i <= 12; ++i)
        episodes.append(QVariantMap{{QStringLiteral("id"), 4200 + i}});
    const QVariantMap detail{{QStringLiteral("id"), qint64(42)},
                             {QStringLiteral("name"), QStringLiteral("Moonlit Vows")},
                             {QStringLiteral("number_of_episodes"), qint64(12)},
                             {QStringLiteral("overview"), QStringLiteral("A short story.")},
                             {QStringLiteral("episodes"), episodes}};
    deps.detail.fetchShowDetail = [detail](qint64, std::optional<int>) {
        return Publisher<QVariantMap>::just(
            {{QStringLiteral("code"), QStringLiteral("100000")}, {QStringLiteral("data"), detail}});
    };
    deps.detail.isConnected = [] { return true; };
    // Episodes are never answered: the page stays on its first episode without playing.
    deps.playback.fetchEpisodeDetail = [](qint64, std::optional<qint64>, std::optional<int>) {
        return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
    };
    deps.playback.isConnected = [] { return true; };

    window = std::make_unique<PhoneWindow>();
    auto* nav = new NavigationController(new ViewController);
    window->setRootViewController(nav);
    window->show();
    auto* page = new VideoDetailViewController(deps);
    page->videoData = {{QStringLiteral("id"), qint64(42)}, {QStringLiteral("name"), QStringLiteral("Moonlit Vows")}};
    nav->pushViewController(page, false);
    ASSERT_TRUE(test::waitFor([&] { return page->isVisible() && !page->episodeCountLabel()->text().isEmpty(); }))
        << "visible " << page->isVisible() << ", count \"" << page->episodeCountLabel()->text().toStdString() << "\"";
    test::spin(50);

    EXPECT_EQ(page->episodeCountLabel()->text(), Localization::text("videoDetailTotalEpisodes").arg(12));
    EXPECT_EQ(page->episodesTitleLabel()->text(), Localization::text("videoDetailEpisodes"));
    EXPECT_NE(page->episodesTitleLabel()->text(), QStringLiteral("Episodes"));
    EXPECT_EQ(page->customNavTitleLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(1));
    // The Download button is drawn by a gradient under it, which must follow it into the mirrored place.
    const auto* gradient = gradientLayer(page->downloadButton());
    ASSERT_TRUE(gradient);
    EXPECT_TRUE(gradient->isVisible());
    EXPECT_EQ(gradient->geometry(), page->downloadButton()->geometry());
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("show-page"));
}

// The home tab, the category tab (both filled by the devserver) and Settings: the app's texts fit in every one.
TEST_P(LanguageScreenshotsTest, TheHomeCategoryAndSettingsScreensFitTheirTexts) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    const auto host = [this](ViewController* screen) {
        window = std::make_unique<PhoneWindow>();
        window->setRootViewController(new NavigationController(screen));
        window->show();
    };

    auto* home = new FeaturedViewController;
    host(home);
    ConfigService::shared().fetchConfig();
    ASSERT_TRUE(test::waitFor(
        [&] {
            return !home->categoryVideos().isEmpty() && !home->isRefreshingFromAPI() &&
                   !home->loadingIndicator()->isAnimating();
        },
        30000));
    test::spin(300); // pictures
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("home"));

    CategoryViewController::Dependencies deps{};
    deps.hasFetchedConfig = [] { return true; };
    auto* categories = new CategoryViewController(deps);
    host(categories);
    ASSERT_TRUE(test::waitFor([&] { return !categories->videos().isEmpty() && !categories->isLoading(); }, 30000));
    test::spin(300);
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("category"));

    auto* settings = new SettingsViewController;
    host(settings);
    ASSERT_TRUE(test::waitFor([&] { return settings->isVisible(); }));
    test::spin(50);
    EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
    test::saveScreenshot(window.get(), shotName("settings"));
}

// Every language, not only the three above: each tab of the shell shows the app's texts uncut.
TEST(LanguageClippingTest, NoAppLanguageCutsTheTabsShort) {
    test::NoAnimations noAnimations;
    auto path = std::make_shared<FakeNetworkPathSource>();
    test::GeoIPServer geo;
    auto network = test::makeNetwork(path, geo.url());
    for (const auto& option : LanguageService::supportedLanguages()) {
        SCOPED_TRACE(option.code.toStdString());
        Localization::apply(option.code);
        PhoneWindow window;
        auto* tabs = new MainTabBarController(network.get());
        window.setRootViewController(tabs);
        window.show();
        ASSERT_TRUE(test::waitFor([&] { return tabs->isVisibleOnScreen(); }));
        for (int i = 0; i < int(tabs->viewControllers().size()); ++i) {
            emit tabs->tabButton(i)->clicked();
            ASSERT_TRUE(test::waitFor([&] { return tabs->selectedViewController()->isVisible(); }));
            test::spin(10);
            EXPECT_EQ(clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), "") << "tab " << i;
        }
    }
    Localization::apply(QStringLiteral("en"));
}

// Settings holds the app's longest titles beside a switch or a value: in every language they fit.
TEST(LanguageClippingTest, NoAppLanguageCutsSettingsShort) {
    test::NoAnimations noAnimations;
    for (const auto& option : LanguageService::supportedLanguages()) {
        SCOPED_TRACE(option.code.toStdString());
        Localization::apply(option.code);
        PhoneWindow window;
        auto* settings = new SettingsViewController;
        window.setRootViewController(new NavigationController(settings));
        window.show();
        ASSERT_TRUE(test::waitFor([&] { return settings->isVisible(); }));
        test::spin(10);
        EXPECT_EQ(clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), "");
    }
    Localization::apply(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshotsTest, testing::ValuesIn(kScreenLanguages),
                         [](const testing::TestParamInfo<ScreenLanguage>& info) {
                             return std::string(info.param.name);
                         });
