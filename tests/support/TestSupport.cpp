#include "support/TestSupport.h"

#include "platform/core/AppConfig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <httplib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

namespace corvale::test {

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

void spin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

QString testHome() {
    return qEnvironmentVariable("CORVALE_HOME");
}

QString fixturePath(const QString& name) {
    return QStringLiteral(CORVALE_FIXTURES_DIR "/") + name;
}

QString screenshotsDirectory() {
    const auto dir = qEnvironmentVariable("CORVALE_SCREENSHOTS");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

LocalServer::LocalServer()
    : server_(std::make_unique<httplib::Server>()) {}

LocalServer::~LocalServer() {
    if (thread_) {
        server_->stop();
        thread_->join();
    }
}

httplib::Server& LocalServer::server() {
    return *server_;
}

void LocalServer::start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::make_unique<std::thread>([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QString LocalServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

// The server runs as a child started with fork and exec rather than QProcess: Qt starts children with vfork
// semantics, and a child that shares the parent's memory until it execs leaves ThreadSanitizer's bookkeeping of the
// starting thread broken (every later lock on it goes unseen). A thread drains the child's output, so a chatty
// server never blocks on a full pipe.
struct DevServer::Private {
    QStringList args;
    pid_t pid = -1;
    int outputFd = -1;
    std::thread reader;
    mutable std::mutex mutex;
    QByteArray output;
    bool exited = false;

    [[nodiscard]] QByteArray outputSoFar() const {
        std::lock_guard lock(mutex);
        return output;
    }
    [[nodiscard]] bool running() {
        std::lock_guard lock(mutex);
        if (pid <= 0 || exited)
            return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            exited = true;
        return !exited;
    }

    bool spawn() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        std::vector<QByteArray> argBytes{QByteArrayLiteral(CORVALE_DEVSERVER_PATH)};
        for (const auto& a : args)
            argBytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (auto& a : argBytes)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // A test that crashes or is killed at its time-out takes its server with it: an orphaned server would
            // keep its port and every file descriptor it inherited (a lock held around the suite, for one).
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        if (child < 0) {
            close(fds[0]);
            return false;
        }
        {
            std::lock_guard lock(mutex);
            pid = child;
            exited = false;
        }
        outputFd = fds[0];
        reader = std::thread([this, fd = outputFd] {
            char buffer[4096];
            for (;;) {
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return;
                std::lock_guard lock(mutex);
                output.append(buffer, n);
            }
        });
        return true;
    }

    // Starts the server with `args` and waits for the address it listens on; empty when it did not come up.
    QString launch() {
        const qsizetype from = outputSoFar().size();
        if (!spawn())
            return {};
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        // Generous: on a machine busy with parallel builds and suites the server can take long to come up.
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && running()) {
            const auto match = listening.match(QString::fromUtf8(outputSoFar().mid(from)));
            if (match.hasMatch())
                return match.captured(1);
            QThread::msleep(10);
        }
        return {};
    }
    void terminate() {
        if (pid <= 0)
            return;
        const auto waitUpTo = [this](int ms) {
            QDeadlineTimer deadline(ms);
            while (running()) {
                if (deadline.hasExpired())
                    return false;
                QThread::msleep(10);
            }
            return true;
        };
        if (running()) {
            kill(pid, SIGTERM);
            if (!waitUpTo(3000)) {
                kill(pid, SIGKILL);
                waitUpTo(3000);
            }
        }
        // The pipe closes with the server (its only writer), which ends the reader.
        if (reader.joinable())
            reader.join();
        close(outputFd);
        outputFd = -1;
        std::lock_guard lock(mutex);
        pid = -1;
    }
};

DevServer::DevServer(const QStringList& extraArgs)
    : d_(std::make_unique<Private>()) {
    configPath_ = testHome() + QStringLiteral("/devserver.conf");
    d_->args = QStringList{QStringLiteral("--port"),         QStringLiteral("0"),
                           QStringLiteral("--write-config"), configPath_,
                           QStringLiteral("--data-dir"),     testHome() + QStringLiteral("/devserver-data")};
    d_->args += extraArgs;
    baseUrl_ = d_->launch();
    qputenv("CORVALE_CONFIG", configPath_.toUtf8());
    AppConfig::reload();
}

DevServer::~DevServer() {
    d_->terminate();
}

void DevServer::stop() {
    d_->terminate();
}

bool DevServer::restart() {
    d_->terminate();
    if (baseUrl_.isEmpty())
        return false;
    d_->args[1] = QString::number(QUrl(baseUrl_).port());
    // The port was just given up; another process may hold it for a moment.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (d_->launch() == baseUrl_)
            return true;
        d_->terminate();
        QThread::msleep(200);
    }
    return false;
}

bool DevServer::isRunning() const {
    return d_->running() && !baseUrl_.isEmpty();
}

QString DevServer::output() const {
    return QString::fromUtf8(d_->outputSoFar());
}

} // namespace corvale::test
