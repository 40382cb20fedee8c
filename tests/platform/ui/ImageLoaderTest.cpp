/*
 * Runs ImageLoader against a local HTTP server that makes its pictures on request and counts the
 * hits, so a test can tell an answer from the network from one given by a cache. A test builds a
 * PictureServer, starts a load with a completion from record() and waits until its Result is
 * filled, then compares the hit count with what it expects. Several cases work on
 * ImageLoader::shared() and so share its memory, disk cache and record of failures; they clear
 * what would disturb them or compare with a count taken just before. The cases on idling,
 * reloading and mass cancelling build a loader with its own directory, so nothing pending
 * elsewhere counts in them.
 */
#include "platform/ui/ImageLoader.h"
#include "platform/core/AppPaths.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/UiTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

#include <httplib.h>

#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Encodes a plain one-colour picture in memory. QBuffer writes straight into the array it was
// given, so the bytes are complete as soon as save() returns, and the array has to be declared
// before the buffer that points to it.
QByteArray encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray png(QSize size) {
    return encoded(size, "PNG");
}

// The image format plugins mapped into this process.
QSet<QString> loadedImagePlugins() {
    // Reads the process's own memory map, which exists on Linux. Where it cannot be opened the set
    // stays empty, and a comparison of two such sets finds nothing added. A library is usually
    // mapped in several pieces, one line each; the set folds them into one name.
    QSet<QString> plugins;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return plugins;
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0) {
            // 14 is the length of "/imageformats/", so a line ending in
            // "/imageformats/libqjpeg.so" gives "libqjpeg.so".
            plugins.insert(QString::fromUtf8(line.mid(at + 14)));
        }
    }
    return plugins;
}

// Serves pictures, a failing path and a path that fails only the first time, counting requests.
class PictureServer final {
public:
    PictureServer() {
        // One request per connection: the server closes it after the response, so no idle
        // connection occupies a server thread.
        server_.server().set_keep_alive_max_count(1);
        // A client that hangs up mid-transfer must not keep the server's thread writing for seconds.
        server_.server().set_write_timeout(0, 200000);
        // The arguments are seconds and microseconds, so a read gives up after 0.2 s, as a write
        // does.
        server_.server().set_read_timeout(0, 200000);
        // Handlers run on the server's threads, not on the test's. They capture this, so the
        // object has to stay where it was built for as long as the server runs.
        server_.server().Get("/big.png", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            const QByteArray bytes = png(QSize(1600, 1200));
            response.set_content(bytes.constData(), size_t(bytes.size()), "image/png");
            // Marks the picture as fresh for an hour, so an HTTP cache may answer for it without
            // asking the server again.
            response.set_header("Cache-Control", "max-age=3600");
        });
        server_.server().Get("/small.jpg", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            const QByteArray bytes = encoded(QSize(64, 48), "JPEG");
            // set_content copies the bytes into the response, so the local array may go when the
            // handler returns.
            response.set_content(bytes.constData(), size_t(bytes.size()), "image/jpeg");
        });
        server_.server().Get("/missing.png", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = 404;
        });
        server_.server().Get("/junk.png", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            // The transfer itself succeeds here and only the decoding can fail, unlike the 404
            // above, which fails as a response.
            response.set_content("<html>not a picture</html>", "text/html");
        });
        // Started last, so that every path has its handler before the first request can come in.
        server_.start();
    }
    [[nodiscard]] QUrl url(const char* path) const { return QUrl(server_.baseUrl() + QLatin1String(path)); }
    // Atomic because the server's threads add to it while the test reads it. Declared before
    // server_, so it is destroyed after it and the handlers have a live counter until the server
    // is gone.
    std::atomic<int> hits{0};

private:
    test::LocalServer server_;
};

// What a completion delivered. done tells "not called yet" from "called with an error", since the
// image is null in both.
struct Result {
    bool done = false;
    QImage image;
    Error error;
};

// The completion keeps a reference, so the Result must outlive the load; the tests wait for done
// before they let it go out of scope.
ImageLoader::Completion record(Result& result) {
    return [&result](const QImage& image, const Error& error) {
        result.done = true;
        result.image = image;
        result.error = error;
    };
}

TEST(ImageLoaderTest, LoadsOnlyHttpURLs) {
    QObject context;
    // Other schemes, an empty URL and a relative one without a scheme all have to be refused with
    // the same error kind.
    for (const char* url :
         {"file:///etc/passwd", "ftp://example.com/a.png", "data:image/png;base64,AAAA", "", "/a.png"}) {
        Result result;
        ImageLoader::shared().load(QUrl(QString::fromUtf8(url)), {}, &context, record(result));
        ASSERT_TRUE(test::waitFor([&] { return result.done; })) << url;
        ASSERT_TRUE(result.error.is<ImageLoadError>()) << url;
        EXPECT_EQ(result.error.as<ImageLoadError>()->kind, ImageLoadError::Kind::unsupportedURL) << url;
    }
}

TEST(ImageLoaderTest, DecodesOffTheGuiThreadScalesDownAndCaches) {
    PictureServer server;
    QObject context;
    ImageLoader::Options options;
    options.scaleDownLargeImages = true;
    // The served picture is 1600x1200, the same 4:3 shape as this target, so both sides shrink to
    // a quarter and covering the view gives exactly 400x300 with nothing left over.
    options.targetPixelSize = QSize(400, 300);
    Result first;
    Result joined;
    ImageLoader::shared().load(server.url("/big.png"), options, &context, record(first));
    // Asked for before the event loop has run, while the first load is still pending, so it has to
    // join that transfer.
    ImageLoader::shared().load(server.url("/big.png"), options, &context, record(joined));
    ASSERT_TRUE(test::waitFor([&] { return first.done && joined.done; }));
    EXPECT_EQ(server.hits.load(), 1) << "two views of one picture share a download";
    EXPECT_EQ(first.image.size(), QSize(400, 300)) << "scaled down to cover the view";
    Result cached;
    // A token of 0 means that nothing is pending. The Result is checked without waiting because
    // the completion has already run inside load().
    EXPECT_EQ(ImageLoader::shared().load(server.url("/big.png"), options, &context, record(cached)), 0u);
    EXPECT_TRUE(cached.done) << "a memory hit completes at once";

    // With the memory emptied, only the disk or the server can answer, and the unchanged hit count
    // rules out the server.
    ImageLoader::shared().clearMemory();
    Result fromDisk;
    ImageLoader::shared().load(server.url("/big.png"), options, &context, record(fromDisk));
    ASSERT_TRUE(test::waitFor([&] { return fromDisk.done; }));
    EXPECT_FALSE(fromDisk.image.isNull());
    EXPECT_EQ(server.hits.load(), 1) << "the disk cache answered";

    // -1 stands for "no answer yet", because 0 is a valid size.
    qint64 size = -1;
    ImageLoader::shared().diskCacheSize(&context, [&](qint64 bytes) { size = bytes; });
    ASSERT_TRUE(test::waitFor([&] { return size >= 0; }));
    EXPECT_GT(size, 0);
    EXPECT_TRUE(ImageLoader::shared().diskCacheDirectory().startsWith(AppPaths::cachesDirectory()));
    bool cleared = false;
    ImageLoader::shared().clearDisk(&context, [&] { cleared = true; });
    ASSERT_TRUE(test::waitFor([&] { return cleared; }));
    // Reset before asking again; otherwise the wait would end at once on the size from before the
    // clearing.
    size = -1;
    ImageLoader::shared().diskCacheSize(&context, [&](qint64 bytes) { size = bytes; });
    ASSERT_TRUE(test::waitFor([&] { return size >= 0; }));
    EXPECT_EQ(size, 0);
}

// A picture's kind is read from its first bytes: a PNG (the built-in reader) loads no image plugin, a JPEG its own
// only, where a reader left to guess opens every plugin installed to ask each (tens of milliseconds before a
// start's first picture). Only plugins new to the process count: an earlier case may have loaded some.
TEST(ImageLoaderTest, APicturesKindComesFromItsFirstBytesNotFromEveryImagePlugin) {
    PictureServer server;
    QObject context;
    const struct {
        const char* path;
        QSet<QString> allowed;
    } cases[] = {{"/big.png", {}}, {"/small.jpg", {QStringLiteral("libqjpeg.so")}}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        // A picture answered from memory would not be decoded, and the check would then prove
        // nothing.
        ImageLoader::shared().clearMemory();
        const QSet<QString> before = loadedImagePlugins();
        Result result;
        ImageLoader::shared().load(server.url(entry.path), {}, &context, record(result));
        ASSERT_TRUE(test::waitFor([&] { return result.done; }));
        EXPECT_FALSE(result.image.isNull());
        // Takes away what was loaded before and what the format may load. If the JPEG brings in
        // libqjpeg.so alone, nothing is left; a further plugin would remain in the set and be
        // named in the failure message.
        const QSet<QString> added = loadedImagePlugins() - before - entry.allowed;
        EXPECT_TRUE(added.isEmpty()) << "decoding loaded " << added.values().join(QStringLiteral(", ")).toStdString();
    }
}

TEST(ImageLoaderTest, FailedURLsAreRetriedOnlyWhenAsked) {
    PictureServer server;
    QObject context;
    for (const char* path : {"/missing.png", "/junk.png"}) {
        // The server counts across both paths, so each round measures from its own start: the
        // first goes from 0 to 2 hits and the second from 2 to 4.
        const int before = server.hits.load();
        Result failed;
        ImageLoader::shared().load(server.url(path), {}, &context, record(failed));
        ASSERT_TRUE(test::waitFor([&] { return failed.done; })) << path;
        EXPECT_TRUE(failed.image.isNull());
        EXPECT_TRUE(failed.error) << path;
        Result again;
        ImageLoader::shared().load(server.url(path), {}, &context, record(again));
        ASSERT_TRUE(test::waitFor([&] { return again.done; }));
        // The second ask gets an error kind of its own, and the count stays at one request: the
        // refusal comes from the loader's record, without reaching the server.
        EXPECT_EQ(again.error.as<ImageLoadError>()->kind, ImageLoadError::Kind::failedBefore) << path;
        EXPECT_EQ(server.hits.load(), before + 1);
        Result retried;
        ImageLoader::Options retry;
        // Overrides the remembered failure for this one load, which therefore reaches the server
        // again.
        retry.retryFailed = true;
        ImageLoader::shared().load(server.url(path), retry, &context, record(retried));
        ASSERT_TRUE(test::waitFor([&] { return retried.done; }));
        EXPECT_EQ(server.hits.load(), before + 2) << path;
    }
}

TEST(ImageLoaderTest, AViewCancelsItsPendingLoadWhenReusedOrGone) {
    PictureServer server;
    // Has no parent and is deleted by hand, since its destruction in the middle of a load is part
    // of the test.
    auto* view = new ImageView;
    bool firstArrived = false;
    view->setImageURL(server.url("/big.png"), Image(), {}, [&](const QImage&, const Error&) { firstArrived = true; });
    EXPECT_TRUE(view->isLoading());
    bool secondArrived = false;
    view->setImageURL(server.url("/missing.png"), Image::systemNamed(QStringLiteral("photo")), {},
                      [&](const QImage&, const Error&) { secondArrived = true; });
    ASSERT_TRUE(test::waitFor([&] { return secondArrived; }));
    // The second answer may come before the first would have; the extra time gives a picture that
    // was not cancelled the chance to show up.
    test::spin(100);
    EXPECT_FALSE(firstArrived) << "a reused view never receives the earlier picture";
    EXPECT_EQ(view->image().symbolName(), QStringLiteral("photo")) << "a failure keeps the placeholder";

    bool lateCall = false;
    ImageLoader::Options retry;
    retry.retryFailed = true;
    view->setImageURL(server.url("/big.png"), Image(), retry, [&](const QImage&, const Error&) { lateCall = true; });
    // Deleted before the event loop runs again, so the load is still pending. lateCall lives
    // outside the view, so a callback that did come would be noticed.
    delete view;
    test::spin(300);
    EXPECT_FALSE(lateCall);
}

// What waits for the pictures (the start's warm-ups) runs once the last pending one has arrived or was cancelled,
// never inside the call, and at the next turn when nothing is pending.
TEST(ImageLoaderTest, IdleWaitersRunOnceNoPictureIsPending) {
    PictureServer server;
    ImageLoader loader(AppPaths::cachesDirectory() + QStringLiteral("/idle-images"));
    QObject context;
    QStringList ran;
    loader.whenIdle(&context, [&] { ran << QStringLiteral("nothing pending"); });
    EXPECT_TRUE(ran.isEmpty()) << "ran inside the call";
    test::spin(5);
    EXPECT_EQ(ran, QStringList{QStringLiteral("nothing pending")});

    ran.clear();
    Result picture;
    loader.load(server.url("/big.png"), {}, &context, record(picture));
    // The query makes this a different URL for the loader, so it gets its own download, while the
    // server still answers it from the same path.
    QUrl other = server.url("/big.png");
    other.setQuery(QStringLiteral("n=2"));
    const auto cancelled = loader.load(other, {}, &context, [](const QImage&, const Error&) {});
    loader.whenIdle(&context, [&] { ran << QStringLiteral("idle"); });
    auto gone = std::make_unique<QObject>();
    loader.whenIdle(gone.get(), [&] { ran << QStringLiteral("gone"); });
    // The context dies while its waiter is still queued, so that waiter must be dropped.
    gone.reset();
    // Cancelling one of the two downloads does not make the loader idle, as the first picture is
    // still on its way.
    loader.cancel(cancelled);
    test::spin(5);
    EXPECT_TRUE(ran.isEmpty()) << "ran while a picture was still coming";
    ASSERT_TRUE(test::waitFor([&] { return !ran.isEmpty(); }));
    EXPECT_TRUE(picture.done) << "ran before the picture arrived";
    // One more stretch after the first waiter ran, to catch a second run or the waiter whose
    // context is gone.
    test::spin(5);
    EXPECT_EQ(ran, QStringList{QStringLiteral("idle")});
}

// A list reloaded with the same shows lets go of every cell's picture and asks for it again in the same turn: the
// transfer under way carries on for the new ask (not fetched, read from disk and decoded a second time), and what waits
// for the loader to be idle (the start's warm-ups) waits for that picture instead of running in between.
TEST(ImageLoaderTest, APictureLetGoAndAskedForAgainInOneTurnKeepsItsTransfer) {
    PictureServer server;
    ImageLoader loader(AppPaths::cachesDirectory() + QStringLiteral("/reload-images"));
    QObject context;
    const auto first = loader.load(server.url("/big.png"), {}, &context, [](const QImage&, const Error&) {});
    // Waits until the request has reached the server, so that the cancel below meets a transfer
    // under way and not one still queued.
    ASSERT_TRUE(test::waitFor([&] { return server.hits.load() == 1; })) << "the transfer never started";
    Result again;
    QStringList idle;
    // Notes at the moment it runs whether the picture had already arrived, which the test could
    // not tell afterwards.
    loader.whenIdle(&context, [&] { idle << (again.done ? QStringLiteral("after") : QStringLiteral("before")); });
    // No event loop turn lies between this cancel and the load that follows; that is what lets the
    // new ask take over the transfer.
    loader.cancel(first);
    loader.load(server.url("/big.png"), {}, &context, record(again));
    ASSERT_TRUE(test::waitFor([&] { return again.done && !idle.isEmpty(); }));
    EXPECT_FALSE(again.image.isNull()) << again.error.localizedDescription().toStdString();
    EXPECT_EQ(server.hits.load(), 1) << "the picture was fetched again";
    EXPECT_EQ(idle, QStringList{QStringLiteral("after")}) << "the idle waiters ran while the picture was still coming";

    // Let go and not asked for again, it stops at the next turn.
    QUrl alone = server.url("/big.png");
    alone.setQuery(QStringLiteral("n=alone"));
    bool arrived = false;
    loader.cancel(loader.load(alone, {}, &context, [&](const QImage&, const Error&) { arrived = true; }));
    // The count drops inside cancel(), although the transfer itself is stopped only at the next
    // turn.
    EXPECT_EQ(loader.pendingDownloadCount(), 0);
    test::spin(300);
    EXPECT_FALSE(arrived);
}

TEST(ImageLoaderTest, CancelledLoadsFreeTheirRequests) {
    // Scrolling past a grid starts and cancels one load per cell; every cancelled request must be freed, not kept
    // until the loader goes away.
    PictureServer server;
    ImageLoader loader(AppPaths::cachesDirectory() + QStringLiteral("/cancel-images"));
    std::vector<ImageLoader::Token> tokens;
    for (int i = 0; i < 200; ++i) {
        QUrl url = server.url("/big.png");
        // A different query for each load keeps them from joining, so there really are 200
        // separate downloads to free.
        url.setQuery(QStringLiteral("n=%1").arg(i));
        tokens.push_back(loader.load(url, {}, nullptr, [](const QImage&, const Error&) {}));
    }
    for (const auto token : tokens)
        loader.cancel(token);
    EXPECT_EQ(loader.pendingDownloadCount(), 0);
    test::spin(200);
    // Objects released with deleteLater() wait for a deferred-delete event. This delivers those
    // events now, so that what is still found below is really held.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replies are children of the manager that made them, which is how the ones left over can be
    // found.
    EXPECT_TRUE(loader.networkAccessManager()->findChildren<QNetworkReply*>().isEmpty())
        << loader.networkAccessManager()->findChildren<QNetworkReply*>().size() << " requests still held";
}

} // namespace
