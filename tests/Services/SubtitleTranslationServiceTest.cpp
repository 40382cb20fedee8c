#include "Services/SubtitleTranslationService.h"

#include "FakeTranslator.h"
#include "FakeTranslatorServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvale;
using test::collect;
using test::FakeTranslator;

namespace {

QList<SubtitleEntry> cues(int count) {
    QList<SubtitleEntry> out;
    for (int i = 0; i < count; ++i)
        out.append({i, i * 2.0, i * 2.0 + 1.5, QStringLiteral("line %1").arg(i)});
    return out;
}

} // namespace

TEST(SubtitleTranslationServiceTest, ExportSRT) {
    EXPECT_EQ(SubtitleTranslationService::exportSRT({}), QString());
    EXPECT_EQ(SubtitleTranslationService::exportSRT({{7, 3661.25, 3663.5, "a\nb"}, {9, 59.9999, 60, "c"}}),
              QStringLiteral("1\n01:01:01,250 --> 01:01:03,500\na\nb\n\n2\n00:00:59,999 --> 00:01:00,000\nc\n\n"));
    // Hours are not limited to two digits; times that cannot be real are written as zero.
    EXPECT_TRUE(SubtitleTranslationService::exportSRT({{0, 360000, 360001, "x"}}).contains(u"100:00:00,000"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(SubtitleTranslationService::exportSRT({{0, nan, -5, "x"}}).contains(u"00:00:00,000 --> 00:00:00,000"));
}

TEST(SubtitleTranslationServiceTest, TranslatesTextsOntoTheTimings) {
    FakeTranslator translator;
    SubtitleTranslationService service(&translator);
    auto run = collect(service.translateEntries(cues(3), QStringLiteral("en"), QStringLiteral("fr")));
    ASSERT_TRUE(run->wait());
    const auto out = run->values.at(0);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[1].text, QStringLiteral("fr_FR:line 1"));
    EXPECT_EQ(out[1].startTime, 2.0);
    EXPECT_EQ(out[1].endTime, 3.5);

    translator.mode = FakeTranslator::Mode::shortAnswer;
    auto shortRun = collect(service.translateEntries(cues(3), QStringLiteral("en"), QStringLiteral("fr")));
    ASSERT_TRUE(shortRun->wait());
    EXPECT_EQ(shortRun->values.at(0)[2].text, QStringLiteral("line 2"));
}

TEST(SubtitleTranslationServiceTest, NoRequestWhenNothingToDo) {
    FakeTranslator translator;
    SubtitleTranslationService service(&translator);
    const std::tuple<int, const char*, const char*> cases[] = {{3, "en", "en"}, {3, "en", "en_US"}, {0, "en", "fr"}};
    for (const auto& [count, source, target] : cases) {
        auto run =
            collect(service.translateEntries(cues(count), QString::fromLatin1(source), QString::fromLatin1(target)));
        ASSERT_TRUE(run->wait());
        EXPECT_EQ(run->values.at(0), cues(count));
    }
    EXPECT_EQ(translator.batchRequests, 0);
}

TEST(SubtitleTranslationServiceTest, SilentTranslatorTimesOutOnTheMainQueue) {
    FakeTranslator translator;
    translator.mode = FakeTranslator::Mode::silent;
    SubtitleTranslationService service(&translator, 50);
    auto run = collect(service.translateEntries(cues(2), QStringLiteral("en"), QStringLiteral("fr")));
    ASSERT_TRUE(run->wait());
    ASSERT_TRUE(run->completion->isFailure());
    EXPECT_EQ(run->completion->error->domain(), QStringLiteral("NSURLErrorDomain"));
    EXPECT_EQ(run->completion->error->code(), -1001);
}

TEST(SubtitleTranslationServiceTest, TranslatorFailurePassesThrough) {
    FakeTranslator translator;
    translator.mode = FakeTranslator::Mode::fail;
    SubtitleTranslationService service(&translator);
    auto run = collect(service.translateEntries(cues(2), QStringLiteral("en"), QStringLiteral("fr")));
    ASSERT_TRUE(run->wait());
    ASSERT_TRUE(run->completion->isFailure());
    EXPECT_EQ(run->completion->error->code(), 429);
}
