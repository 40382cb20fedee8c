#include "Controllers/SubtitleStyleBaseViewController.h"

#include "PanelTestSupport.h"
#include "Services/AzureTranslatorError.h"
#include "Services/SubtitleStyleService.h"
#include "Views/SubtitleGridCell.h"
#include "Views/TranslatableSubtitleCell.h"
#include "platform/core/Localization.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SystemColor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::track;

namespace {

using Base = SubtitleStyleBaseViewController;

struct Reports {
    std::vector<std::optional<int>> selections;
    QList<QVariantMap> translations;
};

std::unique_ptr<Base> makePanel(std::optional<Base::TrackList> tracks, Reports* reports = nullptr,
                                std::optional<QString> iso = std::nullopt, std::optional<QString> path = std::nullopt,
                                std::optional<qint64> videoId = 1024, std::optional<qint64> episodeId = 77,
                                bool heightRow = true, bool landscape = false) {
    return std::make_unique<Base>(
        std::move(tracks), std::move(iso), std::move(path), std::nullopt, videoId, episodeId, heightRow, landscape,
        [reports](std::optional<int> index) {
            if (reports)
                reports->selections.push_back(index);
        },
        [reports](const QVariantMap& t) {
            if (reports)
                reports->translations << t;
        });
}

// What the grid shows: one entry per item, its title and whether it is marked (or busy, for translation cells).
QStringList gridItems(Base& panel) {
    QStringList items;
    CollectionView* grid = panel.subtitleSelectionCollectionView();
    for (int i = 0; i < panel.numberOfItems(grid, 0); ++i) {
        CollectionViewCell* cell = panel.cellForItem(grid, {0, i});
        if (auto* plain = qobject_cast<SubtitleGridCell*>(cell)) {
            const QString title = plain->languageLabel()->text();
            items << (title == qtTrId("subtitleDisable") ? QStringLiteral("Off") : title) +
                         (plain->isMarked() ? QStringLiteral(" ✓") : QString());
        } else if (auto* translatable = qobject_cast<TranslatableSubtitleCell*>(cell))
            items << QStringLiteral("+") + translatable->languageLabel()->text() +
                         (translatable->isBusy() ? QStringLiteral(" …") : QString());
    }
    return items;
}

class SubtitleStyleBaseTest : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        test::configureTranslation(false);
    }
    void TearDown() override { Animator::setEnabled(true); }
};

TEST_F(SubtitleStyleBaseTest, GridHoldsTracksTranslatableLanguagesAndTheOffItem) {
    EXPECT_EQ(makePanel(std::nullopt)->gridItemCount(), 0);

    auto plain = makePanel(Base::TrackList{track("en", "/a.srt"), track("fr", "/b.srt")});
    EXPECT_TRUE(plain->translatableLanguages().isEmpty()) << "the remote switch is off";
    EXPECT_EQ(plain->gridItemCount(), 3);

    test::configureTranslation(true);
    EXPECT_TRUE(makePanel(std::nullopt)->translatableLanguages().isEmpty());
    auto offered = makePanel(Base::TrackList{track("en", "/a.srt"), track("zh_TW", "/b.srt"), {{"file_path", "/c"}}});
    const auto& languages = offered->translatableLanguages();
    ASSERT_EQ(languages.size(), 16) << "English and Traditional Chinese are already there";
    EXPECT_EQ(languages.first().code, QStringLiteral("zh_CN"));
    EXPECT_EQ(languages.first().name, QStringLiteral("简体中文"));
    EXPECT_EQ(offered->gridItemCount(), 3 + 16 + 1);

    const struct {
        int items;
        qreal height;
    } heights[] = {{1, 48}, {2, 48}, {4, 48}, {5, 104}, {6, 104}, {9, 160}};
    for (const auto& h : heights)
        EXPECT_EQ(Base::gridHeight(h.items), h.height) << h.items;
}

TEST_F(SubtitleStyleBaseTest, CellsMarkTheTrackOnScreen) {
    const Base::TrackList tracks = {
        track("zh-Hans", "file:///subs/zh.srt"), track("en", "https://cdn/en.srt"), {{"file_path", "/x.srt"}}};
    const struct {
        const char* name;
        std::optional<QString> iso;
        std::optional<QString> path;
        QStringList expected;
    } cases[] = {
        {"subtitles off", std::nullopt, std::nullopt, {"简体中文", "English", "Unknown", "Off ✓"}},
        {"file URL against a plain path, same language in another form",
         QStringLiteral("zh_CN"),
         QStringLiteral("/subs/zh.srt"),
         {"简体中文 ✓", "English", "Unknown", "Off"}},
        {"same language, other file", QStringLiteral("en"), QStringLiteral("https://cdn/other.srt"),
         QStringList{"简体中文", "English", "Unknown", "Off"}},
        {"language without a path marks nothing", QStringLiteral("en"), std::nullopt,
         QStringList{"简体中文", "English", "Unknown", "Off"}},
    };
    for (const auto& c : cases) {
        auto panel = makePanel(tracks, nullptr, c.iso, c.path);
        EXPECT_EQ(gridItems(*panel), c.expected) << c.name;
    }
}

TEST_F(SubtitleStyleBaseTest, ChoosingATrackOrOffReportsAndMovesTheMark) {
    Reports reports;
    auto panel = makePanel(Base::TrackList{track("en", "/en.srt"), track("fr", "/fr.srt")}, &reports,
                           QStringLiteral("en"), QStringLiteral("/en.srt"));
    panel->handleSubtitleItemSelected(1);
    EXPECT_EQ(panel->currentSubtitleLanguageIso(), QStringLiteral("fr"));
    EXPECT_EQ(gridItems(*panel), (QStringList{"English", "Français ✓", "Off"}));
    panel->handleSubtitleItemSelected(2);
    EXPECT_FALSE(panel->currentSubtitleLanguageIso());
    EXPECT_FALSE(panel->currentSubtitleFilePath());
    EXPECT_EQ(gridItems(*panel), (QStringList{"English", "Français", "Off ✓"}));
    panel->handleSubtitleItemSelected(7); // past the end
    EXPECT_EQ(reports.selections, (std::vector<std::optional<int>>{1, std::nullopt}));

    Reports none;
    auto empty = makePanel(std::nullopt, &none);
    empty->handleSubtitleItemSelected(0);
    EXPECT_TRUE(none.selections.empty());
}

TEST_F(SubtitleStyleBaseTest, SyncStepsAreStoredPerEpisodeClampedAndAnnounced) {
    const struct {
        double offset;
        const char* text;
    } labels[] = {{0, "0.0s"}, {0.0004, "0.0s"}, {-0.5, "-0.5s"}, {1.5, "+1.5s"}, {10, "+10.0s"}};
    for (const auto& l : labels)
        EXPECT_EQ(Base::syncOffsetText(l.offset), QString::fromLatin1(l.text)) << l.offset;

    const QString key = SubtitleStyleService::timeOffsetKey(1024, 77);
    UserDefaults::standard().set(key, 9.8);
    test::NotificationCounter changes(QStringLiteral("SubtitleTimeOffsetDidChange"));
    auto panel = makePanel(Base::TrackList{});
    panel->adjustSyncOffset(Base::syncStep);
    EXPECT_EQ(UserDefaults::standard().doubleValue(key), 10.0);
    panel->adjustSyncOffset(-Base::syncStep);
    EXPECT_DOUBLE_EQ(*UserDefaults::standard().doubleValue(key), 9.5);
    EXPECT_EQ(changes.count, 2);

    auto noEpisode = makePanel(Base::TrackList{}, nullptr, std::nullopt, std::nullopt, 1024, std::nullopt);
    noEpisode->adjustSyncOffset(Base::syncStep);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(SubtitleStyleBaseTest, ColoursCompareWithinATolerance) {
    EXPECT_TRUE(Base::colorsAreEqual(QColor::fromRgbF(0.5, 0, 0.5), QColor::fromRgbF(0.505, 0.004, 0.5)));
    EXPECT_FALSE(Base::colorsAreEqual(QColor::fromRgbF(0.5, 0, 0.5), QColor::fromRgbF(0.52, 0, 0.5)));
    EXPECT_FALSE(Base::colorsAreEqual(QColor::fromRgbF(1, 1, 1), QColor::fromRgbF(1, 1, 1, 0.5)));
}

TEST_F(SubtitleStyleBaseTest, TranslationErrorTexts) {
    const struct {
        const char* name;
        Error error;
        const char* message;
    } cases[] = {
        {"service message", Error::from(AzureTranslatorError{429, "Too many", "429001", "The quota is used up"}),
         "The quota is used up"},
        {"service code only", Error::from(AzureTranslatorError{401, "Unauthorised", "401000", {}}),
         "API Error: 401000"},
        {"neither", Error::from(AzureTranslatorError{-1, "Unusable answer", {}, {}}), "Unusable answer"},
        {"other errors", Error::make("SubtitleTranslation", -5, "No subtitle entries parsed"),
         "No subtitle entries parsed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base::translationErrorMessage(c.error), QString::fromUtf8(c.message)) << c.name;
}

TEST_F(SubtitleStyleBaseTest, FailedPreconditionsClearTheBusyStateAndAlertInTheAppLanguage) {
    test::configureTranslation(true);
    const struct {
        const char* name;
        Base::TrackList tracks;
        std::optional<qint64> episodeId;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"no episode id",
         {track("en", "/en.srt")},
         std::nullopt,
         "This episode cannot be translated.",
         "缺少 videoId 或 episodeId"},
        {"no track with a language code",
         {{{"file_path", "/x.srt"}}},
         77,
         "No subtitle to translate from.",
         "未找到可用字幕"},
        {"source without a file path",
         {{{"iso_639_1", "en"}, {"file_path", 5}}},
         77,
         "The subtitle file is missing.",
         "未找到字幕文件路径"},
    };
    const struct {
        const char* language;
        const char* title;
        const char* ok;
    } languages[] = {{"en", "Translation failed", "OK"}, {"zh_CN", "翻译失败", "确定"}};
    for (const auto& language : languages) {
        Localization::apply(QString::fromUtf8(language.language));
        for (const auto& c : cases) {
            PhoneWindow window;
            auto panel = makePanel(c.tracks, nullptr, std::nullopt, std::nullopt, 1024, c.episodeId);
            auto* raw = panel.release();
            window.setRootViewController(raw);
            window.show();
            raw->startSubtitleTranslation(QStringLiteral("ja_JP"));
            EXPECT_FALSE(raw->isTranslating()) << c.name;
            auto* alert = qobject_cast<AlertController*>(raw->presentedViewController());
            ASSERT_TRUE(alert) << c.name;
            const bool english = QByteArray(language.language) == "en";
            EXPECT_EQ(alert->alertTitle(), QString::fromUtf8(language.title)) << language.language;
            EXPECT_EQ(alert->message(), QString::fromUtf8(english ? c.english : c.chinese)) << c.name;
            ASSERT_EQ(alert->actions().size(), 1u);
            EXPECT_EQ(alert->actions()[0].title, QString::fromUtf8(language.ok));
            alert->tapAction(0);
            EXPECT_FALSE(raw->presentedViewController());
        }
    }
    Localization::apply(QStringLiteral("en"));
}

TEST_F(SubtitleStyleBaseTest, ATranslatedTrackReplacesItsLanguageInPlaceAndIsChosen) {
    test::configureTranslation(true);
    Reports reports;
    auto panel = makePanel(Base::TrackList{track("en", "/en.srt"), track("ja", "/ja.srt")}, &reports,
                           QStringLiteral("en"), QStringLiteral("/en.srt"));
    const QVariantMap japanese = {{"id", 0},
                                  {"iso_639_1", "ja_JP"},
                                  {"language", "日本語"},
                                  {"name", "日本語"},
                                  {"file_path", "/cache/1024_77_ja_JP.srt"}};
    panel->handleTranslatedSubtitle(japanese);
    ASSERT_EQ(panel->subtitles()->size(), 2);
    EXPECT_EQ(panel->subtitles()->at(1), japanese);
    EXPECT_EQ(panel->currentSubtitleLanguageIso(), QStringLiteral("ja_JP"));
    EXPECT_EQ(reports.translations, QList<QVariantMap>{japanese});
    EXPECT_TRUE(reports.selections.empty()) << "the choice is reported a moment later";
    ASSERT_TRUE(test::waitFor([&] { return !reports.selections.empty(); }));
    EXPECT_EQ(reports.selections, (std::vector<std::optional<int>>{1}));

    const QVariantMap korean = {{"iso_639_1", "ko_KR"}, {"file_path", "/cache/1024_77_ko_KR.srt"}};
    const auto before = panel->translatableLanguages().size();
    panel->handleTranslatedSubtitle(korean);
    EXPECT_EQ(panel->subtitles()->size(), 3);
    EXPECT_EQ(panel->translatableLanguages().size(), before - 1);
    EXPECT_EQ(gridItems(*panel).first(3), (QStringList{"English", "日本語", "한국어 ✓"}));

    panel->handleTranslatedSubtitle({{"iso_639_1", 3}});
    EXPECT_EQ(panel->subtitles()->size(), 3);
}

class StandInDetailPage final : public ViewController {};
class StandInFullscreenPlayer final : public ViewController {};

TEST_F(SubtitleStyleBaseTest, FindsThePresentingScreenUpTheChainAndThroughNavigationControllers) {
    PhoneWindow window;
    auto* page = new StandInDetailPage;
    window.setRootViewController(new NavigationController(page));
    window.show();
    auto* player = new StandInFullscreenPlayer;
    window.rootViewController()->present(player, false);
    auto* sheet = new ViewController;
    player->present(new NavigationController(sheet), false);
    auto* panel = makePanel(Base::TrackList{}).release();
    sheet->present(panel, false);
    EXPECT_EQ(panel->findPresenting<StandInFullscreenPlayer>(), player);
    EXPECT_EQ(panel->findPresenting<StandInDetailPage>(), page);
    EXPECT_EQ(makePanel(Base::TrackList{})->findPresenting<StandInDetailPage>(), nullptr);
}

} // namespace
