#include "Services/CredentialRules.h"

#include "Networking/APIError.h"
#include "platform/core/Error.h"
#include "platform/core/Localization.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

TEST(CredentialRulesTest, EmailFormatMatchesTheWholeText) {
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"ann@example.com", true},
        {"a.b_c%d+e-f@mail.example.co", true},
        {"ann@example.c", false},    // one letter
                                     // after the last
                                     // dot
        {"ann@example.123", false},  // digits after the last dot
        {"ann@@example.com", false}, // two at signs
        {"an n@example.com", false},
        {" ann@example.com", false}, // nothing is trimmed
        {"ann@example.com ", false},
        {"ann@example.com\n", false},
        {"@example.com", false},
        {"", false},
        {"änn@example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CredentialRules::isValidEmail(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(CredentialRulesTest, PasswordNeedsEightCharactersAndThreeClasses) {
    const QString length = Localization::text("validationPasswordLength");
    const QString complexity = Localization::text("validationPasswordComplexity");
    const struct {
        const char* password;
        std::optional<QString> problem;
    } cases[] = {
        {"Abcdefg1", std::nullopt}, // exactly 8: upper, lower, digit
        {"Abcdef1", length},        // 7, whatever its classes
        {"", length},
        {"abcdefg1", complexity},       // lower and digits only
        {"abcdefg!1", std::nullopt},    // lower, digit, special
        {"ABCDEFG!", complexity},       // upper and special only
        {"abc def~/`'\"1", complexity}, // characters outside the classes count for none
        {"ééééééA1", complexity},       // accented letters count towards the length, for no class
        {"éééééAa1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CredentialRules::validatePassword(QString::fromUtf8(c.password)), c.problem) << c.password;
}

TEST(CredentialRulesTest, PasswordLengthCountsWhatAReaderSees) {
    // Seven visible characters, one of them an emoji of two UTF-16 units and one a letter with a combining accent:
    // nine units, but too short.
    const QString seven =
        QStringLiteral("Ab1") + QString::fromUtf8("😀") + QStringLiteral("e") + QChar(0x0301) + QStringLiteral("xy");
    ASSERT_GE(seven.size(), 8);
    EXPECT_EQ(CredentialRules::validatePassword(seven), Localization::text("validationPasswordLength"));
    EXPECT_EQ(CredentialRules::validatePassword(seven + QStringLiteral("z")), std::nullopt);
}

TEST(CredentialRulesTest, ErrorMessagePrefersTheServersOwnText) {
    const auto server = [](std::optional<QString> message) {
        return Error::from(APIError::serverError(100101, std::move(message)));
    };
    EXPECT_EQ(CredentialRules::errorMessage(server(QStringLiteral("邮箱或密码错误"))),
              QStringLiteral("邮箱或密码错误"));
    // An empty or absent message never makes an empty alert.
    for (const auto& message : {std::optional<QString>(QString()), std::optional<QString>()}) {
        const QString description = APIError::serverError(100101, message).localizedDescription();
        ASSERT_FALSE(description.trimmed().isEmpty());
        EXPECT_EQ(CredentialRules::errorMessage(server(message)), description);
    }
    const Error other = Error::make(QStringLiteral("test"), 7, QStringLiteral("offline"));
    EXPECT_EQ(CredentialRules::errorMessage(other), QStringLiteral("offline"));
}

} // namespace
