/*
 * Fetches pictures over HTTP and hands them to callbacks from memory, the disk cache or the
 * network. load() answers a memory hit at once; otherwise it joins or starts a job, whose reply
 * passes through finishDownload() to a worker for decoding and then to deliver(). A token in
 * tokenKeys_ marks a load still owed an answer, and taking it out is what cancels the load. Jobs,
 * tokens and the memory cache stay on the loader's thread, while workers get copies. A URL that
 * failed is refused later unless retryFailed is set.
 */
#include "platform/ui/ImageLoader.h"

#include "platform/core/AppPaths.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"

#include <QBuffer>
#include <QCache>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <vector>

namespace corvale {

namespace {

constexpr qint64 kDiskCacheBytes = 200LL * 1024 * 1024;
// Entries are charged in kilobytes, so this is 96 MB: a 1000x1000 picture at 4 bytes a pixel costs
// 3906, and about 25 of them fit.
constexpr int kMemoryCacheKilobytes = 96 * 1024;
constexpr int kTransferTimeoutMs = 30000;
// Without a target size, pictures larger than this on their long side are scaled down to it.
constexpr int kLargeImageSide = 2048;

// The kind of picture its first bytes name, for the kinds the servers send; empty for any other.
QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return QByteArrayLiteral("png");
    }
    if (bytes.startsWith("\xff\xd8\xff")) {
        return QByteArrayLiteral("jpeg");
    }
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        return QByteArrayLiteral("gif");
    }
    // RIFF heads other kinds of file too, so the name at offset 8 decides; the length check comes
    // first because that name ends at byte 12.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        return QByteArrayLiteral("webp");
    }
    return {};
}

QImage decode(const QByteArray& bytes, bool scaleDown, QSize target) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Told the kind, the reader opens that kind's handler alone; left to guess, it loads every image plugin installed
    // to ask each whether it knows the bytes (tens of milliseconds before a start's first picture). Bytes of another
    // kind are still guessed.
    QImageReader reader(&buffer, formatOf(bytes));
    reader.setAutoTransform(true);
    const QSize natural = reader.size();
    // A handler that cannot tell the size before decoding leaves `natural` invalid, and the
    // picture is then read at full size.
    if (scaleDown && natural.isValid()) {
        QSize wanted = natural;
        // The larger ratio wins, so both sides reach the target: 4000x3000 for 400x400 gives
        // max(0.1, 0.133) and is read as 533x400. A 300x200 picture gives a factor above 1 and
        // keeps its size.
        if (target.isValid() && target.width() > 0 && target.height() > 0) {
            // Cover the target (aspect fill), never upscale.
            const qreal factor =
                qMax(qreal(target.width()) / natural.width(), qreal(target.height()) / natural.height());
            if (factor < 1.0) {
                wanted = (QSizeF(natural) * factor).toSize().expandedTo(QSize(1, 1));
            }
        } else if (qMax(natural.width(), natural.height()) > kLargeImageSide) {
            // For example, 4096x1024 becomes 2048x512.
            wanted = natural.scaled(kLargeImageSide, kLargeImageSide, Qt::KeepAspectRatio);
        }
        if (wanted != natural) {
            reader.setScaledSize(wanted);
        }
    }
    QImage image = reader.read();
    // Painting handles these two formats directly, so the conversion is paid once on the worker
    // instead of at each draw.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32) {
        image =
            image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    return image;
}

} // namespace

QString ImageLoadError::localizedDescription() const {
    switch (kind) {
    case Kind::unsupportedURL:
        return QStringLiteral("Unsupported image URL");
    case Kind::failedBefore:
        return QStringLiteral("The image URL failed before");
    case Kind::network:
        return QStringLiteral("Image download failed: %1").arg(detail);
    case Kind::decode:
        return QStringLiteral("The image data could not be decoded");
    }
    return {};
}

struct ImageLoader::MemoryCache {
    QCache<QString, QImage> images{kMemoryCacheKilobytes};
};

struct ImageLoader::Waiter {
    Token token = 0;
    QPointer<QObject> context;
    // A null `context` alone is ambiguous: this tells a load made without one, which is still
    // answered, from a load whose context has died, which is not.
    bool hasContext = false;
    Completion completion;
};

struct ImageLoader::Job {
    QUrl url;
    Options options;
    // Becomes null once the reply is deleted, while the job itself lives on until its picture is
    // decoded.
    QPointer<QNetworkReply> reply;
    std::vector<Waiter> waiters;
};

ImageLoader& ImageLoader::shared() {
    return SharedSlot<ImageLoader>::get(
        [] { return std::make_unique<ImageLoader>(AppPaths::cachesDirectory() + QStringLiteral("/images")); });
}

bool ImageLoader::hasShared() {
    return SharedSlot<ImageLoader>::has();
}

ImageLoader::ImageLoader(const QString& diskCacheDirectory, QObject* parent)
    : QObject(parent)
    , directory_(diskCacheDirectory)
    , network_(new QNetworkAccessManager(this))
    , diskCache_(new QNetworkDiskCache(this))
    , memory_(std::make_unique<MemoryCache>()) {
    QDir().mkpath(directory_);
    diskCache_->setCacheDirectory(directory_);
    diskCache_->setMaximumCacheSize(kDiskCacheBytes);
    network_->setCache(diskCache_);
    network_->setTransferTimeout(kTransferTimeoutMs);
}

ImageLoader::~ImageLoader() {
    for (auto& job : jobs_) {
        if (job->reply) {
            // abort() emits finished, so the connection is cut first; otherwise finishDownload()
            // would run callbacks in the middle of destruction.
            job->reply->disconnect(this);
            job->reply->abort();
        }
    }
}

bool ImageLoader::isSupportedURL(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The size is part of the key, so one URL asked for at 100x100 and at 200x200 makes two jobs and
// two memory entries.
QString ImageLoader::cacheKey(const QUrl& url, const QSize& targetPixelSize) {
    return url.toString(QUrl::FullyEncoded) +
           QStringLiteral("#%1x%2").arg(targetPixelSize.width()).arg(targetPixelSize.height());
}

QImage ImageLoader::cachedImage(const QUrl& url, const QSize& targetPixelSize) const {
    // Returned as a copy, which shares the pixels, because the cache may evict and delete its own
    // object later.
    const QImage* image = memory_->images.object(cacheKey(url, targetPixelSize));
    return image ? *image : QImage();
}

void ImageLoader::fail(Token token, QObject* context, Completion completion, const Error& error) {
    // Failures are reported on a later turn, like downloads, so callers see one order of events.
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    // Registered without a job, just so that cancel() can withdraw the failure before its turn
    // comes.
    tokenKeys_.insert(token, QString());
    MainQueue::async(this, [this, token, guard, hasContext, completion = std::move(completion), error] {
        if (!tokenKeys_.contains(token)) {
            return; // cancelled
        }
        tokenKeys_.remove(token);
        if (hasContext && !guard) {
            return;
        }
        if (completion) {
            completion(QImage(), error);
        }
    });
}

ImageLoader::Token ImageLoader::load(const QUrl& url, const Options& options, QObject* context, Completion completion) {
    const Token token = nextToken_++;
    if (!isSupportedURL(url)) {
        fail(token, context, std::move(completion),
             Error::from(ImageLoadError{ImageLoadError::Kind::unsupportedURL, url.scheme()}));
        return token;
    }
    const QSize target = options.scaleDownLargeImages ? options.targetPixelSize : QSize();
    const QString key = cacheKey(url, target);
    // A hit runs the completion before load() returns, so callers must be ready for that; 0 is
    // returned since nothing is left to cancel.
    if (const QImage* hit = memory_->images.object(key)) {
        if (completion) {
            completion(*hit, Error());
        }
        return 0;
    }
    const QString urlText = url.toString(QUrl::FullyEncoded);
    // Failures are kept by URL alone, so one at any size blocks the other sizes as well.
    if (!options.retryFailed && failedURLs_.contains(urlText)) {
        fail(token, context, std::move(completion),
             Error::from(ImageLoadError{ImageLoadError::Kind::failedBefore, {}}));
        return token;
    }
    // operator[] adds an empty entry for an unknown key, which is how a first request is told from
    // one that joins a running job.
    auto& job = jobs_[key];
    const bool start = !job;
    if (start) {
        job = std::make_shared<Job>();
        job->url = url;
        job->options = options;
        job->options.targetPixelSize = target;
    }
    // The job, its waiter and the token are all in place before the request starts, since
    // startDownload() looks the job up by key.
    job->waiters.push_back(Waiter{token, context, context != nullptr, std::move(completion)});
    tokenKeys_.insert(token, key);
    if (start) {
        startDownload(key, url, job->options);
    }
    return token;
}

void ImageLoader::startDownload(const QString& key, const QUrl& url, const Options&) {
    QNetworkRequest request(url);
    // PreferCache takes a stored copy even when it is stale. The redirect policy below follows
    // redirects but not from https down to http.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    jobs_[key]->reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, key, reply] { finishDownload(key, reply); });
}

void ImageLoader::finishDownload(const QString& key, QNetworkReply* reply) {
    reply->deleteLater();
    auto it = jobs_.find(key);
    // The job may have been dropped and a new one started under the same key; a reply that is not
    // the current one must not answer for it.
    if (it == jobs_.end() || (*it)->reply != reply) {
        return;
    }
    auto job = *it;
    const QString urlText = job->url.toString(QUrl::FullyEncoded);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A missing status reads as 0, and then only the reply's own error decides.
    if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status >= 300))) {
        failedURLs_.insert(urlText);
        deliver(key, QImage(), Error::from(ImageLoadError{ImageLoadError::Kind::network, reply->errorString()}));
        return;
    }
    const QByteArray bytes = reply->readAll();
    const bool scaleDown = job->options.scaleDownLargeImages;
    const QSize target = job->options.targetPixelSize;
    QPointer<ImageLoader> self(this);
    // The worker gets the bytes and sizes by value and touches no member, so the loader may be
    // destroyed while it decodes. The continuation runs back on the loader's thread.
    QtConcurrent::run([bytes, scaleDown, target] {
        return decode(bytes, scaleDown, target);
    }).then(this, [self, key, urlText](const QImage& image) {
        if (!self) {
            return;
        }
        if (image.isNull()) {
            self->failedURLs_.insert(urlText);
            self->deliver(key, image, Error::from(ImageLoadError{ImageLoadError::Kind::decode, {}}));
            return;
        }
        self->failedURLs_.remove(urlText);
        // The cache owns the new object and deletes it at once if it alone exceeds the limit, so
        // delivery uses `image` and not the cached one. The cost is at least 1, so that tiny
        // pictures count too.
        self->memory_->images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        self->deliver(key, image, Error());
    });
}

void ImageLoader::deliver(const QString& key, const QImage& image, const Error& error) {
    auto it = jobs_.find(key);
    if (it == jobs_.end()) {
        return;
    }
    auto job = *it;
    // Removed before any completion runs: a completion that loads the same key again then starts a
    // new job instead of adding to the list being walked.
    jobs_.erase(it);
    for (auto& waiter : job->waiters) {
        if (!tokenKeys_.remove(waiter.token)) {
            continue; // cancelled
        }
        if (waiter.hasContext && !waiter.context) {
            continue;
        }
        if (waiter.completion) {
            waiter.completion(image, error);
        }
    }
    // Comes after the completions, so a load started by one of them keeps the idle blocks waiting.
    releaseIdleWaitersIfIdle();
}

void ImageLoader::dropIfUnwanted(const QString& key, const std::weak_ptr<Job>& orphan) {
    const auto jobIt = jobs_.find(key);
    // Between cancel() and this turn the job may have finished, been replaced under the same key,
    // or gained a waiter. If token 5 was cancelled and token 6 joined, the list is not empty and
    // the transfer goes on.
    if (jobIt == jobs_.end() || *jobIt != orphan.lock() || !(*jobIt)->waiters.empty()) {
        return;
    }
    auto job = *jobIt;
    jobs_.erase(jobIt);
    if (job->reply) {
        // The reply belongs to the network manager until deleted: without this every scrolled-away picture
        // would stay allocated for the life of the loader.
        job->reply->disconnect(this);
        // With the signal disconnected, this abort is not taken for a network failure, which would
        // put the URL in failedURLs_.
        job->reply->abort();
        job->reply->deleteLater();
    }
    releaseIdleWaitersIfIdle();
}

// Leaves out jobs whose waiters have all cancelled but which are not dropped yet, so this can be 0
// while whenIdle() still waits. A job being decoded still counts.
int ImageLoader::pendingDownloadCount() const {
    return int(std::count_if(jobs_.cbegin(), jobs_.cend(), [](const auto& job) { return !job->waiters.empty(); }));
}

void ImageLoader::whenIdle(QObject* context, std::function<void()> block) {
    if (!context) {
        return;
    }
    idleWaiters_.emplace_back(context, std::move(block));
    releaseIdleWaitersIfIdle();
}

void ImageLoader::releaseIdleWaitersIfIdle() {
    if (!jobs_.isEmpty()) {
        return;
    }
    // The list is emptied first, so a block is posted once at most. It runs on a later turn, when
    // new loads may already have begun.
    for (auto& [context, block] : std::exchange(idleWaiters_, {})) {
        if (context) {
            MainQueue::async(context.data(), std::move(block));
        }
    }
}

// An unknown, answered or already cancelled token is ignored, so calling this twice does no harm.
void ImageLoader::cancel(Token token) {
    const auto it = tokenKeys_.find(token);
    if (it == tokenKeys_.end()) {
        return;
    }
    const QString key = *it;
    tokenKeys_.erase(it);
    const auto jobIt = jobs_.find(key);
    if (jobIt == jobs_.end()) {
        return;
    }
    auto& waiters = (*jobIt)->waiters;
    std::erase_if(waiters, [token](const Waiter& w) { return w.token == token; });
    if (waiters.empty()) {
        // Nobody waits any more: the transfer stops at the next turn, so that a scrolled-away cell costs no
        // bandwidth. Not at once: a list reloaded with the same pictures cancels every cell's load and asks for the
        // same pictures again in the same turn; those join the transfer under way instead of reading and decoding
        // each picture twice, and nothing waiting for the loader to be idle runs in between.
        std::weak_ptr<Job> orphan = *jobIt;
        MainQueue::async(this, [this, key, orphan] { dropIfUnwanted(key, orphan); });
    }
}

void ImageLoader::diskCacheSize(QObject* context, std::function<void(qint64)> completion) const {
    // The worker gets a copy of the path and does not read the loader, which may be gone before
    // the walk ends.
    const QString dir = directory_;
    QPointer<QObject> guard(context);
    GlobalQueue::async([dir, guard, completion = std::move(completion)] {
        qint64 total = 0;
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += it.fileInfo().size();
        }
        MainQueue::async([guard, completion, total] {
            if (guard && completion) {
                completion(total);
            }
        });
    });
}

// Pictures already handed out stay valid, as they share the pixel data, and a download under way
// still adds its picture afterwards. Remembered failures are kept.
void ImageLoader::clearMemory() {
    memory_->images.clear();
}

void ImageLoader::clearDisk(QObject* context, std::function<void()> completion) {
    // QNetworkDiskCache::clear() walks and deletes on the calling thread; the cache folder is ours alone, so the
    // files are removed on a worker and the cache object forgets its size.
    const QString dir = directory_;
    diskCache_->setCacheDirectory(dir);
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QPointer<ImageLoader> self(this);
    GlobalQueue::async([dir, guard, hasContext, self, completion = std::move(completion)] {
        QDir(dir).removeRecursively();
        // The removal takes the folder itself too, so it is made again before the cache object is
        // pointed back at it.
        QDir().mkpath(dir);
        MainQueue::async([guard, hasContext, self, completion, dir] {
            if (self) {
                self->diskCache_->setCacheDirectory(dir);
            }
            // Without a context the completion runs regardless; with one, only while that object
            // is alive. It does not depend on the loader still existing.
            if ((!hasContext || guard) && completion) {
                completion();
            }
        });
    });
}

} // namespace corvale
