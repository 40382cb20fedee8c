#include "platform/core/URLOpener.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <QDesktopServices>

#include <memory>
#include <mutex>

namespace corvale {

namespace {

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}

URLOpener::Handler& installedHandler() {
    static URLOpener::Handler handler;
    return handler;
}

bool openOnDesktop(const QUrl& url) {
    if (MainQueue::isMainThread())
        return QDesktopServices::openUrl(url);
    MainQueue::async([url] { QDesktopServices::openUrl(url); });
    return true;
}

} // namespace

bool URLOpener::canOpen(const QUrl& url) {
    if (!url.isValid())
        return false;
    const auto scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool URLOpener::open(const QUrl& url) {
    if (!canOpen(url)) {
        Log::line(QStringLiteral("⚠️ [URLOpener] Refused to open a URL with scheme \"%1\"").arg(url.scheme()));
        return false;
    }
    Handler handler;
    {
        std::lock_guard lock(handlerMutex());
        handler = installedHandler();
    }
    return handler ? handler(url) : openOnDesktop(url);
}

void URLOpener::setHandler(Handler handler) {
    std::lock_guard lock(handlerMutex());
    installedHandler() = std::move(handler);
}

struct URLOpener::Recorder::Private {
    mutable std::mutex mutex;
    QList<QUrl> urls;
};

URLOpener::Recorder::Recorder()
    : d_(std::make_shared<Private>()) {
    setHandler([d = d_](const QUrl& url) {
        std::lock_guard lock(d->mutex);
        d->urls.append(url);
        return true;
    });
}

URLOpener::Recorder::~Recorder() {
    setHandler({});
}

QList<QUrl> URLOpener::Recorder::urls() const {
    std::lock_guard lock(d_->mutex);
    return d_->urls;
}

} // namespace corvale
