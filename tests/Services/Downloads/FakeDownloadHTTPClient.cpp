#include "FakeDownloadHTTPClient.h"

#include "platform/core/HTTPError.h"
#include "platform/core/MainQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <memory>

namespace corvale::test {

void FakeDownloadHTTPClient::script(const QString& url, std::deque<Reply> replies) {
    std::lock_guard lock(mutex_);
    replies_[url] = std::move(replies);
}

QStringList FakeDownloadHTTPClient::requested() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

int FakeDownloadHTTPClient::count(const QString& urlPart) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requested_.filter(urlPart).size());
}

FakeDownloadHTTPClient::Reply FakeDownloadHTTPClient::next(const QUrl& url) {
    std::lock_guard lock(mutex_);
    requested_.append(url.toString());
    auto it = replies_.find(url.toString());
    if (it == replies_.end() || it->empty())
        return {QByteArray(), 404, false};
    auto reply = it->front();
    if (it->size() > 1)
        it->pop_front();
    return reply;
}

void FakeDownloadHTTPClient::get(const QUrl& url, TextCompletion completion) {
    const auto reply = next(url);
    MainQueue::async([reply, completion] {
        if (reply.status >= 200 && reply.status <= 299)
            completion(QString::fromUtf8(reply.body), std::nullopt);
        else
            completion(std::nullopt, Error::from(Failed{reply.status}));
    });
}

DownloadHTTPClient::Cancel FakeDownloadHTTPClient::download(const QUrl& url, const QString& destinationPath,
                                                            FileCompletion completion) {
    const auto reply = next(url);
    auto done = std::make_shared<std::atomic<bool>>(false);
    // By reference: moving out of an empty optional here made GCC warn (wrongly) of an uninitialised shared pointer
    // at -O1 under ThreadSanitizer.
    auto finish = [done, completion](const std::optional<Error>& error) {
        if (!done->exchange(true))
            completion(error);
    };
    if (!reply.hang) {
        MainQueue::async([reply, destinationPath, finish] {
            if (!reply.fileError.isEmpty()) {
                finish(Error::from(HTTPError::make(HTTPError::Kind::fileError, QUrl(), reply.fileError)));
                return;
            }
            if (reply.status < 200 || reply.status > 299) {
                finish(Error::from(Failed{reply.status}));
                return;
            }
            QDir().mkpath(QFileInfo(destinationPath).absolutePath());
            QFile file(destinationPath);
            file.open(QIODevice::WriteOnly);
            file.write(reply.body);
            file.close();
            finish(std::nullopt);
        });
    }
    if (onDownload)
        onDownload(url);
    return [finish] { MainQueue::async([finish] { finish(Error::from(Cancelled{})); }); };
}

} // namespace corvale::test
