// What a failed request says reaches alerts ("The account could not be deleted: …"): it reads in the viewer's
// language, and the Simplified Chinese texts the server's own tools use stay the Chinese translation.
#include "Networking/APIError.h"
#include "Networking/CryptoError.h"
#include "platform/core/Localization.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

struct ErrorTexts {
    const char* name;
    APIError error;
    const char* english;
    const char* german;
    const char* chinese;
};

std::vector<ErrorTexts> errorTexts() {
    const Error refused = Error::make(QStringLiteral("NSURLErrorDomain"), -1004, QStringLiteral("refused"));
    return {
        {"network", APIError::networkError(refused), "Network request failed: refused",
         "Netzwerkanfrage fehlgeschlagen: refused", "网络请求失败: refused"},
        {"server with message", APIError::serverError(100001, QStringLiteral("x")), "Server error (100001): x",
         "Serverfehler (100001): x", "服务器错误(100001): x"},
        {"server", APIError::serverError(500, std::nullopt), "Server error: 500", "Serverfehler: 500",
         "服务器错误: 500"},
        {"invalid URL", APIError::invalidURL(), "Invalid URL", "Ungültige URL", "无效的URL"},
        {"no data", APIError::noData(), "No data was returned", "Es wurden keine Daten zurückgegeben", "没有返回数据"},
        {"decoding", APIError{APIError::Kind::decodingError}, "The data could not be read",
         "Die Daten konnten nicht gelesen werden", "数据解析失败"},
        {"invalid response", APIError{APIError::Kind::invalidResponse}, "Invalid response format",
         "Ungültiges Antwortformat", "无效的响应格式"},
        {"decryption", APIError::decryptionError(CryptoError::decryptionFailed(4)),
         "Decryption failed: Decryption failed, status code: 4",
         "Entschlüsselung fehlgeschlagen: Entschlüsselung fehlgeschlagen, Statuscode: 4",
         "解密失败: 解密失败，状态码: 4"},
        {"encryption", APIError::encryptionError(CryptoError::keyLengthInvalid(32, 16)),
         "Encryption failed: Wrong key length: expected 32 bytes, got 16",
         "Verschlüsselung fehlgeschlagen: Falsche Schlüssellänge: 32 Byte erwartet, 16 erhalten",
         "加密失败: 密钥长度错误: 期望32字节，实际16字节"},
        {"base64", APIError::decryptionError(CryptoError::base64DecodingFailed()),
         "Decryption failed: Base64 decoding failed",
         "Entschlüsselung fehlgeschlagen: Base64-Dekodierung fehlgeschlagen", "解密失败: Base64解码失败"},
    };
}

} // namespace

TEST(APIErrorTest, DescriptionsReadInTheInterfaceLanguage) {
    const QRegularExpression cjk(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}]"));
    for (const auto& c : errorTexts()) {
        SCOPED_TRACE(c.name);
        Localization::apply(QStringLiteral("en"));
        const QString english = c.error.localizedDescription();
        EXPECT_EQ(english.toStdString(), c.english);
        EXPECT_FALSE(english.contains(cjk));
        Localization::apply(QStringLiteral("de-DE"));
        EXPECT_EQ(c.error.localizedDescription().toStdString(), c.german);
        Localization::apply(QStringLiteral("zh-Hans"));
        EXPECT_EQ(c.error.localizedDescription().toStdString(), c.chinese);
    }
    Localization::apply(QStringLiteral("en"));
}
