#pragma once

#include "platform/core/Error.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

namespace corvale {

// Why a picture did not arrive.
struct ImageLoadError {
    enum class Kind { unsupportedURL, failedBefore, network, decode };
    Kind kind = Kind::network;
    QString detail;
    [[nodiscard]] QString localizedDescription() const;
};

// Downloads pictures over http(s) with a memory cache and a disk cache (QNetworkDiskCache under the caches folder),
// decodes and scales them down on worker threads, and hands them to the GUI thread. Requests for the same picture
// share one download. A URL that failed is not asked for again unless the caller allows a retry.
// Lives on the GUI thread; completions run there.
class ImageLoader final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageLoader)
public:
    struct Options {
        bool retryFailed = false;
        bool scaleDownLargeImages = false;
        // The size the picture is shown at, in device pixels; large pictures are scaled down to cover it.
        QSize targetPixelSize;
    };
    using Completion = std::function<void(const QImage& image, const Error& error)>;
    using Token = quint64;

    static ImageLoader& shared();
    // Whether the shared loader exists now (views cancel through it only then).
    [[nodiscard]] static bool hasShared();
    explicit ImageLoader(const QString& diskCacheDirectory, QObject* parent = nullptr);
    ~ImageLoader() override;

    // Starts (or joins) a load; `completion` runs on the GUI thread unless `context` is gone or the token was
    // cancelled. Returns 0 when the completion already ran (memory-cache hit).
    Token load(const QUrl& url, const Options& options, QObject* context, Completion completion);
    void cancel(Token token);

    // The picture from the memory cache, if there.
    [[nodiscard]] QImage cachedImage(const QUrl& url, const QSize& targetPixelSize = {}) const;
    // Bytes on disk, counted off the GUI thread.
    void diskCacheSize(QObject* context, std::function<void(qint64 bytes)> completion) const;
    void clearMemory();
    // Empties the disk cache; `completion` runs on the GUI thread when done.
    void clearDisk(QObject* context, std::function<void()> completion = {});
    [[nodiscard]] QString diskCacheDirectory() const { return directory_; }
    // Downloads someone still waits for.
    [[nodiscard]] int pendingDownloadCount() const;
    // Runs `block` at a later turn once no download is pending (at the next turn when none is); dropped when
    // `context` dies first.
    void whenIdle(QObject* context, std::function<void()> block);
    [[nodiscard]] static bool isSupportedURL(const QUrl& url);

    // The HTTP layer may be replaced in tests (a manager that counts requests).
    [[nodiscard]] QNetworkAccessManager* networkAccessManager() const { return network_; }

private:
    struct Waiter;
    struct Job;
    void startDownload(const QString& key, const QUrl& url, const Options& options);
    void finishDownload(const QString& key, QNetworkReply* reply);
    void deliver(const QString& key, const QImage& image, const Error& error);
    void fail(Token token, QObject* context, Completion completion, const Error& error);
    [[nodiscard]] static QString cacheKey(const QUrl& url, const QSize& targetPixelSize);

    QString directory_;
    QNetworkAccessManager* network_ = nullptr;
    QNetworkDiskCache* diskCache_ = nullptr;
    struct MemoryCache;
    std::unique_ptr<MemoryCache> memory_;
    QHash<QString, std::shared_ptr<Job>> jobs_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> idleWaiters_;
    void releaseIdleWaitersIfIdle();
    // Ends the transfer of a job nobody has asked for again since its last waiter cancelled.
    void dropIfUnwanted(const QString& key, const std::weak_ptr<Job>& orphan);
    QHash<Token, QString> tokenKeys_;
    QSet<QString> failedURLs_;
    Token nextToken_ = 1;
};

} // namespace corvale
