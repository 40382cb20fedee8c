#include "platform/core/AppConfig.h"
#include "platform/data/RealtimeDatabase.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeRestTransport.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace corvale {
namespace {

struct Result {
    bool done = false;
    std::optional<Error> error;
    DataSnapshot snapshot;
};

std::optional<Error> put(const DatabaseReference& ref, const QJsonValue& value) {
    auto r = std::make_shared<Result>();
    ref.setValue(value, [r](std::optional<Error> e) {
        r->error = e;
        r->done = true;
    });
    EXPECT_TRUE(test::waitFor([r] { return r->done; }));
    return r->error;
}

std::shared_ptr<Result> get(const DatabaseReference& ref) {
    auto r = std::make_shared<Result>();
    ref.observeSingleEvent(
        [r](DataSnapshot s) {
            r->snapshot = s;
            r->done = true;
        },
        [r](Error e) {
            r->error = e;
            r->done = true;
        });
    EXPECT_TRUE(test::waitFor([r] { return r->done; }));
    return r;
}

bool denied(const std::optional<Error>& error) {
    const auto* typed = error ? error->as<RealtimeDatabaseError>() : nullptr;
    return typed && typed->code == RealtimeDatabaseError::Code::permissionDenied;
}

class RealtimeDatabaseDevServerTest : public testing::Test {
protected:
    void SetUp() override {
        test::seedDevServerSessions({{QStringLiteral("alice-token"), 11}, {QStringLiteral("bob-token"), 12}});
        server = std::make_unique<test::DevServer>();
        ASSERT_TRUE(server->isRunning());
        url = QUrl(AppConfig::string(QStringLiteral("realtimeDatabase/url")));
        ASSERT_TRUE(url.isValid() && !url.isEmpty());
    }
    std::shared_ptr<RealtimeDatabase> clientWithToken(const QString& token) {
        auto db = std::make_shared<RealtimeDatabase>(url, std::make_unique<RealtimeRestTransport>(url));
        db->setAuthTokenProvider([token] { return token; });
        return db;
    }
    std::unique_ptr<test::DevServer> server;
    QUrl url;
};

TEST_F(RealtimeDatabaseDevServerTest, UserReadsAndWritesOnlyItsOwnNode) {
    auto alice = clientWithToken(QStringLiteral("alice-token"));
    auto own = alice->reference().child(QStringLiteral("users/11/favorites/1001"));
    EXPECT_FALSE(put(own, QJsonObject{{"videoId", "1001"}, {"addedAt", 1700000000}}));
    auto read = get(own);
    ASSERT_FALSE(read->error);
    EXPECT_EQ(read->snapshot.value().toObject().value(QStringLiteral("addedAt")).toInteger(), 1700000000);

    EXPECT_TRUE(denied(put(alice->reference().child(QStringLiteral("users/12/favorites/1")), 1)));
    EXPECT_TRUE(denied(get(alice->reference().child(QStringLiteral("users")))->error));
    EXPECT_TRUE(denied(get(alice->reference())->error));

    auto bob = clientWithToken(QStringLiteral("bob-token"));
    EXPECT_TRUE(denied(get(bob->reference().child(QStringLiteral("users/11/favorites")))->error));
}

TEST_F(RealtimeDatabaseDevServerTest, UnknownOrMissingTokenIsRefused) {
    auto stranger = clientWithToken(QStringLiteral("forged"));
    EXPECT_TRUE(denied(get(stranger->reference().child(QStringLiteral("users/11")))->error));
    // Even the open caches refuse a token the server never issued.
    EXPECT_TRUE(denied(get(stranger->reference().child(QStringLiteral("subtitleTranslations/x")))->error));
    auto anonymous = clientWithToken(QString());
    EXPECT_TRUE(denied(put(anonymous->reference().child(QStringLiteral("users/11/meta")), 1)));
}

TEST_F(RealtimeDatabaseDevServerTest, TranslationCachesAreReadByEveryoneAndWrittenBySignedInUsers) {
    auto anonymous = clientWithToken(QString());
    auto alice = clientWithToken(QStringLiteral("alice-token"));
    for (const auto* node : {"subtitleTranslations/abc/zh-Hans", "descriptionTranslations/1001/en"}) {
        const auto path = QString::fromLatin1(node);
        EXPECT_TRUE(denied(put(anonymous->reference().child(path), QStringLiteral("forged")))) << node;
        EXPECT_FALSE(put(alice->reference().child(path), QStringLiteral("text"))) << node;
        EXPECT_EQ(get(clientWithToken(QString())->reference().child(path))->snapshot.value().toString(),
                  QStringLiteral("text"))
            << node;
        // Nor may an anonymous client remove what a user wrote.
        auto anonymousRemove = std::make_shared<Result>();
        auto remover = clientWithToken(QString());
        remover->reference().child(path).removeValue([anonymousRemove](std::optional<Error> e) {
            anonymousRemove->error = e;
            anonymousRemove->done = true;
        });
        ASSERT_TRUE(test::waitFor([anonymousRemove] { return anonymousRemove->done; }));
        EXPECT_TRUE(denied(anonymousRemove->error)) << node;
    }
}

TEST_F(RealtimeDatabaseDevServerTest, TreeIsPersistedAndArraysReadBack) {
    {
        auto alice = clientWithToken(QStringLiteral("alice-token"));
        EXPECT_FALSE(put(alice->reference().child(QStringLiteral("users/11/list")), QJsonArray{"a", "b"}));
        EXPECT_EQ(get(alice->reference().child(QStringLiteral("users/11/list")))->snapshot.value(),
                  QJsonValue(QJsonArray{"a", "b"}));
    } // closes the client's connections, so the server stops at once
    server.reset();
    server = std::make_unique<test::DevServer>();
    url = QUrl(AppConfig::string(QStringLiteral("realtimeDatabase/url")));
    auto again = clientWithToken(QStringLiteral("alice-token"));
    EXPECT_EQ(get(again->reference().child(QStringLiteral("users/11/list/1")))->snapshot.value().toString(),
              QStringLiteral("b"));
}

TEST_F(RealtimeDatabaseDevServerTest, StoppedServerMeansOffline) {
    auto alice = clientWithToken(QStringLiteral("alice-token"));
    server.reset();
    const auto error = get(alice->reference().child(QStringLiteral("users/11/meta")))->error;
    ASSERT_TRUE(error);
    ASSERT_NE(error->as<RealtimeDatabaseError>(), nullptr);
    EXPECT_TRUE(error->as<RealtimeDatabaseError>()->isOffline());
}

} // namespace
} // namespace corvale
