// Corvale's entry point: the command line, then the application delegate's launch and the scene with its window.
#include "App/AppLaunch.h"
#include "App/SceneDelegate.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/media/MediaWarmup.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/Font.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

// The app's own log lines reach the terminal when Qt's logging rules ask for them:
// QT_LOGGING_RULES="corvale.log.info=true".
Q_LOGGING_CATEGORY(corvaleLogLines, "corvale.log", QtWarningMsg)

namespace {

const QString verboseOption = QStringLiteral("verbose");

// A quit asked for from outside (SIGINT, SIGTERM) takes the same road as closing the window.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// How long a running background upload may hold up quitting.
constexpr int quitGraceMs = 5000;

// The options the app answers. Set up before any application object exists, so that --help and --version can be
// answered without a display.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A player for short drama series.\n\n"
                       "Settings (server address and keys) are read from $CORVALE_CONFIG, else\n"
                       "~/.config/corvale/corvale.conf. Data is kept under the XDG data and cache folders,\n"
                       "or all under $CORVALE_HOME when it is set. The log is written to\n"
                       "~/.local/state/corvale/corvale.log ($CORVALE_HOME/State/corvale.log)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(verboseOption, QStringLiteral("Also print the log on the terminal.")));
}

} // namespace

int main(int argc, char** argv) {
    corvale::configureAllocator();
    QApplication::setApplicationName(QStringLiteral("Corvale"));
    QApplication::setOrganizationName(QStringLiteral("Corvale"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));

    QCommandLineParser parser;
    describeCommandLine(parser);
    {
        // Help and version need no window: answered by a console application, which opens no display. Anything
        // else (Qt's own options such as -platform among it) waits for the widget application below.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        parser.parse(arguments);
        // An option neither the app nor Qt's application knows is answered here too: without a display the widget
        // application would stop on the missing display before it could say what was wrong.
        static const QStringList qtOptions = {
            QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
            QStringLiteral("platformtheme"), QStringLiteral("plugin"),
            QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
            QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
            QStringLiteral("reverse"),       QStringLiteral("session"),
            QStringLiteral("display"),       QStringLiteral("geometry"),
            QStringLiteral("style"),         QStringLiteral("stylesheet"),
            QStringLiteral("widgetcount"),   QStringLiteral("name"),
            QStringLiteral("title"),         QStringLiteral("visual"),
            QStringLiteral("ncols"),         QStringLiteral("cmap"),
            QStringLiteral("nograb"),        QStringLiteral("dograb"),
            QStringLiteral("sync"),          QStringLiteral("fn"),
            QStringLiteral("font"),          QStringLiteral("bg"),
            QStringLiteral("background"),    QStringLiteral("fg"),
            QStringLiteral("foreground"),    QStringLiteral("btn"),
            QStringLiteral("button"),        QStringLiteral("im"),
            QStringLiteral("inputstyle"),    QStringLiteral("testability"),
        };
        const QStringList unknown = parser.unknownOptionNames();
        const bool unknownToQt =
            std::any_of(unknown.begin(), unknown.end(), [](const QString& name) { return !qtOptions.contains(name); });
        if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
            parser.isSet(QStringLiteral("version")) || unknownToQt) {
            QCoreApplication console(argc, argv);
            parser.process(console); // prints and exits (with an error for an unknown option)
        }
    }

    // Before any thread exists: loading it takes GLib's module lock inside the loader's (see preferLibsoup2).
    corvale::preferLibsoup2();
    // The first screen's text needs the system's font list: reading it starts now, off the GUI thread.
    corvale::Font::readFontConfiguration();
    QApplication app(argc, argv);
    corvale::Font::prepareDatabase();
    // The home's cells show the placeholder cover until their pictures are in: drawn while the window is built.
    corvale::OptimizedImageHelper::preparePlaceholder();
    QApplication::setDesktopFileName(QStringLiteral("corvale"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/corvale.svg")));
    parser.process(app);

    using namespace corvale;
    // A desktop app keeps the terminal for warnings and errors: its own log goes to a file in the state folder,
    // and to the terminal only when asked for.
    const QString logFile = AppPaths::stateDirectory() + QStringLiteral("/corvale.log");
    if (!Log::setLogFile(logFile))
        qWarning("Corvale: cannot write the log file %s", qPrintable(logFile));
    Log::setTerminalOutput(parser.isSet(verboseOption) || corvaleLogLines().isInfoEnabled());
    // The download store opens on a worker while the window is built: the activation restores downloads from it,
    // and every episode tapped asks it for an offline copy.
    DownloadTaskDatabaseService::openSharedInBackground();
    auto& lifecycle = AppLifecycle::shared();
    AppLaunch launch(lifecycle);
    SceneDelegate& scene = launch.scene();

    auto quit = [&lifecycle] { lifecycle.terminate(quitGraceMs, [] { QCoreApplication::quit(); }); };
    QObject::connect(&scene, &SceneDelegate::closeRequested, &app, quit);
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [quit] {
            char byte;
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            quit();
        });
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    launch.connectScene();
    // The warm-ups start once the home shows its shows' pictures, and not before, which they would hold up (a worker
    // loading plugins holds the loader's lock, which this thread needs to start a thread or load a plugin of its own,
    // and the pictures' decoders to start theirs); a home without shows holds them back for a few seconds at most.
    FirstFrame::whenContentShown(&app, [] {
        // The first episode tapped should not wait for the media framework to start.
        warmUpMediaPlayback();
        // Then, as the event loop idles: the fonts a show page and the player set their text in.
        Font::warmUp();
    });
    const int status = QApplication::exec();
    Log::line(QStringLiteral("👋 [AppDelegate] 应用已退出"));
    return status;
}
