#include "Services/Downloads/LocalHTTPServer.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>

using namespace corvale;

namespace {

quint16 freeServerPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString serverDocs(const QString& relative) {
    return AppPaths::documentsDirectory() + QLatin1Char('/') + relative;
}

void writeDoc(const QString& relative, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(serverDocs(relative)).absolutePath());
    QFile file(serverDocs(relative));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

struct Client {
    explicit Client(const QString& base)
        : url(base)
        , client(url.host().toStdString(), url.port()) {}
    httplib::Result get(const std::string& path, const std::string& host = {}) {
        httplib::Headers headers;
        if (!host.empty())
            headers.emplace("Host", host);
        return client.Get(path.c_str(), headers);
    }
    QUrl url;
    httplib::Client client;
};

} // namespace

TEST(LocalHTTPServerTest, StartsOnThePreferredPortElseAnyPort) {
    const auto port = freeServerPort();
    LocalHTTPServer server(port);
    EXPECT_FALSE(server.baseURL());
    server.start();
    EXPECT_EQ(server.baseURL().value_or(QString()), QStringLiteral("http://127.0.0.1:%1").arg(port));
    Log::Capture quiet;
    server.start();
    EXPECT_EQ(server.baseURL().value_or(QString()), QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_TRUE(quiet.lines().isEmpty());

    Log::Capture capture;
    LocalHTTPServer second(port);
    second.start();
    const auto base = second.baseURL();
    ASSERT_TRUE(base);
    EXPECT_NE(QUrl(*base).port(), port);
    EXPECT_TRUE(capture.contains(QStringLiteral("❌ [LocalHTTPServer] HTTP服务器启动失败（端口 %1）: ").arg(port)));
    EXPECT_TRUE(LocalHTTPServer::ping(*base));
    second.stop();
    EXPECT_FALSE(second.baseURL());
    EXPECT_FALSE(LocalHTTPServer::ping(*base));
}

TEST(LocalHTTPServerTest, ServesPlaylistsSegmentsAndKeys) {
    writeDoc(QStringLiteral("Downloads/1_2_720p.m3u8"),
             "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"/segments/1_2_720p/key_0.key\"\n"
             "#EXTINF:2,\n  /segments/1_2_720p/0.ts\n#EXT-X-ENDLIST");
    writeDoc(QStringLiteral("Downloads/3_4_720p.m3u8"), "#EXTM3U\r\n#EXT-X-ENDLIST\r\n");
    const QByteArray segment(2000, '\x47');
    writeDoc(QStringLiteral("Downloads/Segments/1_2_720p/0.ts"), segment);
    writeDoc(QStringLiteral("Downloads/Segments/1_2_720p/key_0.key"), QByteArray(16, '\x01'));
    writeDoc(QStringLiteral("Downloads/Segments/1_2_720p/cached.m3u8"), "#EXTM3U");
    writeDoc(QStringLiteral("secret.txt"), "secret");

    LocalHTTPServer server(freeServerPort());
    server.start();
    const auto base = server.baseURL().value();
    Client client(base);

    auto playlist = client.get("/m3u8/1_2_720p");
    ASSERT_TRUE(playlist);
    EXPECT_EQ(playlist->status, 200);
    EXPECT_EQ(playlist->get_header_value("Content-Type"), "application/vnd.apple.mpegurl");
    EXPECT_EQ(QString::fromStdString(playlist->body),
              QStringLiteral("#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"/segments/1_2_720p/key_0.key\"\n#EXTINF:2,\n") +
                  base + QStringLiteral("/segments/1_2_720p/0.ts\n#EXT-X-ENDLIST"));
    EXPECT_EQ(client.get("/m3u8/3_4_720p")->body, "#EXTM3U\n#EXT-X-ENDLIST\n");

    auto ts = client.get("/segments/1_2_720p/0.ts");
    ASSERT_TRUE(ts);
    EXPECT_EQ(ts->status, 200);
    EXPECT_EQ(ts->body, segment.toStdString());
    EXPECT_EQ(ts->get_header_value("Content-Type"), "video/MP2T");
    EXPECT_EQ(ts->get_header_value("Accept-Ranges"), "bytes");
    auto key = client.get("/segments/1_2_720p/key_0.key");
    EXPECT_EQ(key->status, 200);
    EXPECT_EQ(key->get_header_value("Content-Type"), "application/octet-stream");

    auto ping = client.get("/ping");
    EXPECT_EQ(ping->status, 200);
    EXPECT_EQ(ping->body, "ok");

    struct Refused {
        const char* path;
        int status;
    };
    Log::Capture capture;
    const Refused refused[] = {
        {"/m3u8/9_9_720p", 404},
        {"/segments/9_9_720p/7.ts", 404},
        {"/segments/1_2_720p/cached.m3u8", 404},
        {"/segments/..%2F..%2F/secret.ts", 404},
        {"/segments/1_2_720p/../../../secret.ts", 404},
        {"/segments/1_2_720p/x/0.ts", 404},
        {"/m3u8/..%2Fsecret", 404},
        {"/m3u8/1_2_720p/extra", 404},
    };
    for (const auto& r : refused)
        EXPECT_EQ(client.get(r.path)->status, r.status) << r.path;
    EXPECT_TRUE(
        capture.contains(QStringLiteral("❌ 找不到M3U8文件: ") + serverDocs(QStringLiteral("Downloads/9_9_720p.m3u8"))));
    EXPECT_TRUE(capture.contains(QStringLiteral("❌ 找不到分片文件: ")));
    // Reads never create folders.
    EXPECT_FALSE(QFileInfo::exists(serverDocs(QStringLiteral("Downloads/Segments/9_9_720p"))));
    // A page that rebinds its own host name to 127.0.0.1 is turned away.
    EXPECT_EQ(client.get("/segments/1_2_720p/0.ts", "evil.example.com")->status, 403);
    EXPECT_EQ(client.get("/m3u8/1_2_720p", "evil.example.com:" + std::to_string(client.url.port()))->status, 403);
}

TEST(LocalHTTPServerTest, EnsureRunningStartsAndAnswersTheBaseURL) {
    LocalHTTPServer server(freeServerPort());
    const auto base = server.ensureRunning();
    ASSERT_TRUE(base);
    EXPECT_EQ(base, server.baseURL());
    EXPECT_TRUE(LocalHTTPServer::ping(*base));
    server.checkHealthOnActivation();
    EXPECT_EQ(server.baseURL(), base);
    // A server that went away is replaced when the app comes back to the foreground.
    server.stop();
    NotificationCenter::defaultCenter().post(QStringLiteral("UIApplicationWillEnterForegroundNotification"));
    EXPECT_TRUE(server.baseURL());
    EXPECT_FALSE(LocalHTTPServer::ping(QStringLiteral("not a url")));
}
