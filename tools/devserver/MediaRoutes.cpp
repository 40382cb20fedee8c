// Episode media: real HLS streams (MPEG-TS segments from media/) under /media/<show>/<episode>/..., with the segments
// of even-numbered episodes AES-128 encrypted on the way out, and faults that tests switch on per request.
//
//   GET    /media/<show>/<episode>/master.m3u8              master playlist listing every resolution
//   GET    /media/<show>/<episode>/<resolution>/<any>.m3u8  media playlist (segments seg<n>.ts, key key.key)
//   GET    /media/<show>/<episode>/<resolution>/seg<n>.ts   segment n (the files of media/<resolution> in turn)
//   GET    /media/<show>/<episode>/<resolution>/key.key     the episode's 16-byte key (encrypted episodes)
//   POST   /devserver/media/faults   {"match": "<path part>", "fault": "404|500|html|stall|reset|truncate|wrongkey",
//                                     "times": n (default: every request), "stallMs": ms (default 600000)}
//   DELETE /devserver/media/faults   removes every fault, and lets the requests stalled so far go on
//   GET    /devserver/media/requests the /media paths requested so far, in order (JSON array); DELETE forgets them
// Arguments: --media-dir DIR, --media-segments N (segments per episode, default 3), --media-encrypt even|all|none.
#include "RouteGroup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include "platform/core/LoopbackHTTPServer.h"
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct MediaFault {
    QString match;
    QString kind;
    int times = -1;
    int stallMs = 600000;
};

struct MediaState {
    QMap<QString, std::vector<QByteArray>> segments; // resolution label -> segment files in order
    int segmentsPerEpisode = 3;
    QString encrypt = QStringLiteral("even");
    double segmentDuration = 2.0;

    QMutex mutex;
    std::vector<MediaFault> faults;
    // Set when the faults are removed: the stalls begun before then answer at once (a test decides when the data
    // comes, whatever the machine's speed).
    std::shared_ptr<std::atomic<bool>> stallsReleased = std::make_shared<std::atomic<bool>>(false);
    QStringList requests;
};

QByteArray episodeKey(const std::string& show, const std::string& episode) {
    const auto seed = QByteArray("corvale-devserver-key/") + QByteArray::fromStdString(show) + '/' +
                      QByteArray::fromStdString(episode);
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).left(16);
}

bool isEncrypted(const MediaState& state, const std::string& episode) {
    if (state.encrypt == QLatin1String("all"))
        return true;
    if (state.encrypt == QLatin1String("none"))
        return false;
    return QString::fromStdString(episode).toLongLong() % 2 == 0;
}

// AES-128-CBC with PKCS#7 padding; the IV is the segment's media sequence number, as HLS defines it when the key
// tag names no IV.
QByteArray encryptSegment(const QByteArray& plain, const QByteArray& key, int sequence) {
    unsigned char iv[16] = {};
    for (int i = 0; i < 4; ++i)
        iv[15 - i] = static_cast<unsigned char>((sequence >> (8 * i)) & 0xFF);
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalLength = 0;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                       iv);
    EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                      reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &finalLength);
    out.truncate(written + finalLength);
    return out;
}

// What a hotel or airport network answers with status 200 in place of any media request: a full sign-in page of
// about 5 KB, many lines, a style sheet and a form, as such portals serve them.
QByteArray captivePortalPage() {
    QByteArray page =
        "<!DOCTYPE html>\n"
        "<html lang=\"en\">\n"
        "<head>\n"
        "  <meta charset=\"utf-8\">\n"
        "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "  <title>Welcome to Harbour Hotel Wi-Fi</title>\n"
        "  <style>\n"
        "    body { font-family: -apple-system, Helvetica, Arial, sans-serif; margin: 0; background: #f4f6f8; }\n"
        "    header { background: #0b3d6b; color: #fff; padding: 24px 16px; }\n"
        "    main { max-width: 480px; margin: 24px auto; background: #fff; border-radius: 8px; padding: 24px; }\n"
        "    label { display: block; margin: 12px 0 4px; font-weight: 600; }\n"
        "    input[type=text], input[type=email] { width: 100%; padding: 10px; border: 1px solid #c8ced6; }\n"
        "    button { margin-top: 20px; width: 100%; padding: 12px; background: #0b3d6b; color: #fff; }\n"
        "    .terms { font-size: 12px; color: #5a6470; line-height: 1.5; }\n"
        "  </style>\n"
        "</head>\n"
        "<body>\n"
        "  <header><h1>Harbour Hotel guest network</h1></header>\n"
        "  <main>\n"
        "    <p>Please sign in to the network to continue browsing.</p>\n"
        "    <form method=\"post\" action=\"/portal/login\">\n"
        "      <label for=\"room\">Room number</label>\n"
        "      <input type=\"text\" id=\"room\" name=\"room\" autocomplete=\"off\">\n"
        "      <label for=\"name\">Last name</label>\n"
        "      <input type=\"text\" id=\"name\" name=\"name\">\n"
        "      <label for=\"email\">E-mail (optional)</label>\n"
        "      <input type=\"email\" id=\"email\" name=\"email\">\n"
        "      <div class=\"terms\">\n";
    const QByteArray clause =
        "        <p>Use of this network is subject to the terms of service. Access may be limited, "
        "monitored or withdrawn at any time. Streaming video may be slowed at busy hours.</p>\n";
    for (int i = 0; i < 18; ++i)
        page += clause;
    page += "      </div>\n"
            "      <button type=\"submit\">Connect</button>\n"
            "    </form>\n"
            "  </main>\n"
            "</body>\n"
            "</html>\n";
    return page;
}

std::optional<MediaFault> takeFault(MediaState& state, const std::string& path) {
    QMutexLocker lock(&state.mutex);
    const auto text = QString::fromStdString(path);
    state.requests.append(text);
    for (auto& fault : state.faults) {
        if (fault.times == 0 || !text.contains(fault.match))
            continue;
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

// Answers `body` as `type`, or the fault in force for this request instead.
void answer(MediaState& state, const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res, QByteArray body,
            const char* type) {
    const auto fault = takeFault(state, req.path);
    if (!fault) {
        res.setContent(body.constData(), static_cast<size_t>(body.size()), type);
        return;
    }
    const auto& kind = fault->kind;
    if (kind == QLatin1String("404") || kind == QLatin1String("500")) {
        res.status = kind.toInt();
        res.setContent("error", "text/plain");
    } else if (kind == QLatin1String("html")) {
        const auto page = captivePortalPage();
        res.setContent(page.constData(), static_cast<size_t>(page.size()), "text/html");
    } else if (kind == QLatin1String("stall")) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault->stallMs);
        std::shared_ptr<std::atomic<bool>> released;
        {
            QMutexLocker lock(&state.mutex);
            released = state.stallsReleased;
        }
        auto shared = std::make_shared<QByteArray>(std::move(body));
        res.setContentProvider(
            static_cast<size_t>(shared->size()), type,
            [shared, until, released](size_t offset, size_t length, corvale::LoopbackDataSink& sink) {
                if (std::chrono::steady_clock::now() < until && !released->load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return sink.isWritable ? sink.isWritable() : true;
                }
                return sink.write(shared->constData() + offset, length);
            });
    } else if (kind == QLatin1String("wrongkey")) {
        // Right length, wrong bytes: what a key server answers for another episode or an expired entitlement.
        for (auto& byte : body)
            byte = static_cast<char>(~byte);
        res.setContent(body.constData(), static_cast<size_t>(body.size()), type);
    } else if (kind == QLatin1String("reset")) {
        res.setContentProvider(static_cast<size_t>(body.size()), type,
                               [](size_t, size_t, corvale::LoopbackDataSink&) { return false; });
    } else if (kind == QLatin1String("truncate")) {
        auto shared = std::make_shared<QByteArray>(std::move(body));
        res.setContentProvider(static_cast<size_t>(shared->size()), type,
                               [shared](size_t offset, size_t, corvale::LoopbackDataSink& sink) {
                                   const auto half = static_cast<size_t>(shared->size() / 2);
                                   if (offset >= half)
                                       return false;
                                   return sink.write(shared->constData() + offset, half - offset);
                               });
    } else {
        res.setContent(body.constData(), static_cast<size_t>(body.size()), type);
    }
}

QByteArray masterPlaylist(const MediaState& state) {
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n";
    static const QMap<QString, QByteArray> sizes = {{QStringLiteral("360p"), "640x360"},
                                                    {QStringLiteral("540p"), "960x540"},
                                                    {QStringLiteral("720p"), "1280x720"},
                                                    {QStringLiteral("1080p"), "1920x1080"}};
    auto labels = state.segments.keys();
    // Lowest resolution first, as servers usually list them.
    std::sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) {
        return std::atoi(a.toLatin1().constData()) < std::atoi(b.toLatin1().constData());
    });
    int bandwidth = 200000;
    for (const auto& label : labels) {
        text += "#EXT-X-STREAM-INF:BANDWIDTH=" + QByteArray::number(bandwidth) +
                ",RESOLUTION=" + sizes.value(label, "640x360") + "\n" + label.toUtf8() + "/index.m3u8\n";
        bandwidth += 200000;
    }
    return text;
}

QByteArray mediaPlaylist(const MediaState& state, const std::string& show, const std::string& episode,
                         const std::string& label) {
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                      "#EXT-X-PLAYLIST-TYPE:VOD\n";
    if (isEncrypted(state, episode)) {
        // Root-relative on purpose: the client must resolve it against the playlist's host and port.
        text += "#EXT-X-KEY:METHOD=AES-128,URI=\"/media/" + QByteArray::fromStdString(show) + '/' +
                QByteArray::fromStdString(episode) + '/' + QByteArray::fromStdString(label) + "/key.key\"\n";
    }
    for (int n = 0; n < state.segmentsPerEpisode; ++n)
        text +=
            "#EXTINF:" + QByteArray::number(state.segmentDuration, 'f', 6) + ",\nseg" + QByteArray::number(n) + ".ts\n";
    text += "#EXT-X-ENDLIST\n";
    return text;
}

void loadMedia(MediaState& state, const QString& folder) {
    const QDir dir(folder);
    for (const auto& label : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::vector<QByteArray> files;
        for (int n = 0;; ++n) {
            QFile file(dir.filePath(label + QStringLiteral("/%1.ts").arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                break;
            files.push_back(file.readAll());
        }
        if (!files.empty())
            state.segments.insert(label, std::move(files));
    }
}

const devserver::RouteGroup media("media", 30, [](devserver::Context& context) {
    auto state = std::make_shared<MediaState>();
    loadMedia(*state,
              context.arguments.value(QStringLiteral("--media-dir"), QStringLiteral(CORVALE_DEVSERVER_MEDIA_DIR)));
    state->segmentsPerEpisode =
        std::max(1, context.arguments.value(QStringLiteral("--media-segments"), QStringLiteral("3")).toInt());
    state->encrypt = context.arguments.value(QStringLiteral("--media-encrypt"), QStringLiteral("even"));
    auto& server = context.server;

    server.Get(R"(/media/(\d+)/(\d+)/master\.m3u8)",
               [state](const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res) {
                   answer(*state, req, res, masterPlaylist(*state), "application/vnd.apple.mpegurl");
               });
    server.Get(R"(/media/(\d+)/(\d+)/([A-Za-z0-9]+)/([A-Za-z0-9_-]+)\.m3u8)",
               [state](const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res) {
                   if (!state->segments.contains(QString::fromStdString(req.matches[3]))) {
                       res.status = 404;
                       return;
                   }
                   answer(*state, req, res, mediaPlaylist(*state, req.matches[1], req.matches[2], req.matches[3]),
                          "application/vnd.apple.mpegurl");
               });
    server.Get(R"(/media/(\d+)/(\d+)/([A-Za-z0-9]+)/seg(\d+)\.ts)",
               [state](const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res) {
                   const auto files = state->segments.value(QString::fromStdString(req.matches[3]));
                   const auto n = std::stoi(req.matches[4]);
                   if (files.empty() || n >= state->segmentsPerEpisode) {
                       res.status = 404;
                       return;
                   }
                   auto body = files[static_cast<size_t>(n) % files.size()];
                   if (isEncrypted(*state, req.matches[2]))
                       body = encryptSegment(body, episodeKey(req.matches[1], req.matches[2]), n);
                   answer(*state, req, res, std::move(body), "video/MP2T");
               });
    server.Get(R"(/media/(\d+)/(\d+)/([A-Za-z0-9]+)/key\.key)",
               [state](const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res) {
                   if (!isEncrypted(*state, req.matches[2])) {
                       res.status = 404;
                       return;
                   }
                   answer(*state, req, res, episodeKey(req.matches[1], req.matches[2]), "application/octet-stream");
               });

    server.Post("/devserver/media/faults",
                [state](const corvale::LoopbackRequest& req, corvale::LoopbackResponse& res) {
                    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                    MediaFault fault;
                    fault.match = json.value(QStringLiteral("match")).toString();
                    fault.kind = json.value(QStringLiteral("fault")).toString();
                    fault.times = json.value(QStringLiteral("times")).toInt(-1);
                    fault.stallMs = json.value(QStringLiteral("stallMs")).toInt(600000);
                    if (fault.match.isEmpty() || fault.kind.isEmpty()) {
                        res.status = 400;
                        return;
                    }
                    QMutexLocker lock(&state->mutex);
                    state->faults.push_back(fault);
                    res.setContent("{}", "application/json");
                });
    server.Delete("/devserver/media/faults", [state](const corvale::LoopbackRequest&, corvale::LoopbackResponse& res) {
        QMutexLocker lock(&state->mutex);
        state->faults.clear();
        state->stallsReleased->store(true);
        state->stallsReleased = std::make_shared<std::atomic<bool>>(false);
        res.setContent("{}", "application/json");
    });
    server.Get("/devserver/media/requests", [state](const corvale::LoopbackRequest&, corvale::LoopbackResponse& res) {
        QMutexLocker lock(&state->mutex);
        const auto body = QJsonDocument(QJsonArray::fromStringList(state->requests)).toJson(QJsonDocument::Compact);
        res.setContent(body.constData(), static_cast<size_t>(body.size()), "application/json");
    });
    server.Delete("/devserver/media/requests",
                  [state](const corvale::LoopbackRequest&, corvale::LoopbackResponse& res) {
                      QMutexLocker lock(&state->mutex);
                      state->requests.clear();
                      res.setContent("{}", "application/json");
                  });
});

} // namespace
