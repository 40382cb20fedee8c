#pragma once

#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

namespace corvale {

// Opens web pages in the system browser and mail addresses in the mail program. Only http, https and mailto URLs
// are opened: a URL from the server never reaches the desktop's handlers for files or other schemes.
// Callable from any thread (the desktop call runs on the GUI thread).
namespace URLOpener {

using Handler = std::function<bool(const QUrl&)>;

// Whether `url` is of a kind this opener opens.
[[nodiscard]] bool canOpen(const QUrl& url);
// Hands `url` to the desktop (or to the installed handler). Returns false for a URL it refuses or when the
// desktop refused it (a call from another thread reports only whether the URL was accepted).
bool open(const QUrl& url);
// Replaces the desktop with `handler` (tests); an empty handler restores the desktop.
void setHandler(Handler handler);

// Records the URLs that would have been opened while it lives (tests).
class Recorder final {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    [[nodiscard]] QList<QUrl> urls() const;

private:
    struct Private;
    std::shared_ptr<Private> d_;
};

} // namespace URLOpener
} // namespace corvale
