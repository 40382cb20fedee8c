#include "Controllers/VideoDetailViewController.h"

#include "Controllers/VideoDetailPageFixture.h"

#include "Controllers/VideoDetailUIUpdater.h"
#include "Models/Video.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Services/HistoryService.h"
#include "Views/Base/PageToast.h"
#include "Views/EpisodeCell.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvale;

namespace {

using namespace corvale::pagetest;
using VideoDetailViewControllerTest = VideoDetailPageFixture;

TEST_F(VideoDetailViewControllerTest, OpeningPlaysTheFirstEpisodeAndTitlesThePage) {
    detail = makeDetail(101, makeEpisodes(101, 10), QStringLiteral("总裁的契约新娘"));
    auto* page = open({{QStringLiteral("id"), qint64(101)}, {QStringLiteral("name"), QStringLiteral("x")}});
    EXPECT_EQ(detailRequests, QList<qint64>{101});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].showId, 101);
    EXPECT_EQ(requests[0].episodeId, 10101);
    EXPECT_EQ(page->selectedEpisodeIndex(), 0);
    EXPECT_EQ(page->selectedEpisodeId(), 10101);
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("总裁的契约新娘"));
    EXPECT_EQ(page->customNavTitleLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(1));
    EXPECT_FALSE(page->episodesCollectionView()->isHidden());
    auto* chip = qobject_cast<EpisodeCell*>(page->episodesCollectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isChipHighlighted());
}

TEST_F(VideoDetailViewControllerTest, ShowIdsThatAreNoIdsAreRefused) {
    struct Case {
        const char* name;
        QVariant id;
        bool requested;
        bool alert;
    };
    const std::vector<Case> cases = {
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false, true},
        {"infinite", std::numeric_limits<double>::infinity(), false, true},
        {"fractional", 42.5, false, true},
        {"beyond 64 bits", 1e30, false, true},
        {"a digit string", QStringLiteral("123"), false, false},
        {"a whole double", 42.0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        detailRequests.clear();
        detail.reset();
        auto* page = open({{QStringLiteral("id"), c.id}});
        EXPECT_EQ(!detailRequests.isEmpty(), c.requested);
        EXPECT_EQ(presentedAlert(page) != nullptr, c.alert);
        window.reset();
    }
}

TEST_F(VideoDetailViewControllerTest, ResumesFromTheWatchHistory) {
    struct Case {
        const char* name;
        std::optional<std::pair<qint64, qint64>> history; // last episode id, index
        QVariant idAtIndex3;
        std::optional<qint64> expectedEpisode;
        int expectedIndex;
    };
    const std::vector<Case> cases = {
        {"the list position wins over the stored id", std::pair<qint64, qint64>{77, 3}, qint64(81), 81, 3},
        {"an episode id sent as digits is the same id", std::pair<qint64, qint64>{77, 3}, QStringLiteral("81"), 81, 3},
        {"no id at the index: the stored id", std::pair<qint64, qint64>{77, 3}, QVariant(), 77, 3},
        {"an index past the list: the first episode", std::pair<qint64, qint64>{77, 5}, qint64(81), 1, 0},
        {"no history: the first episode", std::nullopt, qint64(81), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        HistoryService::shared().clearHistory(false);
        if (c.history) {
            Video video;
            video.id = QStringLiteral("9");
            auto recorded = HistoryService::shared()
                                .recordEpisodeStart(video, 9, c.history->first, c.history->second)
                                .sink([](const Completion&) {}, [](const std::monostate&) {});
            test::spin(5);
        }
        auto episodes = makeEpisodes(0, 5);
        for (int i = 0; i < 5; ++i)
            episodes[i].insert(QStringLiteral("id"), qint64(i + 1));
        if (c.idAtIndex3.isValid())
            episodes[3].insert(QStringLiteral("id"), c.idAtIndex3);
        else
            episodes[3].remove(QStringLiteral("id"));
        detail = makeDetail(9, episodes);
        auto* page = open({{QStringLiteral("id"), qint64(9)}});
        EXPECT_EQ(requestedEpisodes(), std::vector<std::optional<qint64>>{c.expectedEpisode});
        EXPECT_EQ(page->selectedEpisodeIndex(), c.expectedIndex);
        EXPECT_EQ(page->playerView()->selectedEpisodeIndex, c.expectedIndex);
        window.reset();
    }
}

} // namespace

namespace {

TEST_F(VideoDetailViewControllerTest, APendingDownloadedEpisodePlaysFromTheCachedDetail) {
    auto episodes = makeEpisodes(9, 10);
    episodes[6].insert(QStringLiteral("id"), QStringLiteral("07"));
    VideoDownloadManager::cacheShowDetail(9, makeDetail(9, episodes));
    auto* page = open({{QStringLiteral("id"), qint64(9)}}, [](VideoDetailViewController* p) {
        p->pendingPlaybackFromCompletedDownload = VideoDetailViewController::PendingDownloadPlayback{7, 2};
        p->currentResolution = 2;
    });
    EXPECT_TRUE(detailRequests.isEmpty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].episodeId, 7);
    EXPECT_EQ(requests[0].resolution, 2);
    EXPECT_EQ(page->selectedEpisodeIndex(), 6);
    EXPECT_FALSE(page->pendingPlaybackFromCompletedDownload);
}

TEST_F(VideoDetailViewControllerTest, TheNextEpisodeFollowsTheEndOfOne) {
    auto episodes = makeEpisodes(3, 4);
    episodes[1].insert(QStringLiteral("id"), QStringLiteral("302")); // ids as digits play the same way
    episodes[3].remove(QStringLiteral("id"));
    detail = makeDetail(3, episodes);
    auto* page = open({{QStringLiteral("id"), qint64(3)}});
    ASSERT_EQ(requestedEpisodes(), (std::vector<std::optional<qint64>>{301}));

    page->playerView()->onPlaybackFinished();
    EXPECT_EQ(page->selectedEpisodeIndex(), 1);
    EXPECT_EQ(page->customNavTitleLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(2));
    // The player (whose index the history and the fullscreen player take) and the strip's highlight follow.
    EXPECT_EQ(page->playerView()->selectedEpisodeIndex, 1);
    test::spin(20);
    for (auto* cell : page->episodesCollectionView()->visibleCells())
        EXPECT_EQ(qobject_cast<EpisodeCell*>(cell)->isChipHighlighted(),
                  cell == page->episodesCollectionView()->cellForItem({0, 1}));
    page->playerView()->onPlaybackFinished();
    EXPECT_EQ(requestedEpisodes(), (std::vector<std::optional<qint64>>{301, 302, 303}));

    Log::Capture log;
    page->playerView()->onPlaybackFinished(); // episode 4 has no id
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ 无法获取下一集的ID")));
    EXPECT_EQ(page->selectedEpisodeIndex(), 2);

    page->selectEpisode(3);
    page->playerView()->onPlaybackFinished(); // the last one
    EXPECT_TRUE(log.contains(QStringLiteral("ℹ️ 当前已是最后一集，无法自动播放下一集")));
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(VideoDetailViewControllerTest, TappingAChipPlaysItsEpisode) {
    auto episodes = makeEpisodes(4, 8);
    episodes[6].insert(QStringLiteral("id"), QStringLiteral("4x"));
    detail = makeDetail(4, episodes);
    auto* page = open({{QStringLiteral("id"), qint64(4)}});
    auto* strip = page->episodesCollectionView();

    Animator::Recorder animations;
    strip->selectItem({0, 4});
    EXPECT_EQ(requests.back().episodeId, 405);
    EXPECT_EQ(page->selectedEpisodeId(), 405);
    EXPECT_EQ(page->customNavTitleLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(5));
    test::spin(20);
    auto* chip = qobject_cast<EpisodeCell*>(strip->cellForItem({0, 4}));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isChipHighlighted());
    // Every chip takes its style easing out over 0.2 s: the chosen one lifted to 1.05 in blue, the others at rest
    // on the grouped background.
    for (auto* cell : strip->visibleCells()) {
        auto* other = qobject_cast<EpisodeCell*>(cell);
        EXPECT_EQ(other->isChipHighlighted(), cell == chip);
        const Animator::Record* style = animations.last(other, "chipScale");
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->durationMs, 200);
        EXPECT_EQ(style->curve, Animator::Curve::easeOut);
        EXPECT_EQ(style->valueFor(other, "chipScale"), QVariant(cell == chip ? 1.05 : 1.0));
        EXPECT_EQ(other->contentView()->backgroundColor(),
                  cell == chip ? SystemColor::systemBlue() : SystemColor::secondarySystemGroupedBackground());
    }

    // The same chip again asks for the episode again.
    strip->selectItem({0, 4});
    EXPECT_EQ(requests.size(), 3u);

    // A chip whose id is no id: highlighted and titled, nothing played.
    strip->selectItem({0, 6});
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(page->selectedEpisodeIndex(), 6);
    EXPECT_EQ(page->selectedEpisodeId(), 405);
}

TEST_F(VideoDetailViewControllerTest, OneAutomaticReplayAfterAnIdIndexMismatchThenTheAlert) {
    detail = makeDetail(1, makeEpisodes(1, 5));
    auto* page = open({{QStringLiteral("id"), qint64(1)}});
    // The fullscreen player picked id 102 at index 4 (whose id is 105).
    NotificationCenter::defaultCenter().post(
        QStringLiteral("PlayEpisode"), QVariant::fromValue<QObject*>(page->playerView()),
        {{QStringLiteral("episodeId"), qint64(102)}, {QStringLiteral("episodeIndex"), qint64(4)}});
    ASSERT_EQ(requests.back().episodeId, 102);

    Log::Capture log;
    page->playbackManager()->onPlaybackFailed(QStringLiteral("boom"), true);
    EXPECT_EQ(requests.back().episodeId, 105);
    EXPECT_EQ(page->selectedEpisodeId(), 105);
    EXPECT_FALSE(presentedAlert(page));
    EXPECT_TRUE(
        log.contains(QStringLiteral("🔁 episodeId 与 index 映射不一致，自动重试: index=4, oldId=102, newId=105")));

    page->playbackManager()->onPlaybackFailed(QStringLiteral("boom again"), true);
    auto* alert = presentedAlert(page);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), Localization::text("videoDetailPlaybackFailed"));
    EXPECT_EQ(alert->message(), QStringLiteral("boom again"));
    // Its retry plays the selected episode again.
    const auto before = requests.size();
    int retry = -1;
    for (int i = 0; i < int(alert->actions().size()); ++i)
        if (alert->actions()[size_t(i)].title == Localization::text("commonRetry"))
            retry = i;
    ASSERT_GE(retry, 0);
    alert->tapAction(retry);
    test::waitFor([&] { return requests.size() > before; }, 2000);
    EXPECT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().episodeId, 105);
}

TEST_F(VideoDetailViewControllerTest, ResolutionChanges) {
    detail = makeDetail(5, makeEpisodes(5, 3));
    auto* page =
        open({{QStringLiteral("id"), qint64(5)}}, [](VideoDetailViewController* p) { p->currentResolution = 3; });
    ASSERT_EQ(requests.size(), 1u);

    Log::Capture log;
    page->changeResolution(3);
    EXPECT_TRUE(log.contains(QStringLiteral("ℹ️ 已经是当前清晰度，无需切换")));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(PageToast::currentText(page).isEmpty());

    page->changeResolution(4);
    EXPECT_EQ(PageToast::currentText(page), Localization::text("resolutionTitle") + QStringLiteral(": 720p"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].episodeId, 501);
    EXPECT_EQ(requests[1].resolution, 4);
    EXPECT_FALSE(page->isUserInitiatedResolutionChange());
    EXPECT_TRUE(log.contains(QStringLiteral("🔄 切换清晰度: 540p -> 720p")));

    // A code from the fullscreen player's notification is kept as it is and labelled 540p.
    NotificationCenter::defaultCenter().post(QStringLiteral("ChangeResolution"),
                                             QVariant::fromValue<QObject*>(page->playerView()),
                                             {{QStringLiteral("resolution"), qint64(7)}});
    EXPECT_EQ(page->currentResolution, 7);
    EXPECT_EQ(PageToast::currentText(page), Localization::text("resolutionTitle") + QStringLiteral(": 540p"));
}

TEST_F(VideoDetailViewControllerTest, AResolutionChosenBeforeAnyEpisodeOnlyApplyesToTheNextStart) {
    auto* page = open({{QStringLiteral("id"), QStringLiteral("abc")}});
    page->changeResolution(5);
    EXPECT_EQ(page->currentResolution, 5);
    EXPECT_EQ(PageToast::currentText(page), Localization::text("resolutionTitle") + QStringLiteral(": 1080p"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(VideoDetailViewControllerTest, OnlyThePagesOwnPlayerIsFollowed) {
    detail = makeDetail(6, makeEpisodes(6, 6), QStringLiteral("X"));
    auto* lower = open({{QStringLiteral("id"), qint64(6)}});
    detail = makeDetail(8, makeEpisodes(8, 6), QStringLiteral("Y"));
    VideoDetailViewController::Dependencies deps;
    auto* upper = new VideoDetailViewController;
    upper->videoData = {{QStringLiteral("id"), qint64(8)}};
    Q_UNUSED(deps);
    const auto pick = [](VideoDetailViewController* page, const QVariant& id, const QVariant& index) {
        QVariantMap info;
        if (id.isValid())
            info.insert(QStringLiteral("episodeId"), id);
        if (index.isValid())
            info.insert(QStringLiteral("episodeIndex"), index);
        NotificationCenter::defaultCenter().post(QStringLiteral("PlayEpisode"),
                                                 QVariant::fromValue<QObject*>(page->playerView()), info);
    };
    const auto before = requests.size();

    // Another player's pick (a page above this one, or no sender at all) is not this page's business.
    nav->pushViewController(upper, false);
    test::spin(20);
    pick(upper, qint64(803), qint64(2));
    NotificationCenter::defaultCenter().post(
        QStringLiteral("PlayEpisode"), {},
        {{QStringLiteral("episodeId"), qint64(604)}, {QStringLiteral("episodeIndex"), qint64(3)}});
    EXPECT_EQ(lower->selectedEpisodeIndex(), 0);
    EXPECT_EQ(requests.size(), before);

    // Its own player's pick, with the id as digits.
    pick(lower, QStringLiteral("605"), qint64(4));
    EXPECT_EQ(lower->selectedEpisodeIndex(), 4);
    EXPECT_EQ(lower->selectedEpisodeId(), 605);
    EXPECT_EQ(lower->playerView()->selectedEpisodeIndex, 4);
    EXPECT_EQ(lower->customNavTitleLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(5));
    EXPECT_EQ(requests.back().episodeId, 605);

    Log::Capture log;
    pick(lower, qint64(606), QVariant());
    EXPECT_TRUE(log.contains(QStringLiteral("📺 [Detail] 解析失败: episodeId=606, episodeIndex=")));
    EXPECT_EQ(lower->selectedEpisodeIndex(), 4);
}

TEST_F(VideoDetailViewControllerTest, TheStripTakesNoRoomForASingleEpisode) {
    detail = makeDetail(2, makeEpisodes(2, 1));
    auto* page = open({{QStringLiteral("id"), qint64(2)}});
    EXPECT_EQ(requestedEpisodes(), (std::vector<std::optional<qint64>>{201}));
    EXPECT_TRUE(page->episodesCollectionView()->isHidden());
    EXPECT_TRUE(page->episodesSectionView()->isHidden());
    EXPECT_DOUBLE_EQ(page->infoCardView()->frame().top(), page->fullscreenEntryButton()->frame().bottom() + 32);
}

TEST_F(VideoDetailViewControllerTest, RecordsAndIdsFromTheShowDictionaries) {
    auto* page = open({{QStringLiteral("id"), 42.0},
                       {QStringLiteral("name"), QStringLiteral("Lost in Seoul")},
                       {QStringLiteral("number_of_episodes"), qint64(40)},
                       {QStringLiteral("category"), QStringLiteral("Drama")},
                       {QStringLiteral("posters"), QVariantList{poster(2, QStringLiteral("/wide.png"))}}});
    EXPECT_EQ(page->resolveVideoIdString(), QStringLiteral("42"));
    const auto video = page->makeVideoModel();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->id, QStringLiteral("42"));
    EXPECT_EQ(video->title, QStringLiteral("Lost in Seoul"));
    EXPECT_EQ(video->duration, 40);
    EXPECT_EQ(video->thumbnail, QStringLiteral("/wide.png"));
    EXPECT_EQ(video->category, QStringLiteral("Drama"));
    EXPECT_EQ(video->videoUrl, QString());
    const auto info = page->makeCurrentVideoInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("Lost in Seoul"));
    EXPECT_EQ(info->episodeNumber, 1);

    window.reset();
    auto* anonymous = open({{QStringLiteral("id"), QStringLiteral("")}});
    EXPECT_FALSE(anonymous->resolveVideoIdString());
    EXPECT_FALSE(anonymous->makeVideoModel());
    EXPECT_FALSE(anonymous->makeCurrentVideoInfo());
}

} // namespace
