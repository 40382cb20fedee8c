#include "Services/Downloads/HTTPSessionDownloadClient.h"

#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/core/HTTPSession.h"
#include "platform/core/SharedInstances.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace corvale {

namespace {

// The sessions the episodes' runs download over: as many as the queue runs at once, each with a network thread of
// its own, so that the episodes' sockets are read and their files written side by side rather than all by one
// thread (which held six downloads to the pace of one core). A run takes the session the fewest runs hold. They are
// made when first asked for and kept while the app runs: a session's end waits for its thread, which must happen
// neither on that thread (where a run's last reference may go) nor on the GUI thread when a download ends.
class DownloadLanes final {
public:
    static constexpr size_t count = VideoDownloadManager::maxConcurrentDownloads;

    static DownloadLanes& shared() {
        static DownloadLanes lanes;
        static std::once_flag registered;
        std::call_once(registered, [] {
            SharedInstances::registerReset([] { lanes.reset(); });
            // The network threads must stop while Qt is still there, not among the static destructors.
            qAddPostRoutine([] { lanes.reset(); });
        });
        return lanes;
    }

    // A lane's session and what gives it back.
    std::pair<HTTPSession*, std::function<void()>> acquire() {
        std::lock_guard lock(mutex_);
        if (sessions_.empty()) {
            sessions_.resize(count);
            users_.assign(count, 0);
        }
        const auto index = static_cast<size_t>(std::min_element(users_.begin(), users_.end()) - users_.begin());
        if (!sessions_[index])
            sessions_[index] = std::make_unique<HTTPSession>();
        ++users_[index];
        return {sessions_[index].get(), [this, index, generation = generation_] { release(index, generation); }};
    }

    void reset() {
        std::vector<std::unique_ptr<HTTPSession>> old;
        {
            std::lock_guard lock(mutex_);
            old = std::move(sessions_);
            sessions_.clear();
            users_.clear();
            ++generation_;
        }
        // Each session ends its transfers as cancelled and waits for its thread, outside the lock: their completions
        // may give a lane back.
        old.clear();
    }

private:
    void release(size_t index, quint64 generation) {
        std::lock_guard lock(mutex_);
        if (generation == generation_ && index < users_.size() && users_[index] > 0)
            --users_[index];
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<HTTPSession>> sessions_;
    std::vector<int> users_;
    quint64 generation_ = 0;
};

} // namespace

HTTPSessionDownloadClient::HTTPSessionDownloadClient(HTTPSession& session, std::function<void()> onRelease)
    : session_(session)
    , onRelease_(std::move(onRelease)) {}

HTTPSessionDownloadClient::~HTTPSessionDownloadClient() {
    if (onRelease_)
        onRelease_();
}

std::shared_ptr<DownloadHTTPClient> HTTPSessionDownloadClient::forOneDownload() {
    auto [session, release] = DownloadLanes::shared().acquire();
    return std::make_shared<HTTPSessionDownloadClient>(*session, std::move(release));
}

namespace {

// A playlist of thousands of segments is a few hundred kilobytes; an endless one once grew the app until memory ran
// out.
constexpr qint64 kMaximumPlaylistBytes = 4 * 1024 * 1024;
constexpr double kPlaylistDeadlineSeconds = 60;
// A segment of a few seconds of a phone-sized episode is well under a few megabytes; an endless body once became a
// 392 MB segment of an episode reported complete.
constexpr qint64 kMaximumSegmentBytes = 64 * 1024 * 1024;

} // namespace

void HTTPSessionDownloadClient::get(const QUrl& url, TextCompletion completion) {
    HTTPRequest request(url);
    request.maximumBodySize = kMaximumPlaylistBytes;
    request.resourceTimeout = kPlaylistDeadlineSeconds;
    // A CDN may send it elsewhere: it carries no credentials.
    request.followsRedirectsToOtherOrigins = true;
    session_.dataTask(request, QCoreApplication::instance(), [completion](HTTPResult result) {
        if (result.error) {
            completion(std::nullopt, Error::from(*result.error));
            return;
        }
        completion(QString::fromUtf8(result.response ? result.response->body : QByteArray()), std::nullopt);
    });
}

namespace {

HTTPRequest unsyncedRequest(const QUrl& url) {
    HTTPRequest request(url);
    // Segments, keys and subtitles are not synced here, in the network thread: a killed process loses nothing (the
    // page cache survives it), the downloader syncs an episode's files on its own thread before it reports the
    // episode complete, and a file lost to a power cut before that fails validation and is fetched again.
    request.syncsToDisk = false;
    request.maximumBodySize = kMaximumSegmentBytes;
    // A CDN may send it elsewhere: it carries no credentials.
    request.followsRedirectsToOtherOrigins = true;
    return request;
}

std::function<void(HTTPResult)> fileCompletion(DownloadHTTPClient::FileCompletion completion) {
    return [completion = std::move(completion)](HTTPResult result) {
        if (result.error)
            completion(Error::from(*result.error));
        else
            completion(std::nullopt);
    };
}

} // namespace

DownloadHTTPClient::Cancel HTTPSessionDownloadClient::download(const QUrl& url, const QString& destinationPath,
                                                               FileCompletion completion) {
    const auto task = session_.downloadToFile(unsyncedRequest(url), destinationPath, QCoreApplication::instance(),
                                              fileCompletion(std::move(completion)));
    return [task] { task.cancel(); };
}

DownloadHTTPClient::Cancel HTTPSessionDownloadClient::downloadCompletingAnywhere(const QUrl& url,
                                                                                 const QString& destinationPath,
                                                                                 FileCompletion completion) {
    const auto task = session_.downloadToFileOnNetworkThread(unsyncedRequest(url), destinationPath,
                                                             fileCompletion(std::move(completion)));
    return [task] { task.cancel(); };
}

DownloadHTTPClient::Cancel HTTPSessionDownloadClient::downloadRangeCompletingAnywhere(const QUrl& url,
                                                                                      const QString& destinationPath,
                                                                                      Range range,
                                                                                      FileCompletion completion) {
    auto request = unsyncedRequest(url);
    request.headers.set("Range", QByteArrayLiteral("bytes=") + QByteArray::number(range.offset) + '-' +
                                     QByteArray::number(range.offset + range.length - 1));
    const auto task =
        session_.downloadToFileOnNetworkThread(request, destinationPath, fileCompletion(std::move(completion)));
    return [task] { task.cancel(); };
}

bool HTTPSessionDownloadClient::isCancellation(const Error& error) const {
    const auto http = error.as<HTTPError>();
    return http && http->isCancelled();
}

std::shared_ptr<DownloadHTTPClient> DownloadHTTPClient::makeDefault() {
    return std::make_shared<HTTPSessionDownloadClient>(HTTPSession::shared());
}

} // namespace corvale
