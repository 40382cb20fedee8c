// Time from startPlayback to the first video frame, online (episode request, then the stream) and offline (copy
// check, loopback health check, then the loopback stream), against the bare time to first frame of the same stream
// in a QMediaPlayer, in one run on the devserver. Before any timing each plays once untimed, so that the process's
// first pipeline (GStreamer's start, a few hundred milliseconds) is counted for neither. Each iteration times both,
// which goes first alternating; the counters give the medians and the manager's overhead, which must stay under
// 50 ms and within 1.5x the bare time: past either the run fails (exit code 1, a "!!!" line). Waits are idle (the
// loop sleeps), and each first frame is stamped as it arrives.
//   PlaybackStartBench [benchmark flags]
// The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "BenchSupport.h"
#include "Models/DownloadTask.h"
#include "Networking/APIService.h"
#include "Services/APIEnvironmentSetup.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Services/LoadingIndicatorInterface.h"
#include "Services/SubtitleManager.h"
#include "Services/VideoPlaybackManager.h"
#include "Services/VideoPlayerViewInterface.h"
#include "platform/core/AppConfig.h"
#include "platform/media/MediaWarmup.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace corvale;

namespace {

constexpr double allowedOverheadMs = 50;
bool overheadExceeded = false;

// The manager's start may cost at most this much more than the bare player's, however fast both are.
constexpr double allowedRatio = 1.5;
bool ratioExceeded = false;

using bench::waitUntil;

// One clock for the whole run: a first frame is stamped when it arrives, not when the wait next looks.
QElapsedTimer& runClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// The devserver and a fresh home, for the whole run.
class Environment {
public:
    static Environment& instance() {
        static Environment environment;
        return environment;
    }
    [[nodiscard]] bool ready() const { return !baseUrl_.isEmpty(); }

private:
    Environment() {
        qputenv("CORVALE_HOME", home_.path().toUtf8());
        const QString config = home_.path() + QStringLiteral("/corvale.conf");
        qputenv("CORVALE_CONFIG", config.toUtf8());
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty())
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--write-config"), config,
                              QStringLiteral("--data-dir"), home_.path() + QStringLiteral("/devserver")});
        QByteArray output;
        QDeadlineTimer deadline(15000);
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        while (!deadline.hasExpired() && baseUrl_.isEmpty()) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            if (const auto match = listening.match(QString::fromUtf8(output)); match.hasMatch())
                baseUrl_ = match.captured(1);
            if (process_.state() == QProcess::NotRunning)
                break;
        }
        if (baseUrl_.isEmpty()) {
            std::fprintf(stderr, "the devserver did not start (%s)\n", qPrintable(path));
            return;
        }
        waitUntil([&] { return QFile::exists(config); }, 5000);
        AppConfig::reload();
        APIEnvironmentSetup::install();
    }
    ~Environment() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    QTemporaryDir home_;
    QProcess process_;
    QString baseUrl_;
};

// A player reduced to what the measurement needs: a QMediaPlayer into a video sink, and the time of the first
// frame.
class FirstFramePlayer {
public:
    FirstFramePlayer() {
        player_.setVideoSink(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
            if (frame.isValid() && !firstFrame_) {
                firstFrame_ = true;
                firstFrameNs_ = runClock().nsecsElapsed();
            }
        });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &sink_,
                         [this](QMediaPlayer::Error, const QString&) { failed_ = true; });
    }
    void play(const QString& url, double startTime) {
        firstFrame_ = false;
        failed_ = false;
        player_.setSource(QUrl(url));
        if (startTime > 0)
            player_.setPosition(static_cast<qint64>(startTime * 1000));
        player_.play();
    }
    void stop() { player_.stop(); }
    [[nodiscard]] bool hasFirstFrame() const { return firstFrame_; }
    [[nodiscard]] qint64 firstFrameNs() const { return firstFrameNs_; }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    QMediaPlayer player_;
    QVideoSink sink_;
    bool firstFrame_ = false;
    qint64 firstFrameNs_ = 0;
    bool failed_ = false;
};

class BenchPlayerView final : public QObject, public VideoPlayerViewInterface {
public:
    QObject* playerViewObject() override { return this; }
    bool playVideo(const QString& url, bool isOffline, double startTime) override {
        Q_UNUSED(isOffline);
        player = std::make_unique<FirstFramePlayer>();
        player->play(url, startTime);
        return true;
    }
    void setOnPlaybackStatusChanged(PlaybackStatusHandler) override {}
    void setOnOnlineRecoveryNeeded(OnlineRecoveryHandler) override {}
    void setCurrentVideoId(const QString&) override {}
    void setProgressManagerVideoId(const QString&) override {}
    void setIsRecoveryReplay(bool) override {}
    int currentResolution() const override { return resolution_; }
    void setCurrentResolution(int value) override { resolution_ = value; }
    QList<QVariantMap> currentSubtitles() const override { return {}; }
    SubtitleManager& subtitleManager() override { return subtitles_; }

    // A new player for every source, as the embedded player builds one.
    std::unique_ptr<FirstFramePlayer> player;

private:
    int resolution_ = 4;
    SubtitleManager subtitles_;
};

class NoIndicator final : public QObject, public LoadingIndicatorInterface {
public:
    QObject* loadingIndicatorObject() override { return this; }
    void startAnimating() override {}
    void stopAnimating() override {}
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One stream URL of the episode, asked of the server once before any timing.
QString onlineStreamURL() {
    QString url;
    bool done = false;
    auto subscription =
        APIService::shared()
            .fetchEpisodeDetail(101, 10101, 4)
            .sink([&](Completion) { done = true; },
                  [&](QVariantMap response) {
                      const auto videos =
                          response.value(QStringLiteral("data")).toMap().value(QStringLiteral("videos")).toList();
                      if (!videos.isEmpty())
                          url = videos.first().toMap().value(QStringLiteral("video_path")).toString();
                  });
    waitUntil([&] { return done; }, 10000);
    return url;
}

bool ensureDownloaded() {
    auto& store = DownloadTaskDatabaseService::shared();
    const QString id = QStringLiteral("101_10101_720p");
    if (store.isEpisodeDownloaded(101, 10101, QStringLiteral("720p")))
        return true;
    DownloadTask task;
    task.id = id;
    task.videoId = 101;
    task.episodeId = 10101;
    task.episodeNumber = 1;
    task.videoTitle = QStringLiteral("Bench");
    task.resolution = QStringLiteral("720p");
    task.createdAt = QDateTime::currentDateTimeUtc();
    bool added = false;
    store.addTasks({task}, [&] { added = true; });
    waitUntil([&] { return added; }, 5000);
    VideoDownloadManager::shared().processQueue();
    return waitUntil([&] { return store.isEpisodeDownloaded(101, 10101, QStringLiteral("720p")); }, 60000);
}

void timeStartToFirstFrame(benchmark::State& state, bool offline) {
    if (!Environment::instance().ready()) {
        state.SkipWithError("no devserver");
        return;
    }
    if (offline && !ensureDownloaded()) {
        state.SkipWithError("the episode did not download");
        return;
    }
    QString bareURL;
    if (offline) {
        LocalHTTPServer::shared().start();
        bareURL =
            LocalHTTPServer::shared().ensureRunning().value_or(QString()) + QStringLiteral("/m3u8/101_10101_720p");
    } else {
        bareURL = onlineStreamURL();
    }
    if (bareURL.isEmpty()) {
        state.SkipWithError("no stream URL");
        return;
    }

    BenchPlayerView view;
    NoIndicator indicator;
    VideoPlaybackManager::Dependencies deps;
    deps.isConnected = [] { return true; };
    VideoPlaybackManager manager(&view, &indicator, deps);

    std::vector<double> bareMs;
    std::vector<double> managerMs;
    // The two alternate which goes first, so that neither profits from the other's warm server or caches.
    int iteration = 0;
    const auto timeBare = [&]() -> bool {
        const qint64 started = runClock().nsecsElapsed();
        auto bare = std::make_unique<FirstFramePlayer>();
        bare->play(bareURL, 0);
        if (!waitUntil([&] { return bare->hasFirstFrame() || bare->failed(); }, 20000) || bare->failed())
            return false;
        bareMs.push_back(double(bare->firstFrameNs() - started) / 1e6);
        return true;
    };
    const auto timeManager = [&]() -> bool {
        const qint64 started = runClock().nsecsElapsed();
        manager.startPlayback(101, 10101, 4, !offline, 0, [] { return std::optional<Video>(); }, {});
        if (!waitUntil([&] { return view.player && (view.player->hasFirstFrame() || view.player->failed()); }, 20000) ||
            view.player->failed())
            return false;
        managerMs.push_back(double(view.player->firstFrameNs() - started) / 1e6);
        view.player.reset();
        return true;
    };
    // The first start of each kind untimed: the process's first pipeline fell to whichever went first (the bare
    // player's first sample was 450-510 ms, the manager's first 100-190 ms, later ones mostly 25-70 ms), each an
    // outlier in its own set only.
    if (!timeBare() || !timeManager()) {
        state.SkipWithError("the untimed first start showed no frame");
        return;
    }
    bareMs.clear();
    managerMs.clear();
    for (auto _ : state) {
        const bool bareFirst = iteration++ % 2 == 0;
        if (bareFirst && !timeBare()) {
            state.SkipWithError("the bare player showed no frame");
            return;
        }
        if (!timeManager()) {
            state.SkipWithError("the manager's start showed no frame");
            return;
        }
        if (!bareFirst && !timeBare()) {
            state.SkipWithError("the bare player showed no frame");
            return;
        }
        state.SetIterationTime(managerMs.back() / 1000.0);
    }
    const double bareMedian = median(bareMs);
    const double managerMedian = median(managerMs);
    const double overhead = managerMedian - bareMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["manager_ms"] = managerMedian;
    state.counters["overhead_ms"] = overhead;
    state.counters["ratio"] = bareMedian > 0 ? managerMedian / bareMedian : 0;
    if (overhead > allowedOverheadMs) {
        overheadExceeded = true;
        std::fprintf(stdout, "!!! %s start: the manager adds %.1f ms to the bare %.1f ms, above %.0f ms\n",
                     offline ? "offline" : "online", overhead, bareMedian, allowedOverheadMs);
        state.SkipWithError("the manager's overhead is above 50 ms");
    }
    if (bareMedian > 0 && managerMedian / bareMedian > allowedRatio) {
        ratioExceeded = true;
        std::fprintf(stdout, "!!! %s start: %.2fx the bare player's time to its first frame, above %.2fx\n",
                     offline ? "offline" : "online", managerMedian / bareMedian, allowedRatio);
    }
    std::fprintf(stdout,
                 "%s start to first frame: manager %.1f ms, bare QMediaPlayer %.1f ms -> %.2fx (goal <= %.2fx, "
                 "overhead %.1f ms, goal < %.0f ms)\n",
                 offline ? "offline" : "online", managerMedian, bareMedian,
                 bareMedian > 0 ? managerMedian / bareMedian : 0.0, allowedRatio, overhead, allowedOverheadMs);
}

void BM_OnlineStartToFirstFrame(benchmark::State& state) {
    timeStartToFirstFrame(state, false);
}
void BM_OfflineStartToFirstFrame(benchmark::State& state) {
    timeStartToFirstFrame(state, true);
}

// Enough iterations that the medians hold still on a shared machine: with ten, reruns of one build gave the online
// start 0.99x to 1.74x the bare player's time.
BENCHMARK(BM_OnlineStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25);
BENCHMARK(BM_OfflineStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25);

} // namespace

int main(int argc, char** argv) {
    bench::useDisplayWhenThereIsOne();
    QGuiApplication app(argc, argv);
    bench::reportPlatform();
    // The HTTP library the app's players take, for both players here: with the other one, GStreamer's HTTP source
    // crashed the run now and then in its session thread as a player was let go mid-stream (about one run in four,
    // its devserver left running).
    preferLibsoup2();
    // The playback log is one line per event; a benchmark run keeps only its own report.
    if (!qEnvironmentVariableIsSet("CORVALE_BENCH_LOG"))
        std::freopen("/dev/null", "w", stderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A run whose overhead came back exits non-zero, so scripts see it.
    return overheadExceeded || ratioExceeded ? 1 : 0;
}
