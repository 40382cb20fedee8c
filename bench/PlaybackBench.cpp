// Playback, timed beside its peers in one run, in a real window (a desktop session, or `xvfb-run -a`).
//   PlaybackBench
//   1. Time to first frame of the same devserver HLS episode, online and offline (through the loopback server):
//      our embedded player made in a phone-sized window, timed until the X server shows its picture (read back from
//      the screen), against `ffmpeg -i <url> -frames:v 1 -f null -` and
//      `mpv --no-config --vo=null --ao=null --frames=1 <url>` (whole processes). Goal: within 1.25× of ffmpeg.
//   2. CPU time and peak memory of 20 s of 720p playback at 1× shown in one embedded view of a phone-sized window,
//      in a process of its own (this binary with --play), and the same in full screen over the app's home (its
//      banner carousel and a loading shimmer beneath, --play-fullscreen), against `gst-launch-1.0 playbin`
//      showing the same stream in an X window (ximagesink), each of ours playing beside a peer run started with it
//      (both meet the same load; each one's CPU and memory its own), for five rounds, the machine's load noted per
//      round. Goals, on the medians of the rounds' ratios: CPU within 1.2× (embedded) and 1.3× (full screen) of the
//      peer's, memory within 1.5×; a picture-in-picture surface beside the view costs paints, not a second decode or
//      conversion.
// Missing peers (mpv, gst-launch-1.0: `scripts/install-deps.sh --bench`) are named and skipped. The run fails when
// the first frame (online, offline, or on the run's first tap) takes more than 1.25× ffmpeg's time, when playback
// costs more than its goal of the peer's CPU or 1.5× its memory, when a second surface converts frames twice, or when
// there is no window to play in. The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "BenchSupport.h"
#include "Controllers/FeaturedViewController.h"
#include "Controllers/FullscreenPlayerViewController.h"
#include "Services/CacheService.h"
#include "Services/Downloads/DownloadPathManager.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/ProcessMemory.h"
#include "platform/media/MediaWarmup.h"
#include "platform/media/QtMediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/PictureInPictureController.h"
#include "platform/ui/VideoSurfaceView.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QWindow>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

using namespace corvale;

namespace {

constexpr int firstFrameRuns = 5;
constexpr int playbackSeconds = 20;
constexpr int playbackRounds = 5;

// Waits idly: the event loop sleeps between events and a tick (5 ms unless said) checks `done`, so the wait itself
// costs next to no CPU that would be counted as the player's.
bool waitFor(const std::function<bool()>& done, int timeoutMs, int tickMs = 5) {
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(tickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) {
            loop.quit();
        }
    });
    if (!done()) {
        tick.start();
        loop.exec();
    }
    return done();
}

// The peak resident memory of a running child, read from /proc while it runs: a child's own rusage would also hold
// the memory of this process, which it is forked from.
class PeakMemoryWatch {
public:
    explicit PeakMemoryWatch(qint64 pid)
        : status_(QStringLiteral("/proc/%1/status").arg(pid)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { sample(); });
        timer_.start(50);
    }
    [[nodiscard]] double peakMB() {
        sample();
        return peakKB_ / 1024.0;
    }

private:
    void sample() {
        QFile file(status_);
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                peakKB_ = std::max(peakKB_, line.mid(6).trimmed().split(' ').value(0).toDouble());
            }
        }
    }
    QString status_;
    QTimer timer_;
    double peakKB_ = 0;
};

double cpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return cpuSeconds(usage);
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The devserver for the whole run, serving the media folder given (20 s of 720p made with ffmpeg when it can).
class DevServer {
public:
    explicit DevServer(const QString& mediaDir) {
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty()) {
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        }
        QStringList args{QStringLiteral("--port"),          QStringLiteral("0"),
                         QStringLiteral("--data-dir"),      data_.path(),
                         QStringLiteral("--media-encrypt"), QStringLiteral("none")};
        if (!mediaDir.isEmpty()) {
            args << QStringLiteral("--media-dir") << mediaDir << QStringLiteral("--media-segments")
                 << QString::number(playbackSeconds / 2);
        }
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, args);
        QByteArray output;
        QDeadlineTimer deadline(15000);
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        while (!deadline.hasExpired() && baseUrl_.isEmpty() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            if (const auto match = listening.match(QString::fromUtf8(output)); match.hasMatch()) {
                baseUrl_ = match.captured(1);
            }
        }
    }
    ~DevServer() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    [[nodiscard]] const QString& baseUrl() const { return baseUrl_; }

private:
    QTemporaryDir data_;
    QProcess process_;
    QString baseUrl_;
};

std::optional<QString> peer(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty()) {
        std::printf("  %-28s not installed (scripts/install-deps.sh --bench); skipped\n", name);
        return std::nullopt;
    }
    return path;
}

// A whole peer process: wall time, and its CPU time and peak memory.
struct ProcessRun {
    double seconds = 0;
    double cpu = 0;
    double peakMB = 0;
    bool ok = false;
    QByteArray output;
};

ProcessRun runProcess(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    ProcessRun run;
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    std::optional<PeakMemoryWatch> memory;
    if (process.waitForStarted()) {
        memory.emplace(process.processId());
    }
    run.ok = waitFor([&process] { return process.state() == QProcess::NotRunning; }, timeoutMs) &&
             process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    run.cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    run.peakMB = memory ? memory->peakMB() : 0;
    run.output = process.readAll();
    if (!run.ok) {
        std::printf("  %s failed: %s\n", qPrintable(program), run.output.right(300).constData());
    }
    return run;
}

// A whole process started beside another one: its own CPU time is taken as it is reaped (wait4), as the children's
// total that runProcess reads would lump the two together; peak memory and output as there.
class SpawnedRun {
public:
    SpawnedRun(const QString& program, const QStringList& args) {
        std::vector<QByteArray> storage{program.toLocal8Bit()};
        for (const QString& arg : args) {
            storage.push_back(arg.toLocal8Bit());
        }
        std::vector<char*> argv;
        for (QByteArray& arg : storage) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output_.open()) {
            posix_spawn_file_actions_adddup2(&actions, static_cast<int>(output_.handle()), STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, static_cast<int>(output_.handle()), STDERR_FILENO);
        }
        timer_.start();
        if (posix_spawn(&pid_, storage.front().constData(), &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (pid_ > 0) {
            memory_.emplace(pid_);
        }
    }
    ~SpawnedRun() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    SpawnedRun(const SpawnedRun&) = delete;
    SpawnedRun& operator=(const SpawnedRun&) = delete;

    // Whether it has ended (reaping it if it just has).
    bool poll() {
        if (done_ || pid_ <= 0) {
            return true;
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, WNOHANG, &usage) != pid_) {
            return false;
        }
        done_ = true;
        run_.seconds = static_cast<double>(timer_.nsecsElapsed()) / 1e9;
        run_.cpu = cpuSeconds(usage);
        run_.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run_.peakMB = memory_ ? memory_->peakMB() : 0;
        output_.seek(0);
        run_.output = output_.readAll();
        return true;
    }
    [[nodiscard]] ProcessRun result(const QString& program) const {
        if (!run_.ok) {
            std::printf("  %s failed: %s\n", qPrintable(program), run_.output.right(300).constData());
        }
        return run_;
    }

private:
    pid_t pid_ = 0;
    bool done_ = false;
    QTemporaryFile output_;
    QElapsedTimer timer_;
    std::optional<PeakMemoryWatch> memory_;
    ProcessRun run_;
};

// Ours and the peer played at the same time, so that both meet the same load: on a shared machine the load moves
// within seconds, and runs taken one after the other gave the same binaries ratios from 1.15× to 1.63×.
std::pair<ProcessRun, std::optional<ProcessRun>> runSideBySide(const QStringList& ours,
                                                               const std::optional<QString>& peerProgram,
                                                               const QStringList& peerArgs, int timeoutMs) {
    SpawnedRun our(QCoreApplication::applicationFilePath(), ours);
    std::optional<SpawnedRun> their;
    if (peerProgram) {
        their.emplace(*peerProgram, peerArgs);
    }
    waitFor(
        [&] {
            const bool ourDone = our.poll();
            return (!their || their->poll()) && ourDone;
        },
        timeoutMs, 50);
    std::optional<ProcessRun> peerRun;
    if (their) {
        peerRun = their->result(*peerProgram);
    }
    return {our.result(QCoreApplication::applicationFilePath()), peerRun};
}

// Whether the X server's own picture of `surface` shows something other than black: what the viewer sees, read
// back from the screen, not what the process believes it has painted.
bool onScreen(QWidget* surface) {
    QScreen* screen = surface->screen();
    if (!screen) {
        return false;
    }
    const QPoint origin = surface->mapTo(surface->window(), QPoint(0, 0));
    const QImage grab =
        screen->grabWindow(surface->window()->winId(), origin.x(), origin.y(), surface->width(), surface->height())
            .toImage();
    for (int y = 0; y < grab.height(); y += 8) {
        for (int x = 0; x < grab.width(); x += 8) {
            if (qGray(grab.pixel(x, y)) > 24) {
                return true;
            }
        }
    }
    return false;
}

// Our player's time to its first frame on screen: a tap makes a new embedded player in a phone-sized window, as the
// app makes one per source, and the clock stops when the X server shows the picture.
std::optional<double> ourFirstFrame(const QString& url) {
    ViewController host;
    host.resize(390, 844);
    host.show();
    waitFor([&] { return host.isVisible() && host.windowHandle() && host.windowHandle()->isExposed(); }, 5000);
    QElapsedTimer timer;
    timer.start();
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 100, 390, 260));
    view->show();
    view->playVideo(url, false, 0);
    const bool shown =
        waitFor([&] { return view->player() && view->player()->videoOutput()->frameCount() > 0; }, 30000, 1) &&
        waitFor([&] { return onScreen(view->playerLayer()); }, 10000, 1);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    view->releasePlayerItem();
    delete view;
    if (!shown) {
        return std::nullopt;
    }
    return seconds;
}

QByteArray fetch(const QString& url) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    waitFor([reply] { return reply->isFinished(); }, 15000);
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

// Puts the episode where a finished download keeps it, so the loopback server serves it.
bool downloadEpisode(const QString& remote, const QString& taskId) {
    const QString folder = DownloadPathManager::segmentsDirectory() + QLatin1Char('/') + taskId;
    QDir().mkpath(folder);
    const QString playlist = QString::fromUtf8(fetch(remote + QStringLiteral("/index.m3u8")));
    QStringList lines;
    int segment = 0;
    for (const QString& line : playlist.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("seg"))) {
            QFile file(folder + QStringLiteral("/%1.ts").arg(segment));
            if (!file.open(QIODevice::WriteOnly)) {
                return false;
            }
            file.write(fetch(remote + QLatin1Char('/') + line.trimmed()));
            lines << QStringLiteral("/segments/%1/%2.ts").arg(taskId).arg(segment++);
        } else {
            lines << line;
        }
    }
    QFile local(DownloadPathManager::downloadsDirectory() + QLatin1Char('/') + taskId + QStringLiteral(".m3u8"));
    return segment > 0 && local.open(QIODevice::WriteOnly) && local.write(lines.join(QLatin1Char('\n')).toUtf8()) > 0;
}

bool makeMedia(const QString& ffmpeg, const QString& folder) {
    QDir().mkpath(folder + QStringLiteral("/720p"));
    const QStringList args = {QStringLiteral("-loglevel"),
                              QStringLiteral("error"),
                              QStringLiteral("-f"),
                              QStringLiteral("lavfi"),
                              QStringLiteral("-i"),
                              QStringLiteral("testsrc=size=1280x720:rate=25"),
                              QStringLiteral("-f"),
                              QStringLiteral("lavfi"),
                              QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:sample_rate=44100"),
                              QStringLiteral("-t"),
                              QString::number(playbackSeconds),
                              QStringLiteral("-c:v"),
                              QStringLiteral("libx264"),
                              QStringLiteral("-preset"),
                              QStringLiteral("veryfast"),
                              QStringLiteral("-g"),
                              QStringLiteral("50"),
                              QStringLiteral("-keyint_min"),
                              QStringLiteral("50"),
                              QStringLiteral("-sc_threshold"),
                              QStringLiteral("0"),
                              QStringLiteral("-pix_fmt"),
                              QStringLiteral("yuv420p"),
                              QStringLiteral("-c:a"),
                              QStringLiteral("aac"),
                              QStringLiteral("-f"),
                              QStringLiteral("hls"),
                              QStringLiteral("-hls_time"),
                              QStringLiteral("2"),
                              QStringLiteral("-hls_playlist_type"),
                              QStringLiteral("vod"),
                              QStringLiteral("-hls_segment_filename"),
                              folder + QStringLiteral("/720p/%d.ts"),
                              folder + QStringLiteral("/720p/index.m3u8")};
    return runProcess(ffmpeg, args, 120000).ok;
}

int failures = 0;

// A figure past its goal is reported; past `failAt` (twice the goal unless said) it fails the run.
void verdict(const char* what, double ratio, double goal, std::optional<double> failAt = std::nullopt) {
    const double limit = failAt.value_or(2 * goal);
    const char* mark = ratio <= goal ? "ok" : (ratio <= limit ? "ABOVE GOAL" : "FAIL");
    std::printf("  %-44s %.2f× (goal ≤ %.2f×) %s\n", what, ratio, goal, mark);
    if (ratio > limit) {
        ++failures;
    }
}

} // namespace

// Holds every connection it accepts without answering: pictures asked of it load forever, as on a stalled network,
// so their loading shimmer keeps running.
class StalledServer {
public:
    StalledServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                held_ << socket;
            }
        });
    }
    [[nodiscard]] QString url(int n) const {
        return QStringLiteral("http://127.0.0.1:%1/p/%2.jpg").arg(server_.serverPort()).arg(n);
    }

private:
    QTcpServer server_;
    QList<QTcpSocket*> held_;
};

// The child, in full screen: the app's home (a cached feed with its banner carousel turning and banner pictures
// still loading under their shimmer) under a pushed page whose embedded player plays `url`, taken to full screen
// once it shows its first frame, and played there to its end, as a viewer watches an episode.
int playFullscreen(const QString& url) {
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    Animator::setEnabled(true);
    StalledServer stalled;
    QVariantList banners;
    QVariantList shows;
    for (int i = 0; i < 4; ++i) {
        banners << QVariantMap{{QStringLiteral("id"), i + 1},
                               {QStringLiteral("name"), QStringLiteral("Banner %1").arg(i)},
                               {QStringLiteral("image_url"), stalled.url(i)}};
    }
    for (int i = 0; i < 40; ++i) {
        shows << QVariantMap{
            {QStringLiteral("id"), i + 1},
            {QStringLiteral("name"), QStringLiteral("Show number %1 with a long title").arg(i + 1)},
            {QStringLiteral("score"), 75},
            {QStringLiteral("sub_cnt"), i % 2},
            {QStringLiteral("genres"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Drama")}}}}};
    }
    CacheService::shared().saveBanners(banners);
    CacheService::shared().saveAssignedVideos(shows.mid(0, 6));
    CacheService::shared().saveCategoryVideos(shows, 1, std::nullopt, {});
    const auto silent = [] {
        return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
    };
    FeaturedViewController::Dependencies deps;
    deps.fetchBanners = [silent](int, int) { return silent(); };
    deps.fetchAssignedVideos = [silent](int, int) { return silent(); };
    deps.request = [silent](const QString&, const QVariantMap&) { return silent(); };
    deps.latestVStatus = [] { return std::optional<QString>(QStringLiteral("pass")); };
    deps.loadHistory = [] { return QList<LocalHistoryVideo>(); };

    PhoneWindow window;
    auto* featured = new FeaturedViewController(deps);
    auto* nav = new NavigationController(featured);
    window.setRootViewController(nav);
    window.show();
    waitFor([&] { return !featured->categoryVideos().isEmpty(); }, 10000);
    auto* page = new ViewController;
    nav->pushViewController(page, false);
    auto* view = new VideoPlayerView(page);
    view->setFrame(QRectF(0, 100, 390, 220));
    view->show();
    view->playVideo(url, false, 0);
    constexpr int playingTickMs = 50;
    if (!waitFor([&] { return view->player() && view->player()->videoOutput()->frameCount() > 0; }, 30000,
                 playingTickMs)) {
        return 1;
    }
    // The full-screen player takes the end of an episode for itself (it offers the next one), so the end is the
    // player's own signal.
    bool finished = false;
    QObject::connect(view->player(), &MediaPlayer::didPlayToEndTime, view, [&] { finished = true; });
    view->enterFullscreen();
    if (!waitFor([&] { return view->isFullscreen(); }, 10000, playingTickMs)) {
        return 1;
    }
    if (!waitFor([&] { return finished; }, 120000, playingTickMs)) {
        return 1;
    }
    auto* fullscreen = view->currentFullscreenViewController();
    std::printf("FULLSCREEN paints %llu\n",
                static_cast<unsigned long long>(fullscreen ? fullscreen->playerLayer()->paintCount() : 0));
    std::fflush(stdout);
    return 0;
}

// The child: plays `url` at 1× in an embedded view of a phone-sized window to its end, a picture-in-picture window
// joining at `pipAt` seconds, and prints how many frames and conversions the second surface saw.
int playInWindow(const QString& url, double pipAt) {
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 100, 390, 260));
    host.show();
    bool finished = false;
    view->onPlaybackFinished = [&] { finished = true; };
    view->playVideo(url, false, 0);
    // Halfway through, a picture-in-picture window joins: it must cost paints only. This process's CPU is counted as
    // the player's, so its own checks are few: asking the player for its position every 5 ms cost 0.1 CPU-s.
    constexpr int playingTickMs = 50;
    waitFor([&] { return view->player() && view->player()->currentTime() >= pipAt; }, 60000, playingTickMs);
    const auto* hub = view->player()->videoOutput();
    const quint64 framesAtPiP = hub->frameCount();
    const quint64 conversionsAtPiP = hub->conversionCount();
    if (view->pipController()) {
        view->pipController()->startPictureInPicture();
    }
    if (!waitFor([&] { return finished; }, 120000, playingTickMs)) {
        return 1;
    }
    std::printf("PIP frames %llu conversions %llu\n", static_cast<unsigned long long>(hub->frameCount() - framesAtPiP),
                static_cast<unsigned long long>(hub->conversionCount() - conversionsAtPiP));
    std::fflush(stdout);
    delete view;
    return 0;
}

int main(int argc, char** argv) {
    // The allocator set up as the app's own start does, so memory is measured as the app would use it.
    corvale::configureAllocator();
    // Offscreen, Qt converts frames cheaply on the CPU; in a window it does not. A viewer watches in a window, so the
    // figures are taken in one (`xvfb-run -a bench/PlaybackBench` where no desktop runs).
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        std::printf("FAIL: PlaybackBench needs a real window: run it in a desktop session or under xvfb-run -a\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    bench::applyViewerLanguage();
    if (const QStringList args = QCoreApplication::arguments();
        args.size() == 4 && args[1] == QLatin1String("--play")) {
        return playInWindow(args[2], args[3].toDouble());
    } else if (args.size() == 3 && args[1] == QLatin1String("--play-fullscreen")) {
        return playFullscreen(args[2]);
    }
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());

    const auto ffmpeg = peer("ffmpeg");
    QTemporaryDir media;
    const bool have720p = ffmpeg && makeMedia(*ffmpeg, media.path());
    if (!have720p) {
        std::printf("  20 s of 720p needs ffmpeg to make it; the devserver's own 6 s episode is used\n");
    }
    DevServer server(have720p ? media.path() : QString());
    if (server.baseUrl().isEmpty()) {
        std::printf("FAIL: the devserver did not start\n");
        return 1;
    }
    const QString remote = server.baseUrl() + QStringLiteral("/media/5/1/720p");
    const QString online = remote + QStringLiteral("/index.m3u8");
    const QString taskId = QStringLiteral("5_1_720p");
    const auto loopback = LocalHTTPServer::shared().ensureRunning();
    if (!loopback || !downloadEpisode(remote, taskId)) {
        std::printf("FAIL: the episode could not be put behind the loopback server\n");
        return 1;
    }
    const QString offline = *loopback + QStringLiteral("/m3u8/") + taskId;

    // The first tap of a run pays for starting the media framework; the app starts it while its first screen loads,
    // so the first tap here comes after the same start and the same wait.
    warmUpMediaPlayback();
    waitFor([] { return false; }, 1000);
    const auto firstTap = ourFirstFrame(online);
    if (!firstTap) {
        std::printf("FAIL: no first frame on the first tap\n");
        return 1;
    }
    std::printf("First tap of the run\n  online   corvale %.3f s\n", *firstTap);
    if (ffmpeg) {
        const auto run = runProcess(*ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                              online, QStringLiteral("-frames:v"), QStringLiteral("1"),
                                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        if (run.ok) {
            std::printf("  ffmpeg   %.3f s\n", run.seconds);
            verdict("first tap's first frame vs ffmpeg", *firstTap / run.seconds, 1.25, 1.25);
        }
    }
    std::printf("Time to first frame (median of %d)\n", firstFrameRuns);
    for (const auto& [label, url] : {std::pair{"online", online}, std::pair{"offline", offline}}) {
        std::vector<double> ours;
        std::vector<double> ffmpegTimes;
        std::vector<double> mpvTimes;
        const auto mpv = peer("mpv");
        for (int i = 0; i < firstFrameRuns; ++i) {
            if (const auto t = ourFirstFrame(url)) {
                ours.push_back(*t);
            } else {
                std::printf("FAIL: no first frame (%s)\n", label);
                return 1;
            }
            if (ffmpeg) {
                const auto run =
                    runProcess(*ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), url,
                                         QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                                         QStringLiteral("null"), QStringLiteral("-")});
                if (run.ok) {
                    ffmpegTimes.push_back(run.seconds);
                }
            }
            if (mpv) {
                const auto run = runProcess(*mpv, {QStringLiteral("--no-config"), QStringLiteral("--vo=null"),
                                                   QStringLiteral("--ao=null"), QStringLiteral("--frames=1"), url});
                if (run.ok) {
                    mpvTimes.push_back(run.seconds);
                }
            }
        }
        std::printf("  %-8s corvale %.3f s", label, median(ours));
        if (!ffmpegTimes.empty()) {
            std::printf("   ffmpeg %.3f s", median(ffmpegTimes));
        }
        if (!mpvTimes.empty()) {
            std::printf("   mpv %.3f s", median(mpvTimes));
        }
        std::printf("\n");
        if (!ffmpegTimes.empty()) {
            verdict(qPrintable(QStringLiteral("%1 first frame vs ffmpeg").arg(QLatin1String(label))),
                    median(ours) / median(ffmpegTimes), 1.25, 1.25);
        }
        if (!mpvTimes.empty()) {
            verdict(qPrintable(QStringLiteral("%1 first frame vs mpv").arg(QLatin1String(label))),
                    median(ours) / median(mpvTimes), 1.0);
        }
    }

    // Each player runs in a process of its own, as the peer does, so that each one's CPU and memory are its own, and
    // each plays beside a peer run started with it (see runSideBySide). A few rounds, each round's ratios taken
    // against its own peer runs, and the medians judged.
    const auto gst = peer("gst-launch-1.0");
    const QStringList gstArgs{QStringLiteral("-q"), QStringLiteral("playbin"), QStringLiteral("uri=") + online,
                              QStringLiteral("video-sink=ximagesink"),
                              QStringLiteral("audio-sink=\"fakesink sync=true\"")};
    const int rounds = gst ? playbackRounds : 1;
    std::printf("Playing %s at 1× embedded (PiP joining halfway) and in full screen over the home, each beside "
                "gst-launch playbin, %d round%s\n",
                have720p ? "20 s of 720p" : "the 6 s episode", rounds, rounds == 1 ? "" : "s");
    static const QRegularExpression counts(QStringLiteral("PIP frames (\\d+) conversions (\\d+)"));
    std::vector<double> embeddedCpu;
    std::vector<double> fullscreenCpu;
    std::vector<double> embeddedMemory;
    std::vector<double> fullscreenMemory;
    const auto report = [](const char* what, const ProcessRun& ours, const std::optional<ProcessRun>& peerRun,
                           std::vector<double>& cpu, std::vector<double>& memory) {
        std::printf("    %-12s corvale %.1f s wall, %.2f s CPU, peak %.0f MB", what, ours.seconds, ours.cpu,
                    ours.peakMB);
        if (peerRun) {
            cpu.push_back(ours.cpu / std::max(peerRun->cpu, 0.01));
            memory.push_back(ours.peakMB / std::max(peerRun->peakMB, 1.0));
            std::printf("; gst-launch %.1f s wall, %.2f s CPU, peak %.0f MB: %.2f×", peerRun->seconds, peerRun->cpu,
                        peerRun->peakMB, cpu.back());
        }
        std::printf("\n");
    };
    for (int round = 0; round < rounds; ++round) {
        double load = 0;
        getloadavg(&load, 1);
        std::printf("  round %d (load %.1f)\n", round + 1, load);
        const auto [embedded, embeddedPeer] =
            runSideBySide({QStringLiteral("--play"), online, QString::number(have720p ? 10 : 3)}, gst, gstArgs, 120000);
        const auto match = counts.match(QString::fromUtf8(embedded.output));
        if (!embedded.ok || !match.hasMatch()) {
            std::printf("FAIL: playback did not reach the end\n");
            return 1;
        }
        const auto [fullscreen, fullscreenPeer] =
            runSideBySide({QStringLiteral("--play-fullscreen"), online}, gst, gstArgs, 120000);
        if (!fullscreen.ok || !fullscreen.output.contains("FULLSCREEN paints")) {
            std::printf("FAIL: full-screen playback did not reach the end\n");
            return 1;
        }
        if ((embeddedPeer && !embeddedPeer->ok) || (fullscreenPeer && !fullscreenPeer->ok)) {
            std::printf("FAIL: gst-launch-1.0 did not play the stream\n");
            return 1;
        }
        report("embedded", embedded, embeddedPeer, embeddedCpu, embeddedMemory);
        const quint64 framesWithPiP = match.captured(1).toULongLong();
        const quint64 conversionsWithPiP = match.captured(2).toULongLong();
        std::printf("                 with PiP: %llu frames, %llu conversions\n",
                    static_cast<unsigned long long>(framesWithPiP),
                    static_cast<unsigned long long>(conversionsWithPiP));
        // The counts are read between ticks: a frame that had arrived but was not yet painted then is counted among
        // the frames before and its conversion among those after, one conversion more than frames with no fault.
        // A second surface converting for itself would add one a frame.
        if (conversionsWithPiP > framesWithPiP + 1) {
            std::printf("  FAIL: a second surface converted frames twice\n");
            ++failures;
        }
        report("full screen", fullscreen, fullscreenPeer, fullscreenCpu, fullscreenMemory);
    }
    if (gst) {
        std::printf("Medians of %d rounds\n", rounds);
        // Playing costs what it costs on every run, so its goals are its limits.
        verdict("embedded playback CPU vs gst-launch playbin", median(embeddedCpu), 1.2, 1.2);
        verdict("embedded peak memory vs gst-launch playbin", median(embeddedMemory), 1.5, 1.5);
        verdict("full-screen playback CPU vs gst-launch playbin", median(fullscreenCpu), 1.3, 1.3);
        verdict("full-screen peak memory vs gst-launch playbin", median(fullscreenMemory), 1.5, 1.5);
    }
    if (failures > 0) {
        std::printf("PlaybackBench: %d FAILED\n", failures);
        return 1;
    }
    std::printf("PlaybackBench: done\n");
    return 0;
}
