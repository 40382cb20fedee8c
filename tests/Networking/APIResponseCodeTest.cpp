#include "Networking/APIResponseCode.h"

#include "support/SuccessCodeForms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvale;

TEST(APIResponseCodeTest, TheCodeIsANumberOrItsDecimalText) {
    struct Case {
        const char* name;
        QVariant code;
        std::optional<qint64> number;
    };
    const std::vector<Case> cases = {
        {"text", QStringLiteral("100005"), 100005},
        {"negative text", QStringLiteral("-12"), -12},
        {"int", 100000, 100000},
        {"64-bit integer", qint64(100000), 100000},
        {"whole JSON number", 100000.0, 100000},
        {"a fraction", 100000.5, std::nullopt},
        {"not a number", std::nan(""), std::nullopt},
        {"too large a number", 1e19, std::nullopt},
        {"too large an unsigned number", quint64(std::numeric_limits<quint64>::max()), std::nullopt},
        {"text beyond 64 bits", QStringLiteral("99999999999999999999"), std::nullopt},
        {"text with spaces", QStringLiteral(" 100000"), std::nullopt},
        {"a sign alone", QStringLiteral("+"), std::nullopt},
        {"a boolean", true, std::nullopt},
        {"a list", QVariantList{100000}, std::nullopt},
        {"missing", QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(APIResponseCode::number(c.code), c.number);
    }
}

TEST(APIResponseCodeTest, EveryFormOfTheSuccessCodeReadsAlikeInEachShapeOfReply) {
    for (const auto& form : test::successCodeForms()) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(APIResponseCode::isSuccess(form.code), form.success);
        EXPECT_EQ(APIResponseCode::isSuccess(QVariantMap{{QStringLiteral("code"), form.code}}), form.success);
        // As the cloud sync holds a reply: a JSON object parsed from the server's text.
        const auto json = QJsonDocument::fromJson(
            QJsonDocument(QJsonObject{{QStringLiteral("code"), QJsonValue::fromVariant(form.code)}}).toJson());
        EXPECT_EQ(APIResponseCode::isSuccess(json.object().value(QStringLiteral("code"))), form.success);
    }
    EXPECT_FALSE(APIResponseCode::isSuccess(QVariantMap{}));
}
