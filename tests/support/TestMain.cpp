// The main of every test executable: a QApplication on the offscreen platform, and a fresh CORVALE_HOME (with no
// configuration file) for every test, over fresh process-wide instances, with the app's English tables loaded as
// the app loads them at start, so that no test sees a raw text key where a viewer would see words.
//
// A GLib critical (GStreamer's and its plug-ins' among them) is a programming error that a viewer reads on the
// terminal: it fails the test in which it is logged, from whatever thread. A test that looks at GLib's messages
// itself takes them with test::GLibWarnings while it lives.
//
// A test run leaves nothing behind: everything temporary of this process and of the programs it starts (the
// devserver, ffprobe, a death test's child) goes into one private folder that is removed at exit.
#include "platform/core/AppConfig.h"
#include "platform/core/Localization.h"
#include "platform/core/SharedInstances.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

class FreshHomeListener final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/home-XXXXXX"));
        qputenv("CORVALE_HOME", dir_->path().toUtf8());
        qputenv("CORVALE_CONFIG", (dir_->path() + QStringLiteral("/corvale.conf")).toUtf8());
        corvale::AppConfig::reload();
        corvale::SharedInstances::resetAll();
        corvale::Localization::apply(QStringLiteral("en"));
    }
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        corvale::SharedInstances::resetAll();
        dir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void failTheTestOnACritical(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    if ((level & G_LOG_LEVEL_CRITICAL) != 0 && testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << "GLib critical: " << (domain ? domain : "") << ": " << (message ? message : "");
    }
    g_log_default_handler(domain, level, message, nullptr);
}

// Adds the loopback names to no_proxy (and NO_PROXY): behind a proxy, a request to a test server on 127.0.0.1
// must never go through it, from this process or from a program it starts.
void bypassProxyForLoopback() {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        auto value = qgetenv(name);
        for (const char* host : {"127.0.0.1", "localhost"}) {
            if (value.split(',').contains(QByteArray(host)))
                continue;
            if (!value.isEmpty())
                value += ',';
            value += host;
        }
        qputenv(name, value);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Created before anything else can ask for a temporary path; a child that is itself a test process (a death
    // test) nests its folder inside ours.
    QTemporaryDir processTemp(QDir::tempPath() + QStringLiteral("/corvale-tests-XXXXXX"));
    if (!processTemp.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    qputenv("TMPDIR", QFile::encodeName(processTemp.path()));
    // Without a session's runtime folder (root, CI), Qt warns and makes /tmp/runtime-<user>; give it one of ours.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(processTemp.path()));
    // No test talks to the user's session bus (their keyring, their notifications), and without an address libdbus
    // would launch a bus daemon that outlives the run. Tests that need a bus start their own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(processTemp.path()) + "/no-session-bus");
    bypassProxyForLoopback();
    // GStreamer keeps its plugin registry in ~/.cache/gstreamer-1.0 unless told otherwise: the tests keep theirs in the
    // build folder, beside the test executables (the app and the server they start inherit it), and write nothing
    // to the user's home.
    if (qEnvironmentVariableIsEmpty("GST_REGISTRY")) {
        const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
        if (!executable.isEmpty())
            qputenv("GST_REGISTRY", QFile::encodeName(QFileInfo(executable).absolutePath() +
                                                      QStringLiteral("/gstreamer-registry.bin")));
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_log_set_default_handler(&failTheTestOnACritical, nullptr);
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Corvale"));
        testing::InitGoogleMock(&argc, argv);
        testing::UnitTest::GetInstance()->listeners().Append(new FreshHomeListener);
        status = RUN_ALL_TESTS();
    }
    return status;
}
