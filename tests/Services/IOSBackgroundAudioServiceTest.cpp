#include "Services/IOSBackgroundAudioService.h"
#include "platform/core/Log.h"
#include "platform/core/SleepInhibitor.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace corvale;

namespace {
struct CountingInhibitor final : SleepInhibitor {
    int* acquired;
    int* released;
    CountingInhibitor(int* a, int* r)
        : acquired(a)
        , released(r) {}
    void acquire() override { ++*acquired; }
    void release() override { ++*released; }
};
} // namespace

TEST(IOSBackgroundAudioServiceTest, StartAndStopBookkeeping) {
    int acquired = 0;
    int released = 0;
    IOSBackgroundAudioService service(std::make_unique<CountingInhibitor>(&acquired, &released));

    {
        Log::Capture log;
        service.stop(); // without start: nothing, not even a log line
        EXPECT_TRUE(log.lines().isEmpty());
    }
    EXPECT_EQ(released, 0);

    service.start();
    service.start(); // only logs
    EXPECT_TRUE(service.isPlaying());
    EXPECT_EQ(acquired, 1);

    service.stop();
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(released, 1);

    service.start(); // a fresh hold the second time
    EXPECT_EQ(acquired, 2);
}

TEST(IOSBackgroundAudioServiceTest, DestroyingARunningServiceReleasesTheHold) {
    int acquired = 0;
    int released = 0;
    {
        IOSBackgroundAudioService service(std::make_unique<CountingInhibitor>(&acquired, &released));
        service.start();
    }
    EXPECT_EQ(released, 1);
}

TEST(IOSBackgroundAudioServiceTest, SharedInstanceWorksWithoutASystemBus) {
    IOSBackgroundAudioService::shared().start();
    EXPECT_TRUE(IOSBackgroundAudioService::shared().isPlaying());
    IOSBackgroundAudioService::shared().stop();
    EXPECT_FALSE(IOSBackgroundAudioService::shared().isPlaying());
}
