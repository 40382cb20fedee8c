#include "Services/DescriptionTranslationManager.h"
#include "Services/DatabaseService.h"
#include "Services/FirebaseTranslationCacheService.h"
#include "Services/SubtitleDependencies.h"

#include "FakeTranslator.h"
#include "platform/core/Log.h"
#include "support/TestSupport.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace corvale;
using test::FakeTranslator;

namespace {

class DescriptionTranslationManagerTest : public testing::Test {
protected:
    void SetUp() override {
        configure(true, QStringLiteral("fr"));
        AzureTranslatorService::setShared(&translator);
        FirebaseTranslationCacheService::setShared(&sharedCache);
    }
    void TearDown() override {
        AzureTranslatorService::setShared(nullptr);
        FirebaseTranslationCacheService::setShared(nullptr);
    }
    static void configure(std::optional<bool> enabled, const QString& language) {
        auto deps = SubtitleDependencies::standard();
        deps.configBool = [enabled](const QString& key) {
            return key == u"corvAutoDescTranslation" ? enabled : std::optional<bool>();
        };
        deps.currentEffectiveLanguage = [language] { return language; };
        SubtitleDependencies::install(deps);
    }

    struct Answer {
        QStringList texts;
        std::optional<AnyCancellable> token;
        bool returnedToken = false;
    };
    std::shared_ptr<Answer> ask(const QString& description, const QString& videoId = QStringLiteral("7")) {
        auto answer = std::make_shared<Answer>();
        std::weak_ptr<Answer> weak = answer;
        answer->token =
            DescriptionTranslationManager::translateDescription(description, videoId, [weak](const QString& t) {
                if (auto a = weak.lock())
                    a->texts << t;
            });
        answer->returnedToken = answer->token.has_value();
        return answer;
    }

    FakeTranslator translator;
    std::shared_ptr<InMemorySharedTranslationDatabase> db = std::make_shared<InMemorySharedTranslationDatabase>();
    FirebaseTranslationCacheService sharedCache{[this](const QString&) { return db; }};
};

} // namespace

TEST_F(DescriptionTranslationManagerTest, SwitchOffAnswersAtOnce) {
    for (const auto enabled : {std::optional<bool>(), std::optional<bool>(false)}) {
        configure(enabled, QStringLiteral("fr"));
        Log::Capture logs;
        auto answer = ask(QStringLiteral("A story"));
        EXPECT_EQ(answer->texts, QStringList{"A story"});
        EXPECT_FALSE(answer->returnedToken);
        EXPECT_TRUE(logs.contains(QStringLiteral("ℹ️ [翻译] 描述自动翻译已关闭，直接返回原文")));
    }
}

TEST_F(DescriptionTranslationManagerTest, EnglishSkipAndLocalHitOrder) {
    for (const char* language : {"en", "en-GB"}) {
        configure(true, QString::fromLatin1(language));
        auto answer = ask(QStringLiteral("A story about love"));
        EXPECT_EQ(answer->texts, QStringList{"A story about love"});
        EXPECT_FALSE(answer->returnedToken);
    }
    EXPECT_EQ(translator.singleRequests, 0);

    configure(true, QStringLiteral("en"));
    DatabaseService::shared().saveTranslation("7", "en", "cached English");
    DatabaseService::shared().waitForWrites();
    auto cached = ask(QStringLiteral("A story about love"));
    EXPECT_EQ(cached->texts, QStringList{"cached English"});
}

TEST_F(DescriptionTranslationManagerTest, TranslationIsSavedToBothCaches) {
    auto answer = ask(QStringLiteral("A story"));
    EXPECT_TRUE(answer->returnedToken);
    EXPECT_TRUE(answer->texts.isEmpty());
    ASSERT_TRUE(test::waitFor([&] { return !answer->texts.isEmpty(); }));
    EXPECT_EQ(answer->texts, QStringList{"fr:A story"});
    DatabaseService::shared().waitForWrites();
    EXPECT_EQ(DatabaseService::shared().getTranslation("7", "fr"), QStringLiteral("fr:A story"));
    ASSERT_TRUE(test::waitFor([&] { return db->nodes.contains("descriptionTranslations/7_fr"); }));

    // The second request is answered from the local cache, synchronously.
    auto again = ask(QStringLiteral("A story"));
    EXPECT_FALSE(again->returnedToken);
    EXPECT_EQ(again->texts, QStringList{"fr:A story"});
    EXPECT_EQ(translator.singleRequests, 1);
}

TEST_F(DescriptionTranslationManagerTest, SharedHitIsCopiedLocally) {
    db->nodes.insert("descriptionTranslations/7_fr",
                     {{"text", "partagé"}, {"updatedAt", static_cast<double>(QDateTime::currentSecsSinceEpoch())}});
    auto answer = ask(QStringLiteral("A story"));
    ASSERT_TRUE(test::waitFor([&] { return !answer->texts.isEmpty(); }));
    EXPECT_EQ(answer->texts, QStringList{"partagé"});
    DatabaseService::shared().waitForWrites();
    EXPECT_EQ(DatabaseService::shared().getTranslation("7", "fr"), QStringLiteral("partagé"));
    EXPECT_EQ(translator.singleRequests, 0);
}

TEST_F(DescriptionTranslationManagerTest, FailuresAndNonTranslationsAreNotSaved) {
    for (const auto mode : {FakeTranslator::Mode::fail, FakeTranslator::Mode::echo}) {
        translator.mode = mode;
        auto answer = ask(QStringLiteral("A story"));
        ASSERT_TRUE(test::waitFor([&] { return !answer->texts.isEmpty(); }));
        EXPECT_EQ(answer->texts, QStringList{"A story"});
    }
    DatabaseService::shared().waitForWrites();
    EXPECT_FALSE(DatabaseService::shared().getTranslation("7", "fr"));
    EXPECT_EQ(db->writes, 0);
}

TEST_F(DescriptionTranslationManagerTest, EmptyVideoIdTranslatesWithoutSaving) {
    auto answer = ask(QStringLiteral("A story"), QString());
    ASSERT_TRUE(test::waitFor([&] { return !answer->texts.isEmpty(); }));
    EXPECT_EQ(answer->texts, QStringList{"fr:A story"});
    EXPECT_EQ(db->reads, 0);
    EXPECT_EQ(db->writes, 0);
}

TEST_F(DescriptionTranslationManagerTest, CancelledTokenDeliversNothing) {
    translator.mode = FakeTranslator::Mode::silent;
    auto answer = ask(QStringLiteral("A story"));
    ASSERT_TRUE(test::waitFor([&] { return translator.singleRequests == 1; }));
    answer->token.reset();
    test::spin(30);
    EXPECT_TRUE(answer->texts.isEmpty());
    EXPECT_EQ(db->writes, 0);
}
