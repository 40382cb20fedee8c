// The recommendation feed swiped through 100 pages with the real player on the devserver: the time from the end of
// each swipe to the first frame painted on the page it lands on (median and worst), beside its peer, a fresh
// embedded player in a window of its own started on the same 360p stream without the feed (no show and episode
// requests, no pages), timed to its first painted frame, in the same run. Waits are idle (the loop sleeps). Resident
// memory is sampled after every page: past the third page every page's pipeline must be let go, so memory stays flat.
// The run fails (exit code 1, a line starting with "!!!") when more than three players are alive at once, when memory
// grows by more than 64 MB from the third page to the last, or when a page shows no frame.
//   FeedSwipeBench [benchmark flags]
// The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "BenchSupport.h"
#include "Controllers/RecommendViewController.h"
#include "Networking/APIService.h"
#include "Services/APIEnvironmentSetup.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProcessMemory.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/VideoSurfaceView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace corvale;

namespace {

constexpr int swipes = 100;
constexpr int maxLivePlayers = 3;
constexpr double allowedGrowthMB = 64;
bool faultFound = false;

using bench::idle;
using bench::waitUntil;

// Resident memory of this process in MB.
double residentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void fault(const char* what) {
    faultFound = true;
    std::fprintf(stdout, "!!! %s\n", what);
}

// The devserver with enough short dramas for 100 swipes, and a fresh home, for the whole run.
class Environment {
public:
    static Environment& instance() {
        static Environment environment;
        return environment;
    }
    [[nodiscard]] bool ready() const { return !baseUrl_.isEmpty(); }
    [[nodiscard]] QString baseUrl() const { return baseUrl_; }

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
                              QStringLiteral("--data-dir"), home_.path() + QStringLiteral("/devserver"),
                              QStringLiteral("--extra-shows"), QString::number(swipes + 10)});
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

// The first frame as the viewer sees it: painted on the view's surface in the window, not only decoded.
bool hasFirstFrame(const VideoPlayerView* view) {
    auto* player = view ? view->player() : nullptr;
    return player && player->videoOutput() && player->videoOutput()->frameCount() > 0 && view->playerLayer() &&
           view->playerLayer()->paintCount() > 0;
}

RecommendVideoPageViewController* shownPage(RecommendViewController* feed) {
    const auto shown = feed->pageViewController()->viewControllers();
    return shown.isEmpty() ? nullptr : qobject_cast<RecommendVideoPageViewController*>(shown.first());
}

void BM_FeedSwipeToFirstFrame(benchmark::State& state) {
    if (!Environment::instance().ready()) {
        state.SkipWithError("no devserver");
        return;
    }
    Animator::setEnabled(false);
    for (auto _ : state) {
        PhoneWindow window;
        RecommendViewController::Dependencies deps;
        deps.useRecommendApi = [] { return true; }; // the extra dramas come first, each with a 360p stream
        auto* feed = new RecommendViewController(deps);
        window.setRootViewController(new NavigationController(feed));
        window.show();
        if (!waitUntil([&] { return hasFirstFrame(shownPage(feed) ? shownPage(feed)->playerView() : nullptr); },
                       30000)) {
            state.SkipWithError("the first page showed no frame");
            return;
        }

        std::vector<double> feedMs;
        std::vector<double> bareMs;
        std::vector<double> memory;
        int mostPlayers = 0;
        for (int i = 1; i <= swipes; ++i) {
            if (!waitUntil([&] { return feed->pageViewController()->pageAfter() != nullptr; }, 30000)) {
                fault("the feed offered no next page");
                break;
            }
            QElapsedTimer timer;
            timer.start();
            feed->pageViewController()->goToNextPage(false); // the swipe ends here
            auto* page = shownPage(feed);
            if (!waitUntil([&] { return hasFirstFrame(page ? page->playerView() : nullptr); }, 30000)) {
                fault("a page showed no frame");
                break;
            }
            feedMs.push_back(timer.nsecsElapsed() / 1e6);
            const QString url = page->playerView()->currentPlayURLString().value_or(QString());
            idle(20);
            mostPlayers = std::max(mostPlayers, int(feed->findChildren<MediaPlayer*>().size()));
            memory.push_back(residentMB());

            // The peer, on every page, so its median rests on as many samples as ours: a fresh embedded player on
            // the same stream, alone.
            if (!url.isEmpty()) {
                // In a window of the phone's size, as the feed's page is, so both are timed to a painted frame.
                auto* bare = new VideoPlayerView;
                bare->resize(390, 844);
                bare->show();
                QElapsedTimer bareTimer;
                bareTimer.start();
                bare->playVideo(url, false, 0);
                if (waitUntil([&] { return hasFirstFrame(bare); }, 30000))
                    bareMs.push_back(bareTimer.nsecsElapsed() / 1e6);
                bare->releasePlayerItem();
                delete bare;
                idle(20);
            }
        }
        const double feedMedian = median(feedMs);
        const double bareMedian = median(bareMs);
        const double worst = feedMs.empty() ? 0 : *std::max_element(feedMs.begin(), feedMs.end());
        const double atThird = memory.size() > 2 ? memory[2] : 0;
        const double last = memory.empty() ? 0 : memory.back();
        const double peak = memory.empty() ? 0 : *std::max_element(memory.begin(), memory.end());
        state.counters["pages"] = double(feedMs.size());
        state.counters["median_ms"] = feedMedian;
        state.counters["worst_ms"] = worst;
        state.counters["bare_median_ms"] = bareMedian;
        state.counters["ratio"] = bareMedian > 0 ? feedMedian / bareMedian : 0;
        state.counters["rss_third_MB"] = atThird;
        state.counters["rss_peak_MB"] = peak;
        state.counters["rss_growth_MB"] = last - atThird;
        state.counters["most_players"] = mostPlayers;
        state.SetIterationTime(feedMedian / 1000.0);
        std::fprintf(stdout,
                     "feed: %zu pages, swipe to first frame median %.1f ms, worst %.1f ms; fresh player alone %.1f ms "
                     "(ratio %.2f); memory %.1f MB at the 3rd page, %.1f MB peak, %.1f MB at the last; at most %d "
                     "players\n",
                     feedMs.size(), feedMedian, worst, bareMedian, bareMedian > 0 ? feedMedian / bareMedian : 0,
                     atThird, peak, last, mostPlayers);
        if (int(feedMs.size()) < swipes)
            fault("the walk through the feed stopped early");
        if (mostPlayers > maxLivePlayers)
            fault("more than three players were alive at once: pages or their pipelines are not let go");
        if (last - atThird > allowedGrowthMB)
            fault("memory grew past the third page: pages or their pipelines are not let go");
    }
}

BENCHMARK(BM_FeedSwipeToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The allocator set up as the app's own start does, so memory is measured as the app would use it.
    corvale::configureAllocator();
    bench::useDisplayWhenThereIsOne();
    QApplication app(argc, argv);
    bench::reportPlatform();
    bench::applyViewerLanguage();
    // The playback log is one line per event; a benchmark run keeps only its own report.
    if (!qEnvironmentVariableIsSet("CORVALE_BENCH_LOG"))
        std::freopen("/dev/null", "w", stderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return faultFound ? 1 : 0;
}
