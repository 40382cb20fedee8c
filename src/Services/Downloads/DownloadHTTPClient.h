#pragma once

#include "platform/core/Error.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// What a download needs of HTTP: plain GETs for playlists and downloads to a file for keys and segments. Requests
// may be started from any thread; completions run on the main queue. A download's body takes its final name only
// when it arrived whole with a 2xx status.
class DownloadHTTPClient {
public:
    using TextCompletion = std::function<void(std::optional<QString> body, std::optional<Error> error)>;
    using FileCompletion = std::function<void(std::optional<Error> error)>;
    // Cancels a download from any thread; its completion then runs with a cancellation error.
    using Cancel = std::function<void()>;

    virtual ~DownloadHTTPClient() = default;

    virtual void get(const QUrl& url, TextCompletion completion) = 0;
    virtual Cancel download(const QUrl& url, const QString& destinationPath, FileCompletion completion) = 0;
    // The same with `completion` run on whatever thread the transfer ends on (the client's network thread, or the
    // calling one), for a worker that waits for it and must not wait for the main thread as well. Quick
    // completions only.
    virtual Cancel downloadCompletingAnywhere(const QUrl& url, const QString& destinationPath,
                                              FileCompletion completion) {
        return download(url, destinationPath, std::move(completion));
    }
    // Bytes `length` from `offset` of a resource.
    struct Range {
        qint64 offset = 0;
        qint64 length = 0;
    };
    // As downloadCompletingAnywhere, asking for `range` only. A server that ignores the question sends the whole
    // resource: the caller cuts the range out of what arrived.
    virtual Cancel downloadRangeCompletingAnywhere(const QUrl& url, const QString& destinationPath, Range range,
                                                   FileCompletion completion) {
        (void)range;
        return downloadCompletingAnywhere(url, destinationPath, std::move(completion));
    }
    [[nodiscard]] virtual bool isCancellation(const Error& error) const = 0;
    // A client for the files of one episode's run, whose transfers then neither queue behind nor share a thread with
    // those of the other episodes running at once; none when this client serves every run alike.
    [[nodiscard]] virtual std::shared_ptr<DownloadHTTPClient> forOneDownload() { return nullptr; }

    // The client over the app's HTTP session.
    [[nodiscard]] static std::shared_ptr<DownloadHTTPClient> makeDefault();
};

} // namespace corvale
