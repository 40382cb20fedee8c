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

#include <httplib.h>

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
};

DevServer::DevServer(const QStringList& extraArgs)
    : d_(std::make_unique<Private>()) {
    configPath_ = testHome() + QStringLiteral("/devserver.conf");
    QStringList args{QStringLiteral("--port"),         QStringLiteral("0"),
                     QStringLiteral("--write-config"), configPath_,
                     QStringLiteral("--data-dir"),     testHome() + QStringLiteral("/devserver-data")};
    args += extraArgs;
    d_->process.setProcessChannelMode(QProcess::MergedChannels);
    d_->process.start(QStringLiteral(CORVALE_DEVSERVER_PATH), args);
    if (!d_->process.waitForStarted(10000))
        return;
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    // Generous: on a machine busy with parallel builds and suites the server can take long to come up.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && d_->process.state() == QProcess::Running) {
        d_->process.waitForReadyRead(100);
        d_->output += d_->process.readAll();
        const auto match = listening.match(QString::fromUtf8(d_->output));
        if (match.hasMatch()) {
            baseUrl_ = match.captured(1);
            break;
        }
    }
    qputenv("CORVALE_CONFIG", configPath_.toUtf8());
    AppConfig::reload();
}

DevServer::~DevServer() {
    if (d_->process.state() != QProcess::NotRunning) {
        d_->process.terminate();
        if (!d_->process.waitForFinished(3000)) {
            d_->process.kill();
            d_->process.waitForFinished(3000);
        }
    }
}

bool DevServer::isRunning() const {
    return d_->process.state() == QProcess::Running && !baseUrl_.isEmpty();
}

QString DevServer::output() const {
    d_->output += d_->process.readAll();
    return QString::fromUtf8(d_->output);
}

} // namespace corvale::test
