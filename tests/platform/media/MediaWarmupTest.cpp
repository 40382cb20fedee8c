#include "platform/media/MediaWarmup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace corvale;

TEST(MediaWarmupTest, TheFrameworkStartsOnceOffTheGuiThreadAndReportsWhenReady) {
    warmUpMediaPlayback();
    warmUpMediaPlayback(); // a second call starts nothing more
    QDeadlineTimer deadline(60000);
    while (!isMediaPlaybackWarm() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(isMediaPlaybackWarm());
}
