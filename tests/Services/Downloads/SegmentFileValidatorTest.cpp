#include "Services/Downloads/SegmentFileValidator.h"

#include "platform/core/Log.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

QString writeFile(const QString& name, const QByteArray& bytes) {
    const auto path = test::testHome() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray randomBytes(int size, char first) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (auto& b : bytes)
        b = static_cast<char>(QRandomGenerator::global()->bounded(256));
    bytes[0] = first;
    // Break any printable run, so only the first byte decides.
    bytes[1] = '\x01';
    return bytes;
}

QByteArray transportStream(int size) {
    auto bytes = randomBytes(size, '\x47');
    return bytes;
}

// What a captive portal answers in place of a segment: a multi-line page, padded to `size`.
QByteArray portalPage(int size) {
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
                      "  <title>Sign in to Wi-Fi</title>\n</head>\n<body>\n";
    while (page.size() < size - 16)
        page += "  <p class=\"notice\">\tPlease accept the terms to continue browsing.</p>\r\n";
    page.truncate(size - 16);
    page += "\n</body></html>\n";
    return page;
}

QByteArray tokenExpiredJson(int size) {
    QByteArray json = "{\n  \"code\": 401,\n  \"message\": \"token expired\",\n  \"detail\": \"";
    json += QByteArray(size - json.size() - 4, 'x');
    return json + "\"\n}\n";
}

} // namespace

TEST(SegmentFileValidatorTest, SegmentCases) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool encrypted;
        bool valid;
        bool warns;
    };
    const QByteArray html = "<!DOCTYPE html><html><body>Gateway timeout</body></html>" + QByteArray(400, ' ');
    const Case cases[] = {
        {"187 bytes of TS", transportStream(187), false, false, false},
        {"188 bytes of TS", transportStream(188), false, true, false},
        {"HTML page", html, false, false, false},
        {"HTML with BOM and blank lines", "\xEF\xBB\xBF\r\n\n  " + html, false, false, false},
        {"JSON object", "{\"code\":500,\"msg\":\"error\"}" + QByteArray(300, ' '), false, false, false},
        {"JSON array", "[1,2,3]" + QByteArray(300, ' '), false, false, false},
        {"printable run of 64", QByteArray(300, 'a'), false, false, false},
        {"text with a line break early", QByteArray("abc\n") + QByteArray(300, 'a'), false, false, false},
        {"text with tabs and CRLF", QByteArray("a\tb\r\nc") + QByteArray(300, 'a'), false, false, false},
        {"random ciphertext, encrypted", randomBytes(400, '\x13'), true, true, false},
        {"random ciphertext, plain playlist", randomBytes(400, '\x13'), false, true, true},
        {"ciphertext starting with '<'", randomBytes(400, '<'), true, true, false},
        {"ciphertext starting with '{'", randomBytes(400, '{'), true, true, false},
        {"HTML page, encrypted playlist", html, true, false, false},
        // A whole number of AES blocks, so only the text test can refuse it.
        {"5 KB multi-line portal page, encrypted playlist", portalPage(5120), true, false, false},
        {"446-byte JSON, encrypted playlist", tokenExpiredJson(446), true, false, false},
        {"JSON of whole blocks, encrypted playlist", tokenExpiredJson(448), true, false, false},
        {"ciphertext not a whole number of blocks", randomBytes(401, '\x13'), true, false, false},
        {"ciphertext one block short of 188 bytes", randomBytes(176, '\x13'), true, false, false},
        {"ciphertext of 192 bytes", randomBytes(192, '\x13'), true, true, false},
        {"fMP4 styp", QByteArray("\0\0\0\x18styp", 8) + randomBytes(300, '\x01'), false, true, false},
        {"fMP4 moof", QByteArray("\0\0\0\x18moof", 8) + randomBytes(300, '\x01'), false, true, false},
        {"empty", QByteArray(), false, false, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        const auto path = writeFile(QStringLiteral("seg%1.ts").arg(i++), c.bytes);
        Log::Capture capture;
        EXPECT_EQ(SegmentFileValidator::isValidSegmentFile(path, c.encrypted), c.valid) << c.name;
        EXPECT_EQ(capture.contains(QStringLiteral("分片格式未识别但非文本错误页，放行")), c.warns) << c.name;
    }
    EXPECT_FALSE(SegmentFileValidator::isValidSegmentFile(test::testHome() + QStringLiteral("/missing.ts"), false));
}

TEST(SegmentFileValidatorTest, KeyCases) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
    };
    const Case cases[] = {
        {"16 random bytes", randomBytes(16, '\x90'), true},
        {"16 random bytes starting with '{'", randomBytes(16, '{'), true},
        {"16 random bytes starting with '<'", randomBytes(16, '<'), true},
        {"16 printable bytes", QByteArray("0123456789abcdef"), false},
        {"empty", QByteArray(), false},
        {"15 bytes", randomBytes(15, '\x90'), false},
        {"17 bytes", randomBytes(17, '\x90'), false},
        {"257 bytes", randomBytes(257, '\x90'), false},
        {"HTML page", QByteArray("<html><body>404 Not Found</body></html>"), false},
    };
    int i = 0;
    for (const auto& c : cases) {
        const auto path = writeFile(QStringLiteral("key_%1.key").arg(i++), c.bytes);
        EXPECT_EQ(SegmentFileValidator::isValidKeyFile(path), c.valid) << c.name;
    }
}

TEST(SegmentFileValidatorTest, AFolderAtThePathFailsBothTests) {
    const auto path = test::testHome() + QStringLiteral("/0.ts");
    QDir().mkpath(path);
    EXPECT_FALSE(SegmentFileValidator::isValidSegmentFile(path, false));
    EXPECT_FALSE(SegmentFileValidator::isValidKeyFile(path));
}
