#include "Networking/ResponseDecoder.h"
#include "Networking/APIError.h"
#include "Networking/CryptoService.h"
#include "Networking/JSONDecodingError.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

const APIConfiguration config{QStringLiteral("http://127.0.0.1:9"), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"),
                              QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA543210"), QStringLiteral("0123456789abcdef"),
                              QStringLiteral("signingkeysigningkeysigningkey12")};

QByteArray encrypted(const QByteArray& json, const QString& key = config.responseKey) {
    return CryptoService::encryptBytes(json, key, config.iv).value().toBase64();
}

// What a failed decoding produced, as a short name the table can compare.
QString failureName(const Error& error) {
    if (auto api = error.as<APIError>()) {
        if (api->kind == APIError::Kind::invalidResponse)
            return QStringLiteral("invalidResponse");
        if (api->kind == APIError::Kind::decryptionError && api->cryptoError == CryptoError::base64DecodingFailed())
            return QStringLiteral("base64");
        return QStringLiteral("api");
    }
    if (auto crypto = error.as<CryptoError>())
        return crypto->kind == CryptoError::Kind::decryptionFailed ? QStringLiteral("decryptionFailed")
                                                                   : QStringLiteral("crypto");
    if (error.is<JSONDecodingError>())
        return QStringLiteral("json");
    return QStringLiteral("other");
}

} // namespace

TEST(ResponseDecoderTest, PlainEnvelopesBecomeResponseDictionaries) {
    const ResponseDecoder decoder(config);
    const auto full =
        decoder.decodeResponse(R"({"code":100000,"msg":"ok","data":{"id":1,"score":8.5,"tags":[],"count":12.0}})")
            .value();
    EXPECT_EQ(full.value(QStringLiteral("code")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(full.value(QStringLiteral("code")).toLongLong(), 100000);
    EXPECT_EQ(full.value(QStringLiteral("msg")), QStringLiteral("ok"));
    EXPECT_FALSE(full.contains(QStringLiteral("time")));
    const auto data = full.value(QStringLiteral("data")).toMap();
    EXPECT_EQ(data.value(QStringLiteral("id")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(data.value(QStringLiteral("score")).metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(data.value(QStringLiteral("score")).toDouble(), 8.5);
    EXPECT_EQ(data.value(QStringLiteral("tags")).metaType().id(), QMetaType::QVariantList);
    EXPECT_TRUE(data.value(QStringLiteral("tags")).toList().isEmpty());
    EXPECT_EQ(data.value(QStringLiteral("count")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(data.value(QStringLiteral("count")).toLongLong(), 12);

    const auto withTime = decoder.decodeResponse(R"({"code":100000,"time":1700000000})").value();
    EXPECT_EQ(withTime.value(QStringLiteral("time")).toLongLong(), 1700000000);

    const auto text = decoder.decodeResponse(R"({"code":"100000"})").value();
    EXPECT_EQ(text.keys(), QStringList{QStringLiteral("code")});
    EXPECT_EQ(text.value(QStringLiteral("code")).metaType().id(), QMetaType::QString);

    EXPECT_FALSE(decoder.decodeResponse(R"({"code":100000,"data":null})").value().contains(QStringLiteral("data")));
    const auto nulls = decoder.decodeResponse(R"({"data":[null]})").value().value(QStringLiteral("data")).toList();
    ASSERT_EQ(nulls.size(), 1);
    EXPECT_EQ(nulls.first().metaType().id(), QMetaType::Nullptr);
    EXPECT_TRUE(decoder.decodeResponse("{}").value().isEmpty());

    // Every number passes through a 64-bit float.
    const auto big = decoder.decodeResponse(R"({"data":{"n":9007199254740993,"f":1e20,"t":3.0}})").value();
    const auto bigData = big.value(QStringLiteral("data")).toMap();
    EXPECT_EQ(bigData.value(QStringLiteral("n")).toLongLong(), 9007199254740992LL);
    EXPECT_EQ(bigData.value(QStringLiteral("f")).metaType().id(), QMetaType::Double);
    EXPECT_EQ(bigData.value(QStringLiteral("t")).metaType().id(), QMetaType::LongLong);
}

TEST(ResponseDecoderTest, EncipheredEnvelopesDecodeWithOrWithoutQuotes) {
    const ResponseDecoder decoder(config);
    const auto ciphertext = encrypted(R"({"code":"100000","msg":"ok","time":5,"data":{"list":[1,2]}})");
    for (const auto& body : {ciphertext, '"' + ciphertext + '"'}) {
        const auto response = decoder.decodeResponse(body);
        ASSERT_TRUE(response.hasValue()) << body.constData();
        EXPECT_EQ(response.value().value(QStringLiteral("code")), QStringLiteral("100000"));
        EXPECT_EQ(response.value().value(QStringLiteral("time")).toLongLong(), 5);
        EXPECT_EQ(response.value().value(QStringLiteral("data")).toMap().value(QStringLiteral("list")).toList().size(),
                  2);
    }
}

TEST(ResponseDecoderTest, EachBrokenBodyFailsWithItsOwnError) {
    const ResponseDecoder decoder(config);
    const auto ciphertext = encrypted(R"({"code":"100000"})");
    const struct {
        const char* name;
        QByteArray body;
        QString failure;
    } cases[] = {
        {"code of an unsupported type", R"({"code":true})", QStringLiteral("base64")},
        {"time given as text", R"({"code":100000,"time":"5"})", QStringLiteral("base64")},
        {"msg given as a number", R"({"msg":5})", QStringLiteral("base64")},
        {"not JSON at all", "<html>busy</html>", QStringLiteral("base64")},
        {"truncated JSON", R"({"code":"100000","da)", QStringLiteral("base64")},
        {"ciphertext with a trailing line break", ciphertext + '\n', QStringLiteral("base64")},
        {"Base64 without padding", ciphertext.left(ciphertext.indexOf('=')), QStringLiteral("base64")},
        {"not UTF-8", QByteArray("\xff\xfe\x00\x41", 4), QStringLiteral("invalidResponse")},
        {"empty quoted text", R"("")", QStringLiteral("decryptionFailed")},
        {"ciphertext of something that is no envelope", encrypted("[1,2]"), QStringLiteral("json")},
        {"ciphertext of an envelope with a bad member", encrypted(R"({"time":1.5})"), QStringLiteral("json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = decoder.decodeResponse(c.body);
        ASSERT_FALSE(result.hasValue());
        EXPECT_EQ(failureName(result.error()).toStdString(), c.failure.toStdString());
    }

    // Made with the request key: the padding breaks (or, rarely, the bytes are no JSON).
    const auto wrongKey = decoder.decodeResponse(encrypted(R"({"code":"100000"})", config.requestKey));
    ASSERT_FALSE(wrongKey.hasValue());
    EXPECT_TRUE(failureName(wrongKey.error()) == QStringLiteral("decryptionFailed") ||
                failureName(wrongKey.error()) == QStringLiteral("json"));

    auto misconfigured = config;
    misconfigured.responseKey.chop(2);
    const auto badKey = ResponseDecoder(misconfigured).decodeResponse(ciphertext);
    ASSERT_FALSE(badKey.hasValue());
    EXPECT_EQ(*badKey.error().as<CryptoError>(), CryptoError::keyLengthInvalid(32, 30));
}

TEST(ResponseDecoderTest, JSONValuesCompareStructurally) {
    const auto a = ResponseDecoder::parseEnvelope(R"({"data":{"x":[1,true,null],"y":"s"}})").value().data;
    const auto b = ResponseDecoder::parseEnvelope(R"({"data":{"y":"s","x":[1.0,true,null]}})").value().data;
    const auto c = ResponseDecoder::parseEnvelope(R"({"data":{"y":"s","x":[1,false,null]}})").value().data;
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *c);
    EXPECT_EQ(a->kind(), JSONValue::Kind::object);
}
