#include "platform/core/HTTPSession.h"

#include "platform/core/DurableFile.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/ThreadQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace corvale {

namespace {

// Why the session aborted a reply itself; a plain abort by Qt would only say "cancelled".
enum class AbortReason { none, cancelled, timedOut, bodyTooLarge, fileError };

// The file a download is written to: a temporary name beside the destination, renamed to it only when the body
// arrived whole, so a partial body never takes the final name. A durable file is also synced to disk before the
// rename and its folder after it; the others leave that to the caller, who may sync many files at once. A refusal
// is kept as the system's code, which reads the same in every language.
class DownloadFile final : public QObject {
public:
    DownloadFile(const QString& destination, bool durable, QObject* parent = nullptr)
        : QObject(parent)
        , destination_(destination)
        , durable_(durable) {}
    ~DownloadFile() override {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporary_.isEmpty() && !committed_)
            ::unlink(temporary_.constData());
    }
    bool open() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary_ = QFile::encodeName(destination_) + '.' +
                         QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
            fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                return true;
            if (errno != EEXIST)
                break;
        }
        const int code = errno;
        temporary_.clear();
        error_ = StorageError::of(code, destination_);
        return false;
    }
    bool write(const char* p, qint64 size) {
        auto left = static_cast<size_t>(size);
        while (left > 0) {
            const auto n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error_ = StorageError::of(errno, destination_);
                return false;
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
        return true;
    }
    bool commit() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) {
            error_ = StorageError::of(errno, destination_);
            return false;
        }
        const auto from = QFile::decodeName(temporary_);
        if (durable_) {
            error_ = DurableFile::replace(from, destination_);
        } else if (std::rename(temporary_.constData(), QFile::encodeName(destination_).constData()) != 0) {
            // rename(2) replaces an existing file in one step, which QFile::rename does not.
            error_ = StorageError::of(errno, destination_);
        }
        committed_ = !error_;
        return committed_;
    }
    [[nodiscard]] StorageError error() const { return error_.value_or(StorageError::of(0, destination_)); }

private:
    QString destination_;
    bool durable_;
    QByteArray temporary_;
    int fd_ = -1;
    std::optional<StorageError> error_;
    bool committed_ = false;
};

// One transfer, shared by the thread that started it, the network thread and the main queue.
struct Transfer {
    HTTPRequest request;
    bool toFile = false;
    QString destinationPath;
    // Set before the transfer is posted; afterwards touched on the network thread only.
    std::function<void(HTTPResult)> onDone;
    std::function<void(qint64, qint64)> onProgress;
    std::atomic<bool> cancelRequested{false};

    // Network thread only.
    QPointer<QNetworkReply> reply;
    QPointer<DownloadFile> file;
    AbortReason abortReason = AbortReason::none;
    QString abortDetail;
    std::optional<StorageError> abortStorage;
    QByteArray body;
    qint64 received = 0;
    bool finished = false;

    void finish(HTTPResult result) {
        if (finished)
            return;
        finished = true;
        auto done = std::exchange(onDone, nullptr);
        onProgress = nullptr;
        if (done)
            done(std::move(result));
    }
    void fail(HTTPError error) { finish(HTTPResult{std::nullopt, std::move(error)}); }
};

bool isAbsoluteHTTPURL(const QUrl& url) {
    const auto scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// Errors Qt raises for an answer that arrived with a 4xx/5xx status: the answer itself is the result.
bool isStatusError(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError) ||
           error == QNetworkReply::ProtocolInvalidOperationError;
}

HTTPError::Kind kindFor(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HTTPError::Kind::cannotConnect;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HTTPError::Kind::timedOut;
    case QNetworkReply::OperationCanceledError:
        return HTTPError::Kind::cancelled;
    case QNetworkReply::ProtocolUnknownError:
        return HTTPError::Kind::invalidURL;
    default:
        return HTTPError::Kind::other;
    }
}

HTTPError::Kind kindFor(AbortReason reason) {
    switch (reason) {
    case AbortReason::timedOut:
        return HTTPError::Kind::timedOut;
    case AbortReason::bodyTooLarge:
        return HTTPError::Kind::bodyTooLarge;
    case AbortReason::fileError:
        return HTTPError::Kind::fileError;
    case AbortReason::none:
    case AbortReason::cancelled:
        break;
    }
    return HTTPError::Kind::cancelled;
}

// Whether every field may go on the wire as it stands: a name of token characters, and a value without control
// characters (a tab excepted).
bool isSendableHeaders(const HTTPHeaders& headers) {
    static const QByteArray separators("()<>@,;:\\\"/[]?={} \t");
    for (const auto& [name, value] : headers.fields()) {
        if (name.isEmpty())
            return false;
        for (const char c : name) {
            const auto u = static_cast<unsigned char>(c);
            if (u <= 0x20 || u >= 0x7F || separators.contains(c))
                return false;
        }
        for (const char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if ((u < 0x20 && u != '\t') || u == 0x7F)
                return false;
        }
    }
    return true;
}

// --- network thread ---

constexpr qint64 readBufferBytes = 4 * 1024 * 1024;
constexpr qint64 fileChunkBytes = 256 * 1024;

void abortTransfer(const std::shared_ptr<Transfer>& t, AbortReason reason, QString detail = {}) {
    if (t->finished || !t->reply)
        return;
    if (t->abortReason == AbortReason::none) {
        t->abortReason = reason;
        t->abortDetail = std::move(detail);
    }
    t->reply->abort(); // emits finished at once
}

// Whether `size` more bytes stay within the body cap; the transfer is aborted when not.
bool withinCap(const std::shared_ptr<Transfer>& t, qint64 size) {
    t->received += size;
    if (t->request.maximumBodySize && t->received > *t->request.maximumBodySize) {
        abortTransfer(t, AbortReason::bodyTooLarge);
        return false;
    }
    return true;
}

void consumeBody(const std::shared_ptr<Transfer>& t) {
    if (t->finished || !t->reply)
        return;
    if (!t->file) {
        const auto chunk = t->reply->readAll();
        if (!chunk.isEmpty() && withinCap(t, chunk.size()))
            t->body += chunk;
        return;
    }
    // A file's body goes through one buffer of this thread, used again for every read: a fresh array per read was
    // a fresh mapping of memory to fault in and give back for every few hundred kilobytes of every download.
    static thread_local std::unique_ptr<char[]> buffer(new char[fileChunkBytes]);
    while (!t->finished && t->reply) {
        const auto size = t->reply->read(buffer.get(), fileChunkBytes);
        if (size <= 0 || !withinCap(t, size))
            return;
        if (!t->file->write(buffer.get(), size)) {
            t->abortStorage = t->file->error();
            abortTransfer(t, AbortReason::fileError);
            return;
        }
    }
}

// The body length the final answer declared. After a redirect Qt may join the Content-Length of both answers
// ("0, 10"), so the last value is the one that counts.
std::optional<qint64> declaredLength(QNetworkReply* reply) {
    const auto raw = reply->rawHeader("Content-Length");
    if (raw.isEmpty())
        return std::nullopt;
    bool ok = false;
    const auto length = raw.split(',').last().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(length) : std::nullopt;
}

HTTPResponse responseOf(QNetworkReply* reply) {
    HTTPResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.url = reply->url();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.add(name, value);
    return response;
}

void completeTransfer(const std::shared_ptr<Transfer>& t) {
    QNetworkReply* reply = t->reply;
    if (t->finished || !reply)
        return;
    for (auto* timer : reply->findChildren<QTimer*>())
        timer->stop();
    if (t->abortReason == AbortReason::none)
        consumeBody(t); // what is left in the buffer
    reply->deleteLater();

    const auto url = reply->url();
    const auto error = reply->error();
    const bool hasStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    HTTPResult result;
    if (t->abortReason == AbortReason::fileError && t->abortStorage) {
        result.error = HTTPError::fileRefused(url, *t->abortStorage);
    } else if (t->abortReason != AbortReason::none) {
        result.error = HTTPError::make(kindFor(t->abortReason), url, t->abortDetail);
    } else if (error != QNetworkReply::NoError && !(hasStatus && isStatusError(error))) {
        // Also a body cut short after a 200: the answer is incomplete, whatever its status said.
        result.error = HTTPError::make(kindFor(error), url, reply->errorString());
        result.error->networkCode = static_cast<int>(error);
    } else if (const auto length = declaredLength(reply); length && *length != t->received) {
        result.error = HTTPError::make(HTTPError::Kind::other, url,
                                       QStringLiteral("body ended after %1 of %2 bytes").arg(t->received).arg(*length));
    } else {
        auto response = responseOf(reply);
        response.body = std::move(t->body);
        if (!response.isSuccessStatus() && (t->toFile || t->request.validatesStatus))
            result.error = HTTPError::badStatus(response.statusCode, url);
        else if (t->toFile && t->file && !t->file->commit())
            result.error = HTTPError::fileRefused(url, t->file->error());
        result.response = std::move(response);
    }
    // Closing now removes an uncommitted temporary file before anyone hears of the result; the final name was never
    // touched.
    delete t->file.data();
    t->finish(std::move(result));
}

QNetworkReply* send(QNetworkAccessManager* manager, const HTTPRequest& request) {
    QNetworkRequest r(request.url);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt copies every header of the request (and for 307 and 308 the body) into the redirected one.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followsRedirectsToOtherOrigins
                                                                 ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                 : QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers.fields())
        r.setRawHeader(name, value);
    // Uncompressed bodies keep Content-Length equal to the bytes we receive, which is how a body cut short is told
    // from a complete one (Qt itself reports a connection closed mid-body as a normal end).
    if (!request.headers.contains("Accept-Encoding"))
        r.setRawHeader("Accept-Encoding", "identity");
    switch (request.method) {
    case HTTPRequest::Method::get:
        return manager->get(r);
    case HTTPRequest::Method::post:
        return manager->post(r, request.body);
    case HTTPRequest::Method::put:
        return manager->put(r, request.body);
    case HTTPRequest::Method::deleteResource:
        if (request.body.isEmpty())
            return manager->deleteResource(r);
        return manager->sendCustomRequest(r, "DELETE", request.body);
    }
    return manager->get(r);
}

QTimer* startTimer(QObject* parent, double seconds, std::function<void()> onTimeout) {
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(static_cast<int>(std::min(seconds * 1000.0, 2.0e9)));
    QObject::connect(timer, &QTimer::timeout, parent, std::move(onTimeout));
    timer->start();
    return timer;
}

void runTransfer(QNetworkAccessManager* manager, const std::shared_ptr<Transfer>& t) {
    if (t->cancelRequested) {
        t->fail(HTTPError::make(HTTPError::Kind::cancelled, t->request.url));
        return;
    }
    std::unique_ptr<DownloadFile> file;
    if (t->toFile) {
        const QFileInfo info(t->destinationPath);
        if (t->destinationPath.isEmpty()) {
            t->fail(HTTPError::make(HTTPError::Kind::fileError, t->request.url, t->destinationPath));
            return;
        }
        if (!QDir().mkpath(info.absolutePath())) {
            t->fail(HTTPError::fileRefused(t->request.url, StorageError::of(errno, t->destinationPath)));
            return;
        }
        file = std::make_unique<DownloadFile>(t->destinationPath, t->request.syncsToDisk);
        if (!file->open()) {
            t->fail(HTTPError::fileRefused(t->request.url, file->error()));
            return;
        }
    }
    auto* reply = send(manager, t->request);
    // Qt's HTTP thread otherwise reads the socket as fast as a server sends, queueing every block to this thread:
    // a server that floods the connection piles up data and events faster than they are handed over, and a body cap
    // or a cancel then takes effect only once the pile is worked off. A bounded buffer makes the socket wait for
    // what has been taken.
    reply->setReadBufferSize(readBufferBytes);
    t->reply = reply;
    if (file) {
        file->setParent(reply);
        t->file = file.release();
    }

    QTimer* idle = nullptr;
    if (t->request.timeoutInterval > 0)
        idle = startTimer(reply, t->request.timeoutInterval, [t] { abortTransfer(t, AbortReason::timedOut); });
    if (t->request.resourceTimeout && *t->request.resourceTimeout > 0)
        startTimer(reply, *t->request.resourceTimeout, [t] { abortTransfer(t, AbortReason::timedOut); });
    const auto activity = [idle] {
        if (idle)
            idle->start();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, activity);
    QObject::connect(reply, &QNetworkReply::redirected, reply, activity);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [t, activity] {
        activity();
        const auto length = declaredLength(t->reply);
        if (t->request.maximumBodySize && length && *length > *t->request.maximumBodySize)
            abortTransfer(t, AbortReason::bodyTooLarge);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [t, activity](qint64 received, qint64 total) {
        activity();
        if (t->onProgress && !t->finished)
            t->onProgress(received, total);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [t] { consumeBody(t); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [t] { completeTransfer(t); });
}

// --- callback form ---

// Delivers one completion on the main queue, to a context that may die first.
struct Delivery {
    std::mutex mutex;
    bool done = false;
    bool cancelled = false;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void(HTTPResult)> completion;
    HTTPProgressHandler progress;
    QMetaObject::Connection contextDestroyed;

    // Main thread, or any thread when there is no context.
    void deliver(HTTPResult result) {
        std::function<void(HTTPResult)> completionToRun;
        {
            std::lock_guard lock(mutex);
            if (done)
                return;
            done = true;
            completionToRun = std::exchange(completion, nullptr);
            progress = nullptr;
            QObject::disconnect(contextDestroyed);
            contextDestroyed = {};
            if (cancelled && !(result.error && result.error->isCancelled())) {
                const auto url = result.response ? result.response->url : QUrl();
                result = HTTPResult{std::nullopt, HTTPError::make(HTTPError::Kind::cancelled, url)};
            }
        }
        if (hasContext && !context)
            return;
        if (completionToRun)
            completionToRun(std::move(result));
    }
    // Main thread.
    void reportProgress(qint64 received, qint64 total) {
        HTTPProgressHandler handler;
        {
            std::lock_guard lock(mutex);
            if (done || cancelled)
                return;
            handler = progress;
        }
        if (handler && !(hasContext && !context))
            handler(received, total);
    }
};

} // namespace

// --- the session ---

struct HTTPSession::Private {
    QThread thread;
    QNetworkAccessManager* manager = nullptr; // lives on `thread`
    ThreadQueue* queue = nullptr;             // lives on `thread`: the blocks for it
    std::mutex mutex;
    bool closed = false;

    Private() {
        thread.setObjectName(QStringLiteral("HTTPSession"));
        manager = new QNetworkAccessManager;
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        manager->moveToThread(&thread);
        queue = new ThreadQueue;
        queue->moveToThread(&thread);
        thread.start();
    }

    ~Private() {
        {
            std::lock_guard lock(mutex);
            closed = true;
        }
        // Transfers still running end as cancelled, so every completion runs; the manager dies on its thread.
        queue->postAndWait([m = manager] {
            for (auto* reply : m->findChildren<QNetworkReply*>())
                reply->abort();
            delete m;
        });
        thread.quit();
        thread.wait();
        // Its thread has ended, so nothing runs on it any more.
        delete queue;
    }

    void start(const std::shared_ptr<Transfer>& t) {
        if (!isAbsoluteHTTPURL(t->request.url)) {
            t->fail(HTTPError::make(HTTPError::Kind::invalidURL, t->request.url));
            return;
        }
        // A CR or LF in a value would end the header and start another one on the wire.
        if (!isSendableHeaders(t->request.headers)) {
            t->fail(HTTPError::make(HTTPError::Kind::other, t->request.url,
                                    QStringLiteral("a request header holds a control character")));
            return;
        }
        std::lock_guard lock(mutex);
        if (closed) {
            t->fail(HTTPError::make(HTTPError::Kind::cancelled, t->request.url));
            return;
        }
        queue->post([m = manager, t] { runTransfer(m, t); });
    }

    void cancel(const std::shared_ptr<Transfer>& t) {
        t->cancelRequested = true;
        std::lock_guard lock(mutex);
        if (closed)
            return;
        queue->post([t] { abortTransfer(t, AbortReason::cancelled); });
    }
};

namespace {

std::shared_ptr<Transfer> makeTransfer(HTTPRequest request, std::optional<QString> destinationPath) {
    auto t = std::make_shared<Transfer>();
    t->request = std::move(request);
    t->toFile = destinationPath.has_value();
    t->destinationPath = destinationPath.value_or(QString());
    return t;
}

Publisher<HTTPResponse> transferPublisher(std::weak_ptr<HTTPSession::Private> session, HTTPRequest request,
                                          std::optional<QString> destinationPath, HTTPProgressHandler progress) {
    return Publisher<HTTPResponse>(
        [session, request, destinationPath, progress](Subscriber<HTTPResponse> s) -> std::function<void()> {
            auto t = makeTransfer(request, destinationPath);
            t->onDone = [s](HTTPResult result) {
                MainQueue::async([s, result = std::move(result)] {
                    if (result.error) {
                        s.fail(Error::from(*result.error));
                    } else {
                        s.send(*result.response);
                        s.finish();
                    }
                });
            };
            if (progress) {
                t->onProgress = [s, progress](qint64 received, qint64 total) {
                    MainQueue::async([s, progress, received, total] {
                        if (!s.isCancelled())
                            progress(received, total);
                    });
                };
            }
            auto d = session.lock();
            if (!d) {
                t->fail(HTTPError::make(HTTPError::Kind::cancelled, request.url));
                return {};
            }
            d->start(t);
            return [session, t] {
                if (auto d = session.lock())
                    d->cancel(t);
            };
        });
}

HTTPTask startTransfer(const std::shared_ptr<HTTPSession::Private>& d, HTTPRequest request,
                       std::optional<QString> destinationPath, QObject* context,
                       std::function<void(HTTPResult)> completion, HTTPProgressHandler progress,
                       bool onNetworkThread = false) {
    auto t = makeTransfer(std::move(request), std::move(destinationPath));
    auto delivery = std::make_shared<Delivery>();
    delivery->hasContext = context != nullptr;
    delivery->context = context;
    delivery->completion = std::move(completion);
    delivery->progress = std::move(progress);
    if (onNetworkThread) {
        t->onDone = [delivery](HTTPResult result) { delivery->deliver(std::move(result)); };
    } else {
        t->onDone = [delivery](HTTPResult result) {
            MainQueue::async(
                [delivery, result = std::move(result)]() mutable { delivery->deliver(std::move(result)); });
        };
    }
    if (delivery->progress) {
        t->onProgress = [delivery](qint64 received, qint64 total) {
            MainQueue::async([delivery, received, total] { delivery->reportProgress(received, total); });
        };
    }
    std::weak_ptr<HTTPSession::Private> session = d;
    auto cancel = [session, t, delivery] {
        {
            std::lock_guard lock(delivery->mutex);
            if (delivery->done)
                return;
            delivery->cancelled = true;
        }
        if (auto d = session.lock())
            d->cancel(t);
    };
    if (context) {
        // Nobody is left to hear the answer: stop the transfer.
        std::lock_guard lock(delivery->mutex);
        delivery->contextDestroyed = QObject::connect(context, &QObject::destroyed, cancel);
    }
    d->start(t);
    return HTTPTask(cancel);
}

} // namespace

HTTPSession::HTTPSession()
    : d_(std::make_shared<Private>()) {}

HTTPSession::~HTTPSession() = default;

namespace {
std::mutex sharedHTTPSessionMutex;
std::unique_ptr<HTTPSession> sharedSession;

void resetShared() {
    std::unique_ptr<HTTPSession> old;
    {
        std::lock_guard lock(sharedHTTPSessionMutex);
        old = std::move(sharedSession);
    }
}
} // namespace

HTTPSession& HTTPSession::shared() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset(resetShared);
        // The network thread must stop while Qt is still there, not among the static destructors.
        qAddPostRoutine(resetShared);
    });
    std::lock_guard lock(sharedHTTPSessionMutex);
    if (!sharedSession)
        sharedSession = std::make_unique<HTTPSession>();
    return *sharedSession;
}

Publisher<HTTPResponse> HTTPSession::dataTask(HTTPRequest request) const {
    return transferPublisher(d_, std::move(request), std::nullopt, {});
}

HTTPTask HTTPSession::dataTask(HTTPRequest request, QObject* context,
                               std::function<void(HTTPResult)> completion) const {
    return startTransfer(d_, std::move(request), std::nullopt, context, std::move(completion), {});
}

Publisher<HTTPResponse> HTTPSession::downloadToFile(HTTPRequest request, QString destinationPath,
                                                    HTTPProgressHandler progress) const {
    return transferPublisher(d_, std::move(request), std::move(destinationPath), std::move(progress));
}

HTTPTask HTTPSession::downloadToFile(HTTPRequest request, QString destinationPath, QObject* context,
                                     std::function<void(HTTPResult)> completion, HTTPProgressHandler progress) const {
    return startTransfer(d_, std::move(request), std::move(destinationPath), context, std::move(completion),
                         std::move(progress));
}

HTTPTask HTTPSession::downloadToFileOnNetworkThread(HTTPRequest request, QString destinationPath,
                                                    std::function<void(HTTPResult)> completion) const {
    return startTransfer(d_, std::move(request), std::move(destinationPath), nullptr, std::move(completion), {}, true);
}

} // namespace corvale
