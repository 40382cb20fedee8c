#include "platform/core/Log.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace corvale;

TEST(LogTest, NestedCapturesEachSeeTheLinesOfTheirLifetime) {
    Log::Capture outer;
    Log::line(QStringLiteral("ℹ️ [LogTest] first"));
    {
        Log::Capture inner;
        Log::line(QStringLiteral("ℹ️ [LogTest] second"));
        EXPECT_FALSE(inner.contains(QStringLiteral("first")));
        EXPECT_TRUE(inner.contains(QStringLiteral("second")));
    }
    Log::line(QStringLiteral("ℹ️ [LogTest] third"));
    EXPECT_EQ(outer.lines().size(), 3);
}

TEST(LogTest, MaskedEmailKeepsOnlyTheStartAndTheDomain) {
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("jonathan@example.com")), QStringLiteral("jo***@example.com"));
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("a@b.c")), QStringLiteral("a***@b.c"));
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("not-an-address")), QStringLiteral("***"));
}
