/*
 * Loads subtitle bytes from disk or over HTTP and turns them into text. A location is routed by
 * its prefix; both routes enforce the same size limit and then hand the bytes to one decoding step
 * on a background queue. Local reads run entirely on that queue, while downloads are started and
 * checked on the main thread. Each failure path calls the completion and returns, which keeps it
 * to a single call.
 */
#include "Services/SubtitleContentLoader.h"

#include "platform/core/Localization.h"
#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QUrl>

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace corvale {

namespace {

const QString kDomain = QStringLiteral("SubtitleContentLoader");

Error loaderError(int code, const QString& message) {
    return Error::make(kDomain, code, message);
}

// Returns text only when every byte is valid in the encoding. Stateless makes a sequence cut off
// at the end an error instead of something held for a next chunk, and hasError() is meaningful
// only after the conversion to QString has run.
std::optional<QString> decodeStrict(QStringConverter::Encoding encoding, const QByteArray& data) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// GB 18030 through iconv, which reports an invalid sequence instead of substituting it: only data that really is
// GB 18030 may take this step, everything else falls through to Latin-1.
std::optional<QString> decodeGB18030(const QByteArray& data) {
    iconv_t cd = iconv_open("UTF-16LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // An input byte yields at most one two-byte UTF-16 unit, so this buffer cannot run out: 3
    // input bytes get 16 bytes of room.
    QByteArray out(data.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(data.constData());
    size_t inLeft = static_cast<size_t>(data.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Leftover input is refused as well as a reported error, so a partly converted text is never
    // returned.
    if (result == static_cast<size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // iconv lowers outLeft by what it wrote: with 12 of 16 bytes left, 4 were written, which is 2
    // QChars. Reading them in place relies on a little-endian machine.
    const auto bytes = static_cast<qsizetype>(out.size() - static_cast<qsizetype>(outLeft));
    return QString(reinterpret_cast<const QChar*>(out.constData()), bytes / 2);
}

// An empty file or body ends in error -2 here, since the decoding chain yields text for all other
// input.
void deliver(const SubtitleContentLoader::Completion& completion, const QByteArray& data) {
    if (auto text = SubtitleContentLoader::decodeText(data))
        completion(std::move(*text), Error());
    else
        completion(QString(), loaderError(-2, Localization::text("subtitleLoadEncodingUnreadable")));
}

// The process-wide network access for subtitle downloads; lives on the main thread, parented to the application.
QNetworkAccessManager* loaderNetwork() {
    // The application owns the manager and deletes it on exit; the QPointer then turns null, so a
    // later application object gets a new manager instead of a dangling pointer. There is no lock,
    // so call this on the main thread only.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setTransferTimeout(60 * 1000);
    }
    return manager;
}

} // namespace

// The order matters, because the looser encodings accept data meant for the stricter ones. The
// bytes C3 A9 are "é" in UTF-8 but also a valid GB 18030 pair, so UTF-8 goes first; D6 D0 is
// invalid UTF-8 and becomes "中" in the GB 18030 step. Latin-1 maps every byte to a character and
// must stay last.
std::optional<QString> SubtitleContentLoader::decodeText(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    const auto starts = [&](std::initializer_list<unsigned char> bytes) {
        // The length check comes first so that data shorter than the mark is not read past its
        // end.
        if (data.size() < static_cast<qsizetype>(bytes.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char b : bytes)
            if (static_cast<unsigned char>(data[i++]) != b)
                return false;
        return true;
    };
    if (starts({0xEF, 0xBB, 0xBF})) {
        if (auto text = decodeStrict(QStringConverter::Utf8, data))
            return text;
    }
    // A byte order mark is only a hint: when the strict decoding it suggests fails, the data goes
    // on to the later steps.
    std::optional<QString> utf16;
    if (starts({0xFF, 0xFE}))
        utf16 = decodeStrict(QStringConverter::Utf16LE, data);
    if (!utf16 && starts({0xFE, 0xFF}))
        utf16 = decodeStrict(QStringConverter::Utf16BE, data);
    if (utf16) {
        // A mark that is still in the text would become part of the first line.
        if (utf16->startsWith(QChar(0xFEFF)))
            utf16->remove(0, 1);
        return utf16;
    }
    if (auto text = decodeStrict(QStringConverter::Utf8, data))
        return text;
    if (auto text = decodeGB18030(data))
        return text;
    return QString::fromLatin1(data);
}

void SubtitleContentLoader::loadLocalFile(const QString& path, Completion completion) {
    const QFileInfo info(path);
    // A directory is treated like a missing file, and both are reported before the call returns.
    if (!info.exists() || info.isDir()) {
        completion(QString(), loaderError(-1, Localization::text("subtitleLoadFileMissing").arg(path)));
        return;
    }
    GlobalQueue::async([path, completion = std::move(completion)] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            completion(QString(), Error::make(QStringLiteral("NSCocoaErrorDomain"), 257, file.errorString()));
            return;
        }
        if (file.size() > maximumFileSize) {
            completion(QString(), loaderError(-5, Localization::text("subtitleLoadFileTooLarge").arg(path)));
            return;
        }
        // Reading one byte over the limit catches a file that grew after the size check or
        // reported too small a size: 67108864 bytes pass, 67108865 fail.
        const QByteArray data = file.read(maximumFileSize + 1);
        if (data.size() > maximumFileSize) {
            completion(QString(), loaderError(-5, Localization::text("subtitleLoadFileTooLarge").arg(path)));
            return;
        }
        deliver(completion, data);
    });
}

void SubtitleContentLoader::loadRemote(const QString& urlString, Completion completion) {
    const QUrl url(urlString, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        completion(QString(), loaderError(-1, Localization::text("subtitleLoadInvalidURL").arg(urlString)));
        return;
    }
    // The network manager lives on the main thread, so the request is made there whatever thread
    // the caller is on.
    MainQueue::async([url, completion = std::move(completion)] {
        QNetworkRequest request(url);
        // One file per track: nothing is gained by keeping the connection, and idle connections hold servers open.
        request.setRawHeader("Connection", "close");
        // An uncompressed body keeps Content-Length comparable with the bytes received, which is how a transfer cut
        // short is told from a whole one (Qt ends such a reply without an error).
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkReply* reply = loaderNetwork()->get(request);
        // Shared by both handlers below, which outlive this block.
        auto tooLarge = std::make_shared<bool>(false);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64) {
            // The flag has to be set before abort(), which emits finished and may do so before it
            // returns; the handler then reports the size error and not a cancelled transfer.
            if (received > maximumFileSize && !*tooLarge) {
                *tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, tooLarge, url, completion] {
            // The reply is still emitting its signal here, so it is deleted later from the event
            // loop.
            reply->deleteLater();
            if (*tooLarge) {
                completion(QString(),
                           loaderError(-5, Localization::text("subtitleLoadFileTooLarge").arg(url.toString())));
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray body = reply->readAll();
            // Any transfer error fails, also after a 200 has arrived; only the errors Qt raises for a 4xx/5xx
            // status are left to the status check below.
            const auto error = reply->error();
            // A 404 raises ContentNotFoundError and ends as error -4 below, while a connection
            // lost after a 200 fails right here.
            const bool statusError =
                status >= 400 &&
                ((error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
                 (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError));
            if (error != QNetworkReply::NoError && !statusError) {
                completion(QString(), Error::make(QStringLiteral("NSURLErrorDomain"), error, reply->errorString()));
                return;
            }
            bool declared = false;
            // Qt joins repeated headers with commas, so "120, 120" is read as 120. A missing
            // header does not parse as a number, which leaves declared false and skips the length
            // check.
            const auto length = reply->rawHeader("Content-Length").split(',').last().trimmed().toLongLong(&declared);
            if (declared && status >= 200 && status <= 299 && length != body.size()) {
                completion(QString(),
                           Error::make(QStringLiteral("NSURLErrorDomain"), QNetworkReply::RemoteHostClosedError,
                                       Localization::text("subtitleLoadIncomplete").arg(body.size()).arg(length)));
                return;
            }
            // An error page is not subtitle text: anything but 2xx fails instead of being parsed.
            if (status < 200 || status > 299) {
                completion(QString(), loaderError(-4, Localization::text("subtitleLoadFailedStatus").arg(status)));
                return;
            }
            if (body.isNull()) {
                completion(QString(), loaderError(-3, Localization::text("subtitleLoadNoData")));
                return;
            }
            // This handler runs on the main thread, so decoding a large body moves to the
            // background queue.
            GlobalQueue::async([completion, body] { deliver(completion, body); });
        });
    });
}

void SubtitleContentLoader::loadContent(const QString& location, Completion completion) {
    if (location.startsWith(QStringLiteral("file://")))
        loadLocalFile(location.mid(7), std::move(completion));
    else if (location.startsWith(QStringLiteral("http://")) || location.startsWith(QStringLiteral("https://")))
        loadRemote(location, std::move(completion));
    else
        loadLocalFile(location, std::move(completion));
}

} // namespace corvale
