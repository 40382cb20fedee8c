// Work held for the window's first picture: released by the paint, by the window's going, or by a time-out, and
// always at a later turn of the event loop.
#include "platform/ui/FirstFrame.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corvale;

namespace {

struct FirstFrameTest : testing::Test {
    void TearDown() override {
        if (FirstFrame::isPending()) {
            FirstFrame::markPainted();
        }
    }
};

} // namespace

TEST_F(FirstFrameTest, BlocksWaitForThePaintRunInOrderAfterItAndDropWithTheirContext) {
    QObject context;
    QStringList ran;
    // No window awaited: the next turn.
    FirstFrame::whenPainted(&context, [&] { ran << QStringLiteral("unheld"); });
    EXPECT_TRUE(ran.isEmpty()) << "ran inside the call";
    test::spin(5);
    EXPECT_EQ(ran, QStringList{QStringLiteral("unheld")});

    ran.clear();
    FirstFrame::expect();
    FirstFrame::whenPainted(&context, [&] { ran << QStringLiteral("first"); });
    auto gone = std::make_unique<QObject>();
    FirstFrame::whenPainted(gone.get(), [&] { ran << QStringLiteral("gone"); });
    FirstFrame::whenPainted(&context, [&] { ran << QStringLiteral("second"); });
    gone.reset();
    test::spin(20);
    EXPECT_TRUE(ran.isEmpty()) << "ran before the first picture";
    FirstFrame::markPainted();
    EXPECT_TRUE(ran.isEmpty()) << "ran inside the paint that released it";
    test::spin(5);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_FALSE(FirstFrame::isPending());
}

TEST_F(FirstFrameTest, AWindowThatNeverPaintsHoldsNothingUpForLong) {
    QObject context;
    bool ran = false;
    FirstFrame::expect();
    FirstFrame::whenPainted(&context, [&] { ran = true; });
    ASSERT_TRUE(test::waitFor([&] { return ran; }, 5 * FirstFrame::fallbackMs));
    EXPECT_FALSE(FirstFrame::isPending());
}
