// The test harness's devserver: a server that dies during a test fails that test with the server's own output, so
// a crash or a sanitizer's report in it is not seen only as refused connections somewhere later.
#include "support/TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>

using namespace corvale;

namespace {

// A server that dies by `signal` while the test runs, then goes out of scope.
void runServerThatDies(int signal) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    server.sendSignal(signal);
    ASSERT_TRUE(test::waitFor([&] { return !server.isRunning(); }, 15000));
}

// A server the test stops itself, and one it stops and starts again; neither is a failure.
void runServerStoppedByTheTest(bool restart) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    server.stop();
    if (restart) {
        ASSERT_TRUE(server.restart());
    }
}

} // namespace

TEST(DevServerHarnessTest, AServerThatDiesDuringTheTestFailsItWithItsOutput) {
    EXPECT_NONFATAL_FAILURE(runServerThatDies(SIGKILL), "the devserver ended during the test (killed by a signal)");
    EXPECT_NONFATAL_FAILURE(runServerThatDies(SIGKILL), "listening on http://127.0.0.1:");
}

TEST(DevServerHarnessTest, AServerTheTestStopsIsNoFailure) {
    runServerStoppedByTheTest(false);
    runServerStoppedByTheTest(true);
}
