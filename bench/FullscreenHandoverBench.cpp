// Entering and leaving the fullscreen player during playback, 50 times, beside its peer in one run.
//   FullscreenHandoverBench
//   Ours: the embedded player of a page plays a devserver HLS episode; each round enters full screen (the fullscreen
//   player takes over the same player) until the fullscreen surface paints a new frame, then leaves until the
//   embedded surface paints again. Each hand-over is timed, and the players and frame hubs made are counted.
//   Peer: what a hand-over costs when it is done the naive way, by opening a second player on the same stream at the
//   same position and waiting for its first frame painted on a surface filling the window (a second decode and
//   pipeline), timed 5 times. Both run on the display when there is one, and wait idly.
// Reported: the median hand-over beside the peer's median, as a ratio; players made; resident memory before, after
// the first 10 rounds and after all 50. The run FAILS when a hand-over builds a player (a second decode or a new
// pipeline), when memory grows by more than 12 MB between round 10 and round 50, or when a hand-over is not faster
// than opening a second player. The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "BenchSupport.h"
#include "Controllers/FullscreenPlayerViewController.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/ProcessMemory.h"
#include "platform/media/QtMediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/VideoSurfaceView.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvale;

namespace {

constexpr int rounds = 50;
constexpr int warmRounds = 10;
constexpr double memoryGrowthLimitMB = 12;

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return bench::waitUntil(done, timeoutMs);
}

double residentMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class DevServer {
public:
    DevServer() {
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty()) {
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        }
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), data_.path(),
                              QStringLiteral("--media-encrypt"), QStringLiteral("none")});
        QByteArray output;
        QDeadlineTimer deadline(60000);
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

// Waits until `surface` has painted a frame newer than the hub's count at the call.
bool paintsANewFrame(VideoSurfaceView* surface, const VideoFrameHub* hub, int timeoutMs) {
    const quint64 paints = surface->paintCount();
    const quint64 frames = hub->frameCount();
    return waitFor([&] { return hub->frameCount() > frames && surface->paintCount() > paints; }, timeoutMs);
}

} // namespace

int main(int argc, char** argv) {
    // The allocator set up as the app's own start does: with an arena for every thread that decodes a picture, the
    // resident memory measured depends on which threads happened to run, not on what the screens keep.
    corvale::configureAllocator();
    bench::useDisplayWhenThereIsOne();
    QApplication app(argc, argv);
    bench::reportPlatform();
    bench::applyViewerLanguage();
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    Animator::setEnabled(false);

    DevServer server;
    if (server.baseUrl().isEmpty()) {
        std::printf("FAIL: the devserver did not start\n");
        return 1;
    }
    const QString url = server.baseUrl() + QStringLiteral("/media/5/1/720p/index.m3u8");

    // Every player the app builds goes through the factory; counting there counts pipelines and frame hubs.
    int playersMade = 0;
    MediaPlayerFactory::setFactory([&playersMade](const QUrl& source, QObject* parent) -> MediaPlayer* {
        ++playersMade;
        return new QtMediaPlayer(source, parent);
    });

    PhoneWindow window;
    auto* page = new ViewController;
    window.setRootViewController(page);
    auto* view = new VideoPlayerView(page);
    view->setFrame(QRectF(0, 0, 390, 220));
    window.show();
    if (!view->playVideo(url, false, 0) ||
        !waitFor([&] { return view->player() && view->player()->videoOutput()->frameCount() > 0; }, 30000)) {
        std::printf("FAIL: the episode did not start\n");
        return 1;
    }
    MediaPlayer* player = view->player();
    const VideoFrameHub* hub = player->videoOutput();
    const int playersBefore = playersMade;
    const double memoryStart = residentMB();
    double memoryWarm = memoryStart;

    std::vector<double> handovers;
    for (int round = 0; round < rounds; ++round) {
        // Stay inside the episode: a round that ran into its end would time the next episode's start instead.
        if (std::isfinite(player->duration()) && player->currentTime() > player->duration() - 3) {
            player->seek(0, {});
        }
        QElapsedTimer timer;
        timer.start();
        view->enterFullscreen();
        if (!waitFor([&] { return view->isFullscreen(); }, 10000)) {
            std::printf("FAIL: round %d did not enter full screen\n", round + 1);
            return 1;
        }
        FullscreenPlayerViewController* fullscreen = view->currentFullscreenViewController();
        if (!fullscreen || fullscreen->player() != player || !paintsANewFrame(fullscreen->playerLayer(), hub, 10000)) {
            std::printf("FAIL: round %d: the fullscreen player does not show the same playing player\n", round + 1);
            return 1;
        }
        handovers.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        view->fullscreenTapped();
        if (!waitFor([&] { return !view->isFullscreen() && !view->currentFullscreenViewController(); }, 10000) ||
            !paintsANewFrame(view->playerLayer(), hub, 10000)) {
            std::printf("FAIL: round %d did not hand the picture back\n", round + 1);
            return 1;
        }
        handovers.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round + 1 == warmRounds) {
            memoryWarm = residentMB();
        }
    }
    const double memoryEnd = residentMB();
    const int extraPlayers = playersMade - playersBefore;

    // The peer: a second player on the same stream at the same position, to its first frame painted on a surface
    // that fills the window, as the fullscreen player's does.
    std::vector<double> reopen;
    const double position = player->currentTime();
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        QtMediaPlayer second{QUrl(url)};
        auto* surface = new VideoSurfaceView(page);
        surface->setGeometry(page->rect());
        surface->show();
        surface->setPlayer(&second);
        second.seek(std::isfinite(position) ? position : 0, {});
        second.play();
        const bool shown =
            waitFor([&] { return second.videoOutput()->frameCount() > 0 && surface->paintCount() > 0; }, 30000);
        const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
        delete surface;
        if (!shown) {
            std::printf("FAIL: the peer's second player showed no frame\n");
            return 1;
        }
        reopen.push_back(elapsedMs);
    }

    const double ours = median(handovers);
    const double peer = median(reopen);
    std::printf("Fullscreen hand-over, %d rounds in and out during playback\n", rounds);
    std::printf("  hand-over (median of %zu)          %8.1f ms   max %.1f ms\n", handovers.size(), ours,
                *std::max_element(handovers.begin(), handovers.end()));
    std::printf("  peer: a second player to its frame %8.1f ms   ratio %.2f\n", peer, peer > 0 ? ours / peer : 0.0);
    std::printf("  players built during the rounds    %8d\n", extraPlayers);
    std::printf("  memory: start %.1f MB, after %d rounds %.1f MB, after %d rounds %.1f MB\n", memoryStart, warmRounds,
                memoryWarm, rounds, memoryEnd);

    bool failed = false;
    if (extraPlayers != 0) {
        std::printf("FAIL: %d hand-overs built a player (a second decode)\n", extraPlayers);
        failed = true;
    }
    if (memoryEnd - memoryWarm > memoryGrowthLimitMB) {
        std::printf("FAIL: memory grew by %.1f MB over %d rounds\n", memoryEnd - memoryWarm, rounds - warmRounds);
        failed = true;
    }
    if (peer > 0 && ours >= peer) {
        std::printf("FAIL: a hand-over is not faster than opening a second player\n");
        failed = true;
    }
    MediaPlayerFactory::setFactory({});
    return failed ? 1 : 0;
}
