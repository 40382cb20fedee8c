// corvale-devserver: the local content server for running the app and for tests.
//   corvale-devserver [--port N] [--write-config FILE] [--data-dir DIR]
// Port 0 picks a free port. The first line printed is "listening on http://127.0.0.1:<port>".
#include "RouteGroup.h"

#include "platform/core/LoopbackHTTPServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace devserver {

namespace {
struct Entry {
    const char* name;
    int order;
    std::function<void(Context&)> install;
};
std::vector<Entry>& groups() {
    static std::vector<Entry> all;
    return all;
}
} // namespace

RouteGroup::RouteGroup(const char* name, int order, std::function<void(Context&)> install) {
    groups().push_back({name, order, std::move(install)});
}

void RouteGroup::installAll(Context& context) {
    auto all = groups();
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& g : all)
        g.install(context);
}

} // namespace devserver

namespace {

bool writeConfig(const QString& path, const QMap<QString, QString>& values) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Written by hand so that sections come out in a stable order and values stay unquoted.
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto slash = it.key().indexOf(QLatin1Char('/'));
        sections[it.key().left(slash)].emplace_back(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (const auto& [section, entries] : sections) {
        out += '[' + section.toUtf8() + "]\n";
        for (const auto& [key, value] : entries)
            out += key.toUtf8() + '=' + value.toUtf8() + '\n';
        out += '\n';
    }
    file.write(out);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    // SIGINT and SIGTERM are taken by one thread with sigwait, never by a handler: every thread started from here on
    // inherits the blocked mask, and a signal that arrives before the server listens is not lost.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QMap<QString, QString> arguments;
    const auto args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1String("--"))) {
            const bool hasValue = i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"));
            const auto name = args[i];
            if (hasValue)
                ++i;
            arguments.insert(name, hasValue ? args[i] : QStringLiteral("1"));
        }
    }
    const int requestedPort = arguments.value(QStringLiteral("--port"), QStringLiteral("0")).toInt();
    auto dataDir = arguments.value(QStringLiteral("--data-dir"));
    if (dataDir.isEmpty())
        dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/corvale-devserver");
    QDir().mkpath(dataDir);

    corvale::LoopbackHTTPServer server;
    const int port = server.bindLoopback(requestedPort);
    if (port <= 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", requestedPort);
        return 1;
    }

    devserver::Context context{server, dataDir, QStringLiteral("http://127.0.0.1:%1").arg(port), {}, arguments};
    devserver::RouteGroup::installAll(context);

    const auto configPath = arguments.value(QStringLiteral("--write-config"));
    if (!configPath.isEmpty() && !writeConfig(configPath, context.config)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(configPath));
        return 1;
    }

    std::atomic<bool> served{false};
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        // A stop asked for before the accept loop runs would be forgotten by it: ask until the loop has ended.
        while (!served) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::printf("listening on %s\n", qPrintable(context.baseUrl));
    std::fflush(stdout);
    server.listenAfterBind();
    served = true;
    // Should the loop end without a signal, the stopper still waits for one.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    // Handlers of the stall fault may sleep for minutes; a stop must not wait for them, and nothing is left to
    // write (every store writes through as it goes).
    std::fflush(stdout);
    std::_Exit(0);
}
