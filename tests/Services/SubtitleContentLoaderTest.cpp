/*
 * Tests how subtitle bytes are decoded to text and how a location is loaded from disk or over
 * HTTP. The load helper turns the callback interface into a plain result: it starts a load, waits
 * for the callback and hands back what was delivered. Local cases write files under the test home,
 * remote cases talk to a local server whose routes are registered before it starts. Failures are
 * told apart by error code and message, and a failed remote load has to leave the text empty.
 */
#include "Services/SubtitleContentLoader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>

using corvale::Error;
using corvale::SubtitleContentLoader;

namespace {

// The mutex allows the callback to run on a thread other than the waiting one. The call count is
// kept beside the done flag so that a test can notice a second delivery.
struct LoadOutcome {
    std::mutex mutex;
    bool done = false;
    int calls = 0;
    QString text;
    Error error;
};

// The callback holds its own reference to the outcome, so one that arrives after the wait has
// timed out still writes into live memory. It keeps the lock for its whole body, so a waiter that
// sees done also finds the text and error filled in.
std::shared_ptr<LoadOutcome> load(const QString& location) {
    auto outcome = std::make_shared<LoadOutcome>();
    SubtitleContentLoader::loadContent(location, [outcome](QString text, Error error) {
        std::lock_guard lock(outcome->mutex);
        outcome->done = true;
        ++outcome->calls;
        outcome->text = std::move(text);
        outcome->error = std::move(error);
    });
    // A fatal assertion cannot be used in a function that returns a value. After a time-out the
    // caller therefore gets the outcome with its defaults.
    EXPECT_TRUE(corvale::test::waitFor([&] {
        std::lock_guard lock(outcome->mutex);
        return outcome->done;
    }));
    return outcome;
}

// The QFile closes as the function returns, so the bytes are on disk before a caller loads the
// path. A file of the same name is overwritten.
QString writeSubtitleFile(const QString& name, const QByteArray& bytes) {
    const QString path = corvale::test::testHome() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(SubtitleContentLoaderTest, DecodingChain) {
    struct Case {
        const char* label;
        QByteArray bytes;
        std::optional<QString> text;
    };
    // The UTF-16 rows pass a length because the bytes contain zeros, which would otherwise end the
    // string early. Without a mark such bytes are not recognised as UTF-16: four bytes give four
    // characters, zeros included. C4 E3 BA C3 is invalid UTF-8 and so reaches GB18030, while E9
    // followed by a space is invalid in both and ends up as Latin-1.
    const Case cases[] = {
        {"empty", QByteArray(), std::nullopt},
        {"utf8 with bom", QByteArray("\xEF\xBB\xBFhi"), QStringLiteral("hi")},
        {"utf16le with bom", QByteArray("\xFF\xFEh\0i\0", 6), QStringLiteral("hi")},
        {"utf16be with bom", QByteArray("\xFE\xFF\0h\0i", 6), QStringLiteral("hi")},
        {"utf16le without bom", QByteArray("h\0i\0", 4), QString(QStringLiteral("h")) + QChar(0) + u'i' + QChar(0)},
        {"utf8", QByteArray("\xE4\xBD\xA0\xE5\xA5\xBD"), QStringLiteral("你好")},
        {"gb18030", QByteArray("\xC4\xE3\xBA\xC3"), QStringLiteral("你好")},
        {"latin1 not gb18030", QByteArray("caf\xE9 ok"), QStringLiteral("café ok")},
    };
    for (const auto& c : cases) {
        const auto text = SubtitleContentLoader::decodeText(c.bytes);
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.label;
        if (c.text) {
            // Removing U+FEFF lets a row pass whether or not the decoder keeps the byte order
            // mark.
            QString decoded = *text;
            EXPECT_EQ(decoded.remove(QChar(0xFEFF)), *c.text) << c.label;
        }
    }
}

TEST(SubtitleContentLoaderTest, LocalLocations) {
    // The %20 is part of the real file name. Once "a b.srt" exists with other content, decoding
    // the location would give "spaced" instead of "text".
    const QString path = writeSubtitleFile(QStringLiteral("a%20b.srt"), QByteArray("text"));
    EXPECT_EQ(load(QStringLiteral("file://") + path)->text, QStringLiteral("text"));
    EXPECT_EQ(load(path)->text, QStringLiteral("text"));

    // The rest of a file:// location is taken literally: no percent-decoding.
    writeSubtitleFile(QStringLiteral("a b.srt"), QByteArray("spaced"));
    EXPECT_EQ(load(QStringLiteral("file://") + path)->text, QStringLiteral("text"));

    // The upper-case scheme is not taken as remote: the whole string is treated as a file path, as
    // the message shows.
    const auto missing = load(QStringLiteral("HTTP://example.invalid/a.srt"));
    EXPECT_EQ(missing->error.code(), -1);
    EXPECT_EQ(missing->error.localizedDescription(),
              QStringLiteral("The subtitle file does not exist: HTTP://example.invalid/a.srt"));

    // The file exists, so this gets past the check for a missing file and fails in decoding, where
    // empty input has no result.
    const auto empty = load(writeSubtitleFile(QStringLiteral("empty.srt"), QByteArray()));
    EXPECT_EQ(empty->error.code(), -2);
    EXPECT_EQ(empty->error.localizedDescription(),
              QStringLiteral("The subtitle file's text encoding could not be read"));
}

TEST(SubtitleContentLoaderTest, MissingFileFailsBeforeReturning) {
    // The callback refers to a local variable and nothing waits for it, so the test depends on the
    // failure being reported before loadLocalFile returns.
    bool called = false;
    SubtitleContentLoader::loadLocalFile(QStringLiteral("/nonexistent/x.srt"), [&](QString, Error error) {
        called = true;
        EXPECT_EQ(error.domain(), QStringLiteral("SubtitleContentLoader"));
    });
    EXPECT_TRUE(called);
}

TEST(SubtitleContentLoaderTest, RemoteStatusDecides) {
    corvale::test::LocalServer server;
    server.server().Get("/ok.srt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("\xEF\xBB\xBF"
                        "1\n00:00:01,000 --> 00:00:02,000\nhi\n",
                        "text/plain");
    });
    // A 200 that promises 4 KB and hangs up after the first cue: the file is not whole.
    server.server().Get("/cut.srt", [](const httplib::Request&, httplib::Response& res) {
        // The provider is called again with the offset reached so far. The first call sends only
        // the short head; the second sees an offset above 0 and returns false, which drops the
        // connection far below the 4096 bytes announced.
        res.set_content_provider(4096, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset > 0)
                return false;
            const std::string head = "1\n00:00:01,000 --> 00:00:02,000\nhi\n\n";
            sink.write(head.data(), head.size());
            return true;
        });
    });
    server.server().Get("/missing.srt", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("<html>not found</html>", "text/html");
    });
    // Keep-alive connections would hold the server's shutdown for its read time-out.
    server.server().set_post_routing_handler(
        [](const httplib::Request&, httplib::Response& res) { res.set_header("Connection", "close"); });
    server.start();

    const auto ok = load(server.baseUrl() + QStringLiteral("/ok.srt"));
    EXPECT_TRUE(ok->error.isNull());
    // The body begins with a byte order mark, so only a part of the text is compared.
    EXPECT_TRUE(ok->text.contains(QStringLiteral("hi")));

    const auto cut = load(server.baseUrl() + QStringLiteral("/cut.srt"));
    EXPECT_FALSE(cut->error.isNull()) << "a body cut short is not a subtitle file";
    EXPECT_TRUE(cut->text.isEmpty());

    // An error page must not come back as subtitle text.
    const auto missing = load(server.baseUrl() + QStringLiteral("/missing.srt"));
    EXPECT_FALSE(missing->error.isNull());
    EXPECT_TRUE(missing->text.isEmpty());

    // A URL without a host gives nothing to connect to, yet the caller still gets one callback,
    // with the same code as for a missing local file.
    const auto invalid = load(QStringLiteral("http://"));
    EXPECT_EQ(invalid->error.code(), -1);
    EXPECT_EQ(invalid->calls, 1);
}
