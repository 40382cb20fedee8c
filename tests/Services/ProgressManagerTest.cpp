#include "Services/ProgressManager.h"
#include "Services/HistoryService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvale {
namespace {

struct FakePlayer final : ProgressManagerDelegate {
    bool hasPlayer = true;
    double time = 0;
    double duration = 0;
    [[nodiscard]] bool hasPlaybackPlayer() const override { return hasPlayer; }
    [[nodiscard]] double playbackProgress() const override { return duration > 0 ? time / duration : 0; }
    [[nodiscard]] double playbackCurrentTime() const override { return time; }
    [[nodiscard]] double playbackDuration() const override { return duration; }
};

class ProgressManagerTest : public testing::Test {
protected:
    void SetUp() override {
        LocalHistoryVideo entry;
        entry.id = QStringLiteral("5");
        entry.duration = 300;
        entry.watchTime = 3;
        ASSERT_TRUE(HistoryService::shared().saveHistory({entry}, false));
        manager.delegate = &player;
        manager.currentVideoId = QStringLiteral("5");
    }
    [[nodiscard]] static LocalHistoryVideo stored() { return HistoryService::shared().loadHistory().value(0); }

    FakePlayer player;
    ProgressManager manager;
};

TEST_F(ProgressManagerTest, PositionsFromTenSecondsOnAreSaved) {
    const struct {
        double time;
        double duration;
        bool completed;
        double watchTime;
        double progress;
        qint64 duration_;
    } cases[] = {
        {9.9, 100, false, 3, 0, 300}, // short viewing never overwrites
        {10.0, 100, false, 10, 0.1, 100},
        {50, 0, false, 50, 0, 100},    // unknown duration: position kept, duration left
        {12, 100, true, 12, 1.0, 100}, // completed: progress 1 whatever the position
        {std::numeric_limits<double>::infinity(), 100, false, 12, 1.0, 100},
    };
    for (const auto& c : cases) {
        player.time = c.time;
        player.duration = c.duration;
        if (c.completed) {
            manager.saveCompletedProgress();
        } else {
            manager.saveProgress();
        }
        const auto entry = stored();
        EXPECT_DOUBLE_EQ(entry.watchTime, c.watchTime) << c.time;
        EXPECT_DOUBLE_EQ(entry.watchProgress, c.progress) << c.time;
        EXPECT_EQ(entry.duration, c.duration_) << c.time;
    }
}

TEST_F(ProgressManagerTest, NothingIsWrittenWithoutIdPlayerOrEntry) {
    player.time = 30;
    player.duration = 60;
    manager.currentVideoId.reset();
    manager.saveProgress();
    manager.currentVideoId = QStringLiteral("5");
    player.hasPlayer = false;
    manager.saveProgress();
    EXPECT_DOUBLE_EQ(stored().watchTime, 3);

    player.hasPlayer = true;
    manager.currentVideoId = QStringLiteral("6");
    manager.saveCompletedProgress();
    const auto history = HistoryService::shared().loadHistory();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].id, QStringLiteral("5"));
}

} // namespace
} // namespace corvale
