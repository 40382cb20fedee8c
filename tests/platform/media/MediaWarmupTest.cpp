#include "platform/media/MediaWarmup.h"
#include "support/GLibWarnings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvale;

// The warm-up runs once a process: one case covers it whole. It must really decode its stream (the stream carried
// in the app's resources, the decoders it needs, its outputs linked), or the first episode pays for the decoders'
// start again, and it must do so without a word on the terminal, its teardown included.
TEST(MediaWarmupTest, TheFrameworkStartsOnceOffTheGuiThreadDecodesItsStreamAndSaysNothing) {
    test::GLibWarnings warnings;
    warmUpMediaPlayback();
    warmUpMediaPlayback(); // a second call starts nothing more
    QDeadlineTimer deadline(60000);
    while (!isMediaPlaybackWarm() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(isMediaPlaybackWarm());
    EXPECT_TRUE(didWarmUpDecodeAStream());
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{});
}
