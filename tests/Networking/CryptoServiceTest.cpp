#include "Networking/CryptoService.h"
#include "Networking/CryptoError.h"
#include "Networking/SignatureGenerator.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

const QString key = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
const QString iv = QStringLiteral("0123456789abcdef");

CryptoError cryptoErrorOf(const Expected<QByteArray>& result) {
    EXPECT_FALSE(result.hasValue());
    if (result.hasValue() || !result.error().is<CryptoError>())
        return {};
    return *result.error().as<CryptoError>();
}

} // namespace

// Vectors made with `openssl enc -aes-256-cbc` for the ASCII key and IV above.
TEST(CryptoServiceTest, EncryptsAndDecryptsKnownVectors) {
    const struct {
        QString plaintext;
        QByteArray base64;
    } vectors[] = {
        {QStringLiteral("{}"), "U/nTCRoiPlEfi8kPHrSCKQ=="},
        {QStringLiteral("Corvale says hi"), "PyQiU4Nm9w1lWs21aYfjcA=="},
        {QStringLiteral("0123456789abcdef"), "wCP04SPQAGzZMT+VRDVm8nbkcu7NCyzQPzyZm4nsLwI="},
        {QStringLiteral("{\"show_id\":7}"), "/URduzfmBuiVZhA87+PXSA=="},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.plaintext.toStdString());
        const auto encrypted = CryptoService::encrypt(v.plaintext, key, iv);
        ASSERT_TRUE(encrypted.hasValue());
        EXPECT_EQ(encrypted.value().toBase64(), v.base64);
        const auto decrypted = CryptoService::decrypt(QByteArray::fromBase64(v.base64), key, iv);
        ASSERT_TRUE(decrypted.hasValue());
        EXPECT_EQ(QString::fromUtf8(decrypted.value()), v.plaintext);
    }
}

TEST(CryptoServiceTest, PaddingAddsAFullBlockToAWholeBlock) {
    EXPECT_EQ(CryptoService::encrypt(QString(16, QLatin1Char('x')), key, iv).value().size(), 32);
    EXPECT_EQ(CryptoService::encrypt(QString(15, QLatin1Char('x')), key, iv).value().size(), 16);
}

TEST(CryptoServiceTest, RejectsBadKeysAndIVsWithTheirDescriptions) {
    const auto shortKey = cryptoErrorOf(CryptoService::encrypt(QStringLiteral("x"), key.left(31), iv));
    EXPECT_EQ(shortKey, CryptoError::keyLengthInvalid(32, 31));
    EXPECT_EQ(shortKey.localizedDescription(), QStringLiteral("Wrong key length: expected 32 bytes, got 31"));

    const auto longIV = cryptoErrorOf(CryptoService::decrypt(QByteArray(16, 'a'), key, iv + QLatin1Char('x')));
    EXPECT_EQ(longIV, CryptoError::ivLengthInvalid(16, 17));
    EXPECT_EQ(longIV.localizedDescription(), QStringLiteral("Wrong IV length: expected 16 bytes, got 17"));

    // A key of 32 characters but more than 32 UTF-8 bytes is still the wrong length.
    const auto wideKey = cryptoErrorOf(CryptoService::encrypt(QStringLiteral("x"), QString(32, QChar(0x00e9)), iv));
    EXPECT_EQ(wideKey, CryptoError::keyLengthInvalid(32, 64));

    const QString loneSurrogate(1, QChar(0xd800));
    EXPECT_EQ(cryptoErrorOf(CryptoService::encrypt(loneSurrogate, key, iv)),
              CryptoError::invalidInput(QStringLiteral("the plain text cannot be converted to UTF-8 data")));
    EXPECT_EQ(cryptoErrorOf(CryptoService::encrypt(QStringLiteral("x"), loneSurrogate, iv)).message,
              QStringLiteral("the key cannot be converted to UTF-8 data"));
}

TEST(CryptoServiceTest, WrongKeyOrTruncatedCiphertextFailsDecryption) {
    const auto ciphertext = CryptoService::encrypt(QStringLiteral("{\"code\":\"100000\"}"), key, iv).value();
    const auto otherKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    const auto wrongKey = CryptoService::decrypt(ciphertext, otherKey, iv);
    // A wrong key almost always breaks the padding; when it happens not to, the bytes are garbage.
    if (!wrongKey.hasValue()) {
        EXPECT_EQ(cryptoErrorOf(wrongKey).kind, CryptoError::Kind::decryptionFailed);
        EXPECT_NE(cryptoErrorOf(wrongKey).status, 0);
    }
    const auto truncated = cryptoErrorOf(CryptoService::decrypt(ciphertext.left(15), key, iv));
    EXPECT_EQ(truncated.kind, CryptoError::Kind::decryptionFailed);
    EXPECT_TRUE(truncated.localizedDescription().startsWith(QStringLiteral("Decryption failed, status code: ")));
    EXPECT_EQ(cryptoErrorOf(CryptoService::decrypt(QByteArray(), key, iv)).kind, CryptoError::Kind::decryptionFailed);
}

// RFC 4231, test case 2.
TEST(CryptoServiceTest, SignatureIsBase64OfHmacSha256) {
    const auto expected = QByteArray::fromHex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const auto signature =
        SignatureGenerator::signature(QStringLiteral("Jefe"), QStringLiteral("what do ya want for nothing?"));
    EXPECT_EQ(signature, QString::fromLatin1(expected.toBase64()));
    EXPECT_EQ(signature.size(), 44);
}
