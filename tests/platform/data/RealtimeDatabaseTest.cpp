#include "platform/data/RealtimeDatabase.h"
#include "platform/core/AppPaths.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeTree.h"
#include "support/InMemoryRealtimeServer.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace corvale {
namespace {

// The outcome of one operation, filled on the main queue.
struct Outcome {
    bool done = false;
    std::optional<Error> error;
    std::optional<DataSnapshot> snapshot;
};

std::shared_ptr<Outcome> write(const DatabaseReference& ref, const QJsonValue& value) {
    auto outcome = std::make_shared<Outcome>();
    ref.setValue(value, [outcome](std::optional<Error> error) {
        outcome->error = std::move(error);
        outcome->done = true;
    });
    return outcome;
}

std::shared_ptr<Outcome> read(const DatabaseReference& ref) {
    auto outcome = std::make_shared<Outcome>();
    ref.observeSingleEvent(
        [outcome](DataSnapshot s) {
            outcome->snapshot = std::move(s);
            outcome->done = true;
        },
        [outcome](Error e) {
            outcome->error = std::move(e);
            outcome->done = true;
        });
    return outcome;
}

std::shared_ptr<Outcome> finished(std::shared_ptr<Outcome> outcome) {
    EXPECT_TRUE(test::waitFor([&] { return outcome->done; }));
    return outcome;
}

RealtimeDatabaseError::Code codeOf(const std::optional<Error>& error) {
    EXPECT_TRUE(error.has_value());
    const auto* typed = error ? error->as<RealtimeDatabaseError>() : nullptr;
    EXPECT_NE(typed, nullptr);
    return typed ? typed->code : RealtimeDatabaseError::Code::serverError;
}

// The state a database with persistence left on disk for `url`.
QJsonObject persistedState(const QUrl& url) {
    const auto hash =
        QCryptographicHash::hash(url.toString(QUrl::StripTrailingSlash).toUtf8(), QCryptographicHash::Sha1).toHex();
    QFile file(AppPaths::documentsDirectory() + QStringLiteral("/RealtimeDatabase/") + QString::fromLatin1(hash) +
               QStringLiteral(".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

class RealtimeDatabaseTest : public testing::Test {
protected:
    std::shared_ptr<InMemoryRealtimeServer> server = std::make_shared<InMemoryRealtimeServer>();
    std::shared_ptr<RealtimeDatabase> database =
        std::make_shared<RealtimeDatabase>(QUrl(QStringLiteral("https://tree.test")), server->makeTransport());
};

TEST(RealtimeTreeTest, PathSegmentsAreValidated) {
    struct Case {
        const char* path;
        bool valid;
    };
    const Case cases[] = {
        {"users/42/history/1001", true},
        {"subtitleTranslations/zh-Hans/abc", true},
        {"a b/ü", true},
        {"..", false},
        {"users/../admin", false},
        {"users//history", false},
        {"users/", false},
        {"a.b", false},
        {"a$b", false},
        {"a#b", false},
        {"a[0]", false},
        {"line\nbreak", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealtimeTree::parsePath(QString::fromUtf8(c.path)).has_value(), c.valid) << c.path;
}

TEST(RealtimeTreeTest, ConsecutiveIntegerKeysReadBackAsAnArray) {
    const QJsonObject sequential{{"0", "a"}, {"1", "b"}, {"2", "c"}};
    EXPECT_EQ(RealtimeTree::readForm(sequential), QJsonValue(QJsonArray{"a", "b", "c"}));
    const QJsonObject gap{{"0", "a"}, {"2", "c"}};
    EXPECT_TRUE(RealtimeTree::readForm(gap).isObject());
    const QJsonObject showIds{{"1001", QJsonObject{{"videoId", "1001"}}}};
    EXPECT_TRUE(RealtimeTree::readForm(showIds).isObject());
}

TEST_F(RealtimeDatabaseTest, WritesReadsAndRemovals) {
    auto node = database->reference().child(QStringLiteral("users/7/favorites/1001"));
    const QJsonObject favourite{{"videoId", "1001"}, {"addedAt", 1700000000}};
    EXPECT_FALSE(finished(write(node, favourite))->error);
    EXPECT_EQ(server->value(QStringLiteral("users/7/favorites/1001")), QJsonValue(favourite));

    auto snapshot = finished(read(node))->snapshot;
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->exists());
    EXPECT_EQ(snapshot->key(), QStringLiteral("1001"));
    EXPECT_EQ(snapshot->value(), QJsonValue(favourite));

    // An empty object removes the node, and the emptied parents with it.
    EXPECT_FALSE(finished(write(node, QJsonObject()))->error);
    EXPECT_TRUE(server->value(QStringLiteral("users/7")).isNull());
    EXPECT_FALSE(finished(read(node))->snapshot->exists());

    EXPECT_FALSE(finished(write(node, favourite))->error);
    auto removed = std::make_shared<Outcome>();
    node.removeValue([removed](std::optional<Error> e) {
        removed->error = e;
        removed->done = true;
    });
    EXPECT_FALSE(finished(removed)->error);
    EXPECT_TRUE(server->value(QStringLiteral("users/7/favorites/1001")).isNull());
}

TEST_F(RealtimeDatabaseTest, ForbiddenPathsNeverReachTheServer) {
    for (const auto* path : {"users/../1", "users//favorites", "a.b", ""}) {
        auto ref = database->reference().child(QString::fromUtf8(path));
        EXPECT_EQ(codeOf(finished(write(ref, 1))->error), RealtimeDatabaseError::Code::invalidPath) << path;
        EXPECT_EQ(codeOf(finished(read(ref))->error), RealtimeDatabaseError::Code::invalidPath) << path;
    }
    // A key inside a written value is a path segment too.
    auto ref = database->reference().child(QStringLiteral("users/1"));
    EXPECT_EQ(codeOf(finished(write(ref, QJsonObject{{"a/b", 1}}))->error), RealtimeDatabaseError::Code::invalidPath);
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(RealtimeDatabaseTest, RefusedReadIsCancelled) {
    server->setValue(QStringLiteral("users/2/meta"), QJsonObject{{"historyVersion", 5}});
    server->denyReadsBelow(QStringLiteral("users/2"));
    EXPECT_EQ(codeOf(finished(read(database->reference().child(QStringLiteral("users/2/meta"))))->error),
              RealtimeDatabaseError::Code::permissionDenied);
}

TEST_F(RealtimeDatabaseTest, UnreadableAnswerCancelsTheRead) {
    class Garbage final : public RealtimeTransport {
    public:
        void send(const RealtimeRequest&, std::function<void(RealtimeResponse)> done) override {
            done(RealtimeResponse{true, 200, "<html>"});
        }
    };
    auto db = std::make_shared<RealtimeDatabase>(QUrl(QStringLiteral("https://g.test")), std::make_unique<Garbage>());
    EXPECT_EQ(codeOf(finished(read(db->reference().child(QStringLiteral("x"))))->error),
              RealtimeDatabaseError::Code::malformedResponse);
}

// The retry interval outlasts what a busy machine puts between an answer and the test's next look.
constexpr int retryIntervalMs = 300;

TEST_F(RealtimeDatabaseTest, OfflineWritesAreJournaledAndReachTheServerWhenItIsBack) {
    database->setRetryInterval(retryIntervalMs);
    auto meta = database->reference().child(QStringLiteral("users/3/meta"));
    EXPECT_FALSE(finished(write(meta, QJsonObject{{"favoritesVersion", 1}}))->error);

    server->setOffline(true);
    auto history = database->reference().child(QStringLiteral("users/3/history/9"));
    EXPECT_EQ(codeOf(finished(write(history, QJsonObject{{"videoId", "9"}}))->error),
              RealtimeDatabaseError::Code::offline);
    EXPECT_TRUE(database->isOffline());
    EXPECT_EQ(database->pendingWriteCount(), 1);

    // A node the mirror knows is answered from it; an unknown one fails with the offline error.
    auto mirrored = finished(read(meta))->snapshot;
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->value().toObject().value(QStringLiteral("favoritesVersion")).toInt(), 1);
    EXPECT_EQ(codeOf(finished(read(database->reference().child(QStringLiteral("users/3/favorites"))))->error),
              RealtimeDatabaseError::Code::offline);

    server->setOffline(false);
    EXPECT_TRUE(test::waitFor([&] { return database->pendingWriteCount() == 0; }));
    EXPECT_EQ(server->value(QStringLiteral("users/3/history/9")), QJsonValue(QJsonObject{{"videoId", "9"}}));
    EXPECT_FALSE(database->isOffline());
}

// A database dropped while its journal is still being read (a sign-out at start, a test's end) waits for the read
// and is gone quietly: the read's answer finds nothing of it. The read ends inside Qt, where no sanitizer looks:
// a use of the gone database's context there crashes this test's process in most runs.
TEST_F(RealtimeDatabaseTest, ADatabaseDroppedWhileItsJournalIsReadIsGoneQuietly) {
    const QUrl url(QStringLiteral("https://dropped.test"));
    {
        // A journal large enough that reading it outlasts the drop.
        auto first = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
        first->setPersistenceEnabled(true);
        server->setOffline(true);
        const QJsonObject entry{{"note", QString(2000, QLatin1Char('x'))}};
        for (int i = 0; i < 300; ++i)
            write(first->reference().child(QStringLiteral("users/4/history/%1").arg(i)), entry);
        finished(write(first->reference().child(QStringLiteral("users/4/history/last")), entry));
    }
    for (int round = 0; round < 20; ++round) {
        auto dropped = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
        dropped->setPersistenceEnabled(true);
        dropped.reset();
    }
    test::spin(50);
}

TEST_F(RealtimeDatabaseTest, JournalSurvivesARestartWithPersistence) {
    const QUrl url(QStringLiteral("https://persisted.test"));
    {
        auto first = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
        first->setPersistenceEnabled(true);
        server->setOffline(true);
        finished(write(first->reference().child(QStringLiteral("users/4/favorites/1")), QJsonObject{{"a", 1}}));
        finished(write(first->reference().child(QStringLiteral("users/4/favorites/2")), QJsonObject{{"b", 2}}));
        // The last write's save is still waiting for the event loop when the client goes.
        write(first->reference().child(QStringLiteral("users/4/favorites/1")), QJsonValue());
    }
    server->setOffline(false);
    auto second = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
    second->setPersistenceEnabled(true);
    server->clearRequests();
    EXPECT_TRUE(test::waitFor([&] { return server->writeCount() == 3 && second->pendingWriteCount() == 0; }));
    EXPECT_EQ(server->value(QStringLiteral("users/4/favorites")),
              QJsonValue(QJsonObject{{"2", QJsonObject{{"b", 2}}}}));
}

TEST_F(RealtimeDatabaseTest, RefusedQueuedWriteIsReportedAndDropped) {
    server->failWritesAfter(1);
    auto ok = write(database->reference().child(QStringLiteral("a")), 1);
    auto refused = write(database->reference().child(QStringLiteral("b")), 2);
    EXPECT_FALSE(finished(ok)->error);
    EXPECT_EQ(codeOf(finished(refused)->error), RealtimeDatabaseError::Code::serverError);
    EXPECT_EQ(database->pendingWriteCount(), 0);
}

// A write the server refuses as unauthorised (the session ended, the account is gone) is told to whoever checks the
// session; a write refused for another reason, or read refused, is not.
TEST_F(RealtimeDatabaseTest, AWriteRefusedAsUnauthorisedIsTold) {
    class Refusing final : public RealtimeTransport {
    public:
        explicit Refusing(int status)
            : status_(status) {}
        void send(const RealtimeRequest&, std::function<void(RealtimeResponse)> done) override {
            done(RealtimeResponse{true, status_, R"({"error":"refused"})"});
        }

    private:
        int status_;
    };
    for (const auto& [status, told] : {std::pair{401, 1}, std::pair{403, 1}, std::pair{500, 0}}) {
        SCOPED_TRACE(status);
        auto db = std::make_shared<RealtimeDatabase>(QUrl(QStringLiteral("https://refusing%1.test").arg(status)),
                                                     std::make_unique<Refusing>(status));
        int refusals = 0;
        db->setWriteRefusedHandler([&] { ++refusals; });
        EXPECT_TRUE(finished(write(db->reference().child(QStringLiteral("a")), 1))->error);
        EXPECT_TRUE(finished(read(db->reference().child(QStringLiteral("b"))))->error);
        test::spin(5);
        EXPECT_EQ(refusals, told);
    }
}

TEST_F(RealtimeDatabaseTest, EveryRequestCarriesTheSessionToken) {
    database->setAuthTokenProvider([] { return QStringLiteral("tok-123"); });
    finished(read(database->reference().child(QStringLiteral("users/1"))));
    EXPECT_EQ(server->lastToken(), QStringLiteral("tok-123"));
}

TEST_F(RealtimeDatabaseTest, WorksFromAnotherThread) {
    std::shared_ptr<Outcome> outcome;
    std::thread worker([&] { outcome = write(database->reference().child(QStringLiteral("t/1")), true); });
    worker.join();
    EXPECT_FALSE(finished(outcome)->error);
    EXPECT_EQ(server->value(QStringLiteral("t/1")), QJsonValue(true));
}

// Writes queued offline belong to the user who made them: replayed with that user's session only, and gone with
// what the mirror kept of that user when the user signs out and clears the device.
TEST_F(RealtimeDatabaseTest, QueuedWritesBelongToTheirUser) {
    QString user = QStringLiteral("3");
    database->setUserProvider([&] { return user; });
    database->setAuthTokenProvider([&] { return QStringLiteral("token-") + user; });
    database->setRetryInterval(retryIntervalMs);
    server->setOffline(true);
    finished(write(database->reference().child(QStringLiteral("users/3/favorites/9")), QJsonObject{{"videoId", "9"}}));
    EXPECT_EQ(database->pendingWriteCount(), 1);

    // Another user signs in while the server is back: user 3's write waits, user 4's own write goes out.
    user = QStringLiteral("4");
    server->setOffline(false);
    server->clearRequests();
    // On a busy machine a retry of user 3's write can still be on its way to the offline server: user 4's write
    // is then answered "offline" but stays queued, and goes out with the next try.
    write(database->reference().child(QStringLiteral("users/4/meta")), 1);
    ASSERT_TRUE(test::waitFor([&] { return server->value(QStringLiteral("users/4/meta")) == QJsonValue(1); }));
    test::spin(60);
    EXPECT_EQ(server->requests(), QStringList{"PUT users/4/meta"});
    EXPECT_TRUE(server->value(QStringLiteral("users/3/favorites/9")).isNull());
    EXPECT_EQ(database->pendingWriteCount(), 1);

    // User 3 back: the write goes out with user 3's token.
    user = QStringLiteral("3");
    finished(read(database->reference().child(QStringLiteral("users/3/meta"))));
    EXPECT_TRUE(test::waitFor([&] { return database->pendingWriteCount() == 0; }));
    EXPECT_TRUE(server->value(QStringLiteral("users/3/favorites/9")).isObject());
}

// A write made for user 3 that reaches the client once 3 has left (a task queued before the sign-out) is refused:
// it neither leaves with the next session's token nor stays in the mirror or the journal.
TEST_F(RealtimeDatabaseTest, WriteMadeForAUserWhoLeftIsRefused) {
    QString user;
    database->setUserProvider([&] { return user; });
    const auto forThree = database->reference().child(QStringLiteral("users/3")).writingFor(QStringLiteral("3"));
    for (const auto& signedIn : {QString(), QStringLiteral("4")}) {
        SCOPED_TRACE(signedIn.toStdString());
        user = signedIn;
        EXPECT_EQ(codeOf(finished(write(forThree.child(QStringLiteral("favorites/9")), 1))->error),
                  RealtimeDatabaseError::Code::cancelled);
        EXPECT_EQ(database->pendingWriteCount(), 0);
        EXPECT_TRUE(database->mirroredValue(QStringLiteral("users/3/favorites/9")).isNull());
        EXPECT_TRUE(server->requests().isEmpty());
    }
    user = QStringLiteral("3");
    EXPECT_FALSE(finished(write(forThree.child(QStringLiteral("favorites/9")), 1))->error);
    EXPECT_EQ(server->requests(), QStringList{"PUT users/3/favorites/9"});
}

TEST_F(RealtimeDatabaseTest, SignOutAndClearDropsTheUsersJournalAndMirror) {
    const QUrl url(QStringLiteral("https://owned.test"));
    {
        auto first = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
        first->setPersistenceEnabled(true);
        first->setUserProvider([] { return QStringLiteral("3"); });
        finished(write(first->reference().child(QStringLiteral("users/3/meta")), 5));
        server->setOffline(true);
        finished(write(first->reference().child(QStringLiteral("users/3/favorites/9")), QJsonObject{{"a", 1}}));
        EXPECT_EQ(first->pendingWriteCount(), 1);
        first->dropUserData(QStringLiteral("3"), QStringLiteral("users/3"));
        test::spin(20);
        EXPECT_EQ(first->pendingWriteCount(), 0);
        EXPECT_TRUE(first->mirroredValue(QStringLiteral("users/3/meta")).isNull());
    }
    // Nothing of user 3 survives in the persisted state either.
    server->setOffline(false);
    server->clearRequests();
    auto second = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
    second->setPersistenceEnabled(true);
    second->setUserProvider([] { return QStringLiteral("3"); });
    test::spin(60);
    EXPECT_EQ(second->pendingWriteCount(), 0);
    EXPECT_EQ(server->writeCount(), 0);
    EXPECT_TRUE(second->mirroredValue(QStringLiteral("users/3/meta")).isNull());
}

// A request still on its way when the user signs out and clears the device: a read of the user's node (or of a node
// above it), or one of the user's writes. Its answer must not put the user's data back into the mirror or the
// journal, in memory or on disk.
TEST_F(RealtimeDatabaseTest, ARequestOnItsWayAtSignOutAndClearBringsNothingBack) {
    const struct {
        const char* name;
        bool isWrite;
        std::function<std::shared_ptr<Outcome>(const DatabaseReference&)> send;
    } cases[] = {
        {"read of the node", false,
         [](const DatabaseReference& root) { return read(root.child(QStringLiteral("users/3"))); }},
        {"read below", false,
         [](const DatabaseReference& root) { return read(root.child(QStringLiteral("users/3/meta"))); }},
        {"read above", false, [](const DatabaseReference& root) { return read(root.child(QStringLiteral("users"))); }},
        {"write", true,
         [](const DatabaseReference& root) {
             return write(root.child(QStringLiteral("users/3/history/9")), QJsonObject{{"t", 1}});
         }},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url(QStringLiteral("https://on-its-way.test/%1").arg(++index));
        {
            auto first = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
            first->setPersistenceEnabled(true);
            first->setUserProvider([] { return QStringLiteral("3"); });
            finished(write(first->reference().child(QStringLiteral("users/3/meta")), 5));
            const auto pending = c.send(first->reference());
            // The answer is on its way (the server answers on a later turn) when the device is cleared.
            first->dropUserData(QStringLiteral("3"), QStringLiteral("users/3"));
            finished(pending);
            if (!c.isWrite) {
                EXPECT_TRUE(pending->error.has_value()) << "the cleared data was delivered";
            }
            test::spin(20);
            EXPECT_EQ(first->pendingWriteCount(), 0);
            for (const auto& path : {QStringLiteral("users/3/meta"), QStringLiteral("users/3/history/9")}) {
                EXPECT_TRUE(first->mirroredValue(path).isNull()) << path.toStdString();
            }
        }
        // What the file keeps, read as it stands (the mirror is read back only below paths it knows).
        const QJsonObject state = persistedState(url);
        EXPECT_TRUE(state.value(QStringLiteral("journal")).toArray().isEmpty()) << "a write kept on disk";
        EXPECT_TRUE(
            state.value(QStringLiteral("mirror")).toObject().value(QStringLiteral("users")).toObject().isEmpty())
            << "the user's node kept on disk";
        server->setOffline(true);
        auto second = std::make_shared<RealtimeDatabase>(url, server->makeTransport());
        second->setPersistenceEnabled(true);
        second->setUserProvider([] { return QStringLiteral("3"); });
        test::spin(60);
        EXPECT_EQ(second->pendingWriteCount(), 0) << "a write kept on disk";
        for (const auto& path : {QStringLiteral("users/3/meta"), QStringLiteral("users/3/history/9")}) {
            EXPECT_TRUE(second->mirroredValue(path).isNull()) << path.toStdString() << " kept on disk";
        }
        server->setOffline(false);
    }
}

// Answers like the server behind it, but only when the test releases the requests it holds.
class HeldTransport final : public RealtimeTransport {
public:
    explicit HeldTransport(std::unique_ptr<RealtimeTransport> inner)
        : inner_(std::move(inner)) {}
    void send(const RealtimeRequest& request, std::function<void(RealtimeResponse)> done) override {
        held_.push_back([this, request, done] { inner_->send(request, done); });
    }
    [[nodiscard]] std::size_t heldCount() const { return held_.size(); }
    void release() {
        auto all = std::exchange(held_, {});
        for (auto& send : all)
            send();
    }

private:
    std::unique_ptr<RealtimeTransport> inner_;
    std::vector<std::function<void()>> held_;
};

// A write of the user's is on its way when they sign out and clear the device, and its answer is slow: the file on
// disk forgets the write at once, not when the answer comes (the app may be closed, or crash, before it does, and
// the next launch would replay the write of a user who left).
TEST_F(RealtimeDatabaseTest, AWriteOnItsWayAtSignOutAndClearLeavesTheFileAtOnce) {
    const QUrl url(QStringLiteral("https://held.test"));
    auto transport = std::make_unique<HeldTransport>(server->makeTransport());
    auto* held = transport.get();
    auto db = std::make_shared<RealtimeDatabase>(url, std::move(transport));
    db->setPersistenceEnabled(true);
    db->setUserProvider([] { return QStringLiteral("3"); });
    // What the file holds now, read as it stands.
    const auto onDisk = [&] {
        const auto hash =
            QCryptographicHash::hash(url.toString(QUrl::StripTrailingSlash).toUtf8(), QCryptographicHash::Sha1).toHex();
        QFile file(AppPaths::documentsDirectory() + QStringLiteral("/RealtimeDatabase/") + QString::fromLatin1(hash) +
                   QStringLiteral(".json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    };
    const auto usersOnDisk = [&] {
        return onDisk().value(QStringLiteral("mirror")).toObject().value(QStringLiteral("users")).toObject();
    };
    auto pending = write(db->reference().child(QStringLiteral("users/3/history/9")), QJsonObject{{"t", 1}});
    ASSERT_TRUE(test::waitFor([&] { return held->heldCount() == 1 && !usersOnDisk().isEmpty(); }));
    ASSERT_EQ(onDisk().value(QStringLiteral("journal")).toArray().size(), 1);

    db->dropUserData(QStringLiteral("3"), QStringLiteral("users/3"));
    ASSERT_TRUE(test::waitFor([&] { return usersOnDisk().isEmpty(); }));
    EXPECT_TRUE(onDisk().value(QStringLiteral("journal")).toArray().isEmpty())
        << "the cleared user's write is kept on disk while its answer is out";

    held->release();
    finished(pending);
}

} // namespace
} // namespace corvale
