#include "Networking/EncryptedRequestBuilder.h"
#include "Networking/APIEnvironment.h"
#include "Networking/APIError.h"
#include "Networking/CryptoService.h"
#include "Networking/SignatureGenerator.h"
#include "Networking/TimeStampManager.h"
#include "platform/core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

APIConfiguration testConfig() {
    return {QStringLiteral("http://127.0.0.1:9"), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"),
            QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA543210"), QStringLiteral("0123456789abcdef"),
            QStringLiteral("signingkeysigningkeysigningkey12")};
}

QString decryptedP(const QString& p) {
    const auto config = testConfig();
    return QString::fromUtf8(
        CryptoService::decrypt(QByteArray::fromBase64(p.toLatin1()), config.requestKey, config.iv).value());
}

class EncryptedRequestBuilderTest : public testing::Test {
protected:
    TimeStampManager clock{[] { return qint64(1700000000); }};
    EncryptedRequestBuilder builder{testConfig(), clock};
};

} // namespace

TEST_F(EncryptedRequestBuilderTest, GetCarriesOnlyPInTheQueryAndSignsIt) {
    const auto request =
        builder.buildRequest(QStringLiteral("/qorn/show/detail"), HTTPMethod::GET, {{QStringLiteral("show_id"), 7}});
    ASSERT_TRUE(request.hasValue());
    const auto& r = request.value();
    EXPECT_EQ(r.url.path(), QStringLiteral("/qorn/show/detail"));
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.timeoutMs, 60000);

    // "+", "/" and "=" travel escaped so that the server reads the Base64 text unchanged.
    const auto query = r.url.query(QUrl::FullyEncoded);
    ASSERT_TRUE(query.startsWith(QStringLiteral("p=")));
    EXPECT_FALSE(query.mid(2).contains(QRegularExpression(QStringLiteral("[+/=&]"))));
    const auto p = QUrl::fromPercentEncoding(query.mid(2).toLatin1());
    EXPECT_EQ(decryptedP(p), QStringLiteral("{\"show_id\":7}"));

    const auto& h = r.headers;
    EXPECT_EQ(h.value(QStringLiteral("X-Timestamp")), QStringLiteral("1700000000"));
    EXPECT_EQ(h.value(QStringLiteral("X-Reqid")).size(), 36);
    EXPECT_EQ(h.value(QStringLiteral("X-Reqid")), h.value(QStringLiteral("X-Reqid")).toUpper());
    const auto signedText =
        QStringLiteral("/qorn/show/detail-") + p + QStringLiteral("-1700000000-") + h.value(QStringLiteral("X-Reqid"));
    EXPECT_EQ(h.value(QStringLiteral("X-Sign")), SignatureGenerator::signature(testConfig().signingKey, signedText));
    EXPECT_EQ(h.value(QStringLiteral("Client-Version")), QStringLiteral("1.0.4"));
    EXPECT_EQ(h.value(QStringLiteral("Client-Type")), QStringLiteral("2"));
    EXPECT_EQ(h.value(QStringLiteral("X-Channel")), QStringLiteral("23"));
}

TEST_F(EncryptedRequestBuilderTest, PostCarriesPInAJsonBodyAndSignsNoBody) {
    const auto request = builder.buildRequest(QStringLiteral("/qorn/user/email/login"), HTTPMethod::POST,
                                              {{QStringLiteral("show_id"), 7}});
    ASSERT_TRUE(request.hasValue());
    const auto& r = request.value();
    EXPECT_FALSE(r.url.hasQuery());
    EXPECT_EQ(r.headers.value(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    const auto body = QJsonDocument::fromJson(r.body).object();
    ASSERT_EQ(body.keys(), QStringList{QStringLiteral("p")});
    EXPECT_EQ(decryptedP(body.value(QStringLiteral("p")).toString()), QStringLiteral("{\"show_id\":7}"));
    const auto signedText =
        QStringLiteral("/qorn/user/email/login-1700000000-") + r.headers.value(QStringLiteral("X-Reqid"));
    EXPECT_EQ(r.headers.value(QStringLiteral("X-Sign")),
              SignatureGenerator::signature(testConfig().signingKey, signedText));
}

TEST_F(EncryptedRequestBuilderTest, EmptyParametersStillSendTheEncryptionOfAnEmptyObject) {
    const auto r = builder.buildRequest(QStringLiteral("/qorn/class/list"), HTTPMethod::GET, {}).value();
    EXPECT_EQ(decryptedP(QUrlQuery(r.url).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded)),
              QStringLiteral("{}"));
}

TEST_F(EncryptedRequestBuilderTest, TwoRequestsInOneSecondDifferInIdAndSignature) {
    const auto a = builder.buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::POST, {}).value();
    const auto b = builder.buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::POST, {}).value();
    EXPECT_NE(a.headers.value(QStringLiteral("X-Reqid")), b.headers.value(QStringLiteral("X-Reqid")));
    EXPECT_NE(a.headers.value(QStringLiteral("X-Sign")), b.headers.value(QStringLiteral("X-Sign")));
}

TEST_F(EncryptedRequestBuilderTest, HeadersFollowTheAppServicesAndNeverLogSecrets) {
    Log::Capture capture;
    auto headersWith = [this](APIEnvironment environment) {
        APIEnvironment::install(std::move(environment));
        return builder.buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::GET, {{QStringLiteral("a"), 1}})
            .value()
            .headers;
    };
    auto plain = headersWith({});
    EXPECT_FALSE(plain.contains(QStringLiteral("Authorization")));
    EXPECT_EQ(plain.value(QStringLiteral("X-Actreg")), plain.value(QStringLiteral("X-Sysreg")));
    EXPECT_EQ(plain.value(QStringLiteral("X-Forenv")), QStringLiteral("0"));

    APIEnvironment empty;
    empty.userToken = [] { return QString(); };
    EXPECT_FALSE(headersWith(empty).contains(QStringLiteral("Authorization")));

    APIEnvironment full;
    full.userToken = [] { return QStringLiteral("tok-123"); };
    full.deviceId = [] { return QStringLiteral("DEVICE-1"); };
    full.apiLanguageCode = [] { return QStringLiteral("zh_CN"); };
    full.systemRegion = [] { return QStringLiteral("DE"); };
    full.actualRegion = [] { return std::optional<QString>(QStringLiteral("us")); };
    full.environmentFlags = [] { return 1 + 2; };
    const auto h = headersWith(full);
    EXPECT_EQ(h.value(QStringLiteral("Authorization")), QStringLiteral("tok-123"));
    EXPECT_EQ(h.value(QStringLiteral("X-Deviceid")), QStringLiteral("DEVICE-1"));
    EXPECT_EQ(h.value(QStringLiteral("X-Language")), QStringLiteral("zh_CN"));
    EXPECT_EQ(h.value(QStringLiteral("X-Sysreg")), QStringLiteral("DE"));
    EXPECT_EQ(h.value(QStringLiteral("X-Actreg")), QStringLiteral("us"));
    EXPECT_EQ(h.value(QStringLiteral("X-Forenv")), QStringLiteral("3"));
    for (const auto& line : capture.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("tok-123")));
}

TEST_F(EncryptedRequestBuilderTest, FailuresComeOutTyped) {
    EncryptedRequestBuilder noHost({QStringLiteral("not a url"), testConfig().requestKey, testConfig().responseKey,
                                    testConfig().iv, testConfig().signingKey},
                                   clock);
    const auto invalid = noHost.buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::GET, {});
    ASSERT_FALSE(invalid.hasValue());
    ASSERT_TRUE(invalid.error().is<APIError>());
    EXPECT_EQ(invalid.error().as<APIError>()->kind, APIError::Kind::invalidURL);

    const auto notJSON = builder.buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::GET,
                                              {{QStringLiteral("when"), QDateTime::currentDateTime()}});
    ASSERT_FALSE(notJSON.hasValue());
    ASSERT_TRUE(notJSON.error().is<APIError>());
    EXPECT_EQ(notJSON.error().as<APIError>()->kind, APIError::Kind::encryptionError);
    EXPECT_EQ(notJSON.error().as<APIError>()->cryptoError, CryptoError::jsonSerializationFailed());

    auto config = testConfig();
    config.requestKey.chop(1);
    const auto badKey =
        EncryptedRequestBuilder(config, clock).buildRequest(QStringLiteral("/qorn/x"), HTTPMethod::GET, {});
    ASSERT_FALSE(badKey.hasValue());
    // The CryptoError arrives unwrapped.
    ASSERT_TRUE(badKey.error().is<CryptoError>());
    EXPECT_EQ(*badKey.error().as<CryptoError>(), CryptoError::keyLengthInvalid(32, 31));
}

TEST(TimeStampManagerTest, OffsetFollowsTheThreshold) {
    qint64 now = 1700000000;
    TimeStampManager manager([&now] { return now; });
    manager.updateServerTime(now + 30);
    EXPECT_EQ(manager.timeAdjustDiff(), 0);
    manager.updateServerTime(now + 31);
    EXPECT_EQ(manager.timeAdjustDiff(), 31);
    EXPECT_EQ(manager.currentTimestamp(), now + 31);
    manager.updateServerTime(now - 100);
    EXPECT_EQ(manager.timeAdjustDiff(), -100); // replaced, never averaged
    manager.updateServerTime(now - 5);
    EXPECT_EQ(manager.timeAdjustDiff(), 0);
    EXPECT_EQ(manager.currentTimestamp(), now);
}
