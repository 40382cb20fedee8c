#include "support/TestSupport.h"

#include "platform/core/AppConfig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <httplib.h>

#include <csignal>
#include <sys/prctl.h>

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

struct DevServer::Private {
    QProcess process;
    QByteArray output;
    QStringList args;

    // Starts the server with `args` and waits for the address it listens on; empty when it did not come up.
    QString launch() {
        process.setProcessChannelMode(QProcess::MergedChannels);
        // A test that crashes or is killed at its time-out takes its server with it: an orphaned server would keep
        // its port and every file descriptor it inherited (a lock held around the suite, for one).
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process.start(QStringLiteral(CORVALE_DEVSERVER_PATH), args);
        if (!process.waitForStarted(10000))
            return {};
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        // Generous: on a machine busy with parallel builds and suites the server can take long to come up.
        QDeadlineTimer deadline(60000);
        const qsizetype from = output.size();
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            output += process.readAll();
            const auto match = listening.match(QString::fromUtf8(output.mid(from)));
            if (match.hasMatch())
                return match.captured(1);
        }
        return {};
    }
    void terminate() {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
        output += process.readAll();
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
    return d_->process.state() == QProcess::Running && !baseUrl_.isEmpty();
}

QString DevServer::output() const {
    d_->output += d_->process.readAll();
    return QString::fromUtf8(d_->output);
}

} // namespace corvale::test
