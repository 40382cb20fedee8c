#pragma once

#include "Services/Downloads/DownloadHTTPClient.h"

#include <functional>

namespace corvale {

class HTTPSession;

// Downloads over the app's HTTP session: errors are the session's HTTPError. Each episode's run gets a client over
// a session of its own (forOneDownload), one of as many as the queue runs at once, so that six episodes are read and
// written by six threads, not one.
class HTTPSessionDownloadClient final : public DownloadHTTPClient {
public:
    explicit HTTPSessionDownloadClient(HTTPSession& session, std::function<void()> onRelease = {});
    ~HTTPSessionDownloadClient() override;
    HTTPSessionDownloadClient(const HTTPSessionDownloadClient&) = delete;
    HTTPSessionDownloadClient& operator=(const HTTPSessionDownloadClient&) = delete;

    void get(const QUrl& url, TextCompletion completion) override;
    Cancel download(const QUrl& url, const QString& destinationPath, FileCompletion completion) override;
    Cancel downloadCompletingAnywhere(const QUrl& url, const QString& destinationPath,
                                      FileCompletion completion) override;
    Cancel downloadRangeCompletingAnywhere(const QUrl& url, const QString& destinationPath, Range range,
                                           FileCompletion completion) override;
    [[nodiscard]] bool isCancellation(const Error& error) const override;
    [[nodiscard]] std::shared_ptr<DownloadHTTPClient> forOneDownload() override;

private:
    HTTPSession& session_;
    std::function<void()> onRelease_;
};

} // namespace corvale
