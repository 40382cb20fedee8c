// The show page from a tap to its first video frame, and its layout with a long show, beside their peers in one run.
//   ShowPageBench [rounds]   (25 rounds unless given)
//   ShowPageBench --first-tap   (the first tap alone, in a process of its own; the run starts five of these)
//   Tap to first frame: a show page is pushed (show 101 on the devserver, no animation) and timed until its embedded
//   player shows the first frame of the first episode, with a cold detail cache (the detail comes from the server)
//   and with a warm one (the detail kept under "show_detail_101", read as the page does when the detail service is
//   unreachable). Peer: a bare VideoPlayerView playing the same stream URL, to its first frame. The three alternate
//   in every round, so none profits alone from a warm server or decoder; medians and ratios are reported.
//   Layout: a page holding a 200-episode show (a scripted detail) laid out again, strip included, 200 times; the
//   same page with a 10-episode show is its reference.
//   First tap: the run's first opening, after the app's start-up warm-ups (media framework, fonts) and once the
//   real home screen has shown its shows, against the median of the later cold openings; where its time went
//   (pushed, detail, stream, frame) is printed beside a later tap's. A process has one first tap, and one sample
//   on a shared machine ranged from 100 to 300 ms between reruns: five processes of their own, one after another
//   before this run's own, each measure theirs, and the median of the six is held to the goal.
// The run FAILS (exit code 1, a "!!!" line) when the page with a warm cache takes more than twice the bare player's
// time to its first frame, when the median first tap takes more than 1.5× a later cold tap, or when a layout pass of
// the 200-episode page takes 16 ms or more (median). The devserver is found next to this binary's build tree, or at
// $CORVALE_DEVSERVER.
#include "BenchSupport.h"
#include "Controllers/FeaturedViewController.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/APIEnvironmentSetup.h"
#include "Services/ConfigService.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/UserDefaults.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaWarmup.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/VideoSurfaceView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace corvale;

namespace {

constexpr qint64 benchShowId = 101;
constexpr double warmRatioGoal = 2.0;
// The first tap of a run may cost at most this much more than a later one: the media framework starts early.
constexpr double firstTapRatioGoal = 1.5;
constexpr double layoutGoalMs = 16.0;
constexpr int layoutPasses = 200;
constexpr int firstTapProcesses = 5;

// Lets the event loop run for `ms` without spinning, as an app idles while its first screen loads.
void waitIdle(int ms) {
    bench::idle(ms);
}

void pump(int ms) {
    bench::idle(ms);
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return bench::waitUntil(done, timeoutMs);
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The devserver writing the app's configuration into a fresh home, for the whole run.
class DevServer {
public:
    DevServer() {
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
        QDeadlineTimer deadline(60000);
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        while (!deadline.hasExpired() && baseUrl_.isEmpty() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            if (const auto match = listening.match(QString::fromUtf8(output)); match.hasMatch())
                baseUrl_ = match.captured(1);
        }
        if (baseUrl_.isEmpty())
            return;
        waitFor([&] { return QFile::exists(config); }, 5000);
        AppConfig::reload();
        APIEnvironmentSetup::install();
    }
    ~DevServer() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    [[nodiscard]] bool ready() const { return !baseUrl_.isEmpty(); }

private:
    QTemporaryDir home_;
    QProcess process_;
    QString baseUrl_;
};

// The first frame as the viewer sees it: painted on the player's surface in the window, not only decoded.
bool showsAFrame(const VideoPlayerView* view) {
    const MediaPlayer* player = view->player();
    return player && player->videoOutput() && player->videoOutput()->frameCount() > 0 && view->playerLayer() &&
           view->playerLayer()->paintCount() > 0;
}

// Where a tap's time goes, in ms from the tap: the page pushed and laid out, its detail in hand, its player given
// the stream, the first frame.
struct TapPhases {
    double pushed = 0;
    double detail = 0;
    double stream = 0;
    double frame = 0;
};

// Pushes a show page onto `nav` and times it to its first frame; the page is popped and destroyed afterwards.
// `streamURL` receives the URL the page played.
std::optional<TapPhases> timePage(NavigationController* nav, bool warmCache, QString* streamURL = nullptr,
                                  QVariantMap* detail = nullptr) {
    VideoDetailViewController::Dependencies deps;
    if (warmCache)
        deps.detail.isConnected = [] { return false; };
    QElapsedTimer timer;
    timer.start();
    const auto now = [&timer] { return double(timer.nsecsElapsed()) / 1e6; };
    TapPhases phases;
    auto* page = new VideoDetailViewController(deps);
    page->videoData = {{QStringLiteral("id"), benchShowId}};
    nav->pushViewController(page, false);
    phases.pushed = now();
    const bool shown = waitFor(
        [&] {
            if (phases.detail == 0 && page->detailData())
                phases.detail = now();
            const MediaPlayer* player = page->playerView()->player();
            if (phases.stream == 0 && player && !player->url().isEmpty())
                phases.stream = now();
            return showsAFrame(page->playerView());
        },
        30000);
    phases.frame = now();
    if (shown && streamURL)
        *streamURL = page->playerView()->player()->url().toString();
    if (shown && detail && page->detailData())
        *detail = *page->detailData();
    nav->popViewController(false);
    pump(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown ? std::optional<TapPhases>(phases) : std::nullopt;
}

// A bare embedded player, made for the round, to the first frame of `url`.
std::optional<double> timeBarePlayer(ViewController* host, const QString& url) {
    QElapsedTimer timer;
    timer.start();
    auto* view = new VideoPlayerView(host);
    view->setFrame(QRectF(0, 0, 390, 219));
    view->show();
    const bool shown = view->playVideo(url, false, 0) && waitFor([&] { return showsAFrame(view); }, 30000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    delete view;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown ? std::optional<double>(ms) : std::nullopt;
}

// The first tap of `firstTapProcesses` runs of this benchmark started with --first-tap, one after another (each
// with its own devserver and home, as this run has); a run that showed no frame gives none.
std::vector<TapPhases> firstTapsOfOtherProcesses() {
    std::vector<TapPhases> taps;
    static const QRegularExpression line(QStringLiteral("^first tap: ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)$"),
                                         QRegularExpression::MultilineOption);
    for (int i = 0; i < firstTapProcesses; ++i) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-tap")});
        if (!run.waitForFinished(120000)) {
            run.kill();
            run.waitForFinished(5000);
            continue;
        }
        const auto match = line.match(QString::fromUtf8(run.readAllStandardOutput()));
        if (run.exitCode() == 0 && match.hasMatch())
            taps.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                            match.captured(4).toDouble()});
    }
    return taps;
}

QVariantMap scriptedDetail(int episodes) {
    QVariantList list;
    for (int i = 1; i <= episodes; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), qint64(900000 + i)}});
    return {{QStringLiteral("id"), qint64(9)},
            {QStringLiteral("name"), QStringLiteral("A long show")},
            {QStringLiteral("number_of_episodes"), qint64(episodes)},
            {QStringLiteral("overview"), QStringLiteral("Two hundred nights of one long revenge.")},
            {QStringLiteral("episodes"), list}};
}

// Layout passes of a page holding a scripted show of `episodes` episodes whose episodes never start.
std::vector<double> timeLayout(int episodes) {
    const QVariantMap detail = scriptedDetail(episodes);
    VideoDetailViewController::Dependencies deps;
    deps.detail.fetchShowDetail = [detail](qint64, std::optional<int>) {
        return Publisher<QVariantMap>::just(
            {{QStringLiteral("code"), QStringLiteral("100000")}, {QStringLiteral("data"), detail}});
    };
    deps.detail.isConnected = [] { return true; };
    deps.playback.fetchEpisodeDetail = [](qint64, std::optional<qint64>, std::optional<int>) {
        return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
    };
    deps.playback.isConnected = [] { return true; };

    PhoneWindow window;
    auto* nav = new NavigationController(new ViewController);
    window.setRootViewController(nav);
    window.show();
    auto* page = new VideoDetailViewController(deps);
    page->videoData = {{QStringLiteral("id"), qint64(9)}};
    nav->pushViewController(page, false);
    if (!waitFor([&] { return page->episodes().size() == episodes; }, 10000))
        return {};
    pump(50);
    std::vector<double> passes;
    for (int i = 0; i < layoutPasses; ++i) {
        QElapsedTimer timer;
        timer.start();
        page->setNeedsLayout();
        page->episodesCollectionView()->invalidateLayout();
        page->layoutIfNeeded();
        page->episodesCollectionView()->layoutIfNeeded();
        passes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return passes;
}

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
    // Enough rounds that the medians hold still on a shared machine (eight flipped the gate between reruns).
    const bool firstTapOnly = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--first-tap");
    const int rounds = argc > 1 && !firstTapOnly ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
    Animator::setEnabled(false);
    // Before this run's own devserver starts, so that each has the machine as this run has it.
    std::vector<TapPhases> firstTaps = firstTapOnly ? std::vector<TapPhases>() : firstTapsOfOtherProcesses();
    if (!firstTapOnly && firstTaps.size() < std::size_t(firstTapProcesses)) {
        std::printf("!!! %d of %d runs started with --first-tap showed no frame\n",
                    firstTapProcesses - int(firstTaps.size()), firstTapProcesses);
        return 1;
    }

    DevServer server;
    if (!server.ready()) {
        std::printf("!!! the devserver did not start\n");
        return 1;
    }
    PhoneWindow window;
    // The app's home under the pushed pages: a first tap comes after it has loaded its shows and their pictures, so
    // the server has answered before and the network, fonts and pictures the home uses are in place.
    auto* home = new FeaturedViewController;
    auto* nav = new NavigationController(home);
    window.setRootViewController(nav);
    window.show();
    PhoneWindow peerWindow;
    auto* peerHost = new ViewController;
    peerWindow.setRootViewController(peerHost);
    peerWindow.show();

    // The first tap of the run: the media framework started as the app starts it, while its first screen loads
    // (a second here). It also finds the stream and the detail, and warms the server's first answers for the rest.
    warmUpMediaPlayback();
    Font::warmUp();
    // The download store, opened as the app's launch opens it (each episode tapped asks it for an offline copy).
    DownloadTaskDatabaseService::openSharedInBackground();
    // The remote configuration, fetched as the app's start fetches it: its arrival sends the home to the server.
    ConfigService::shared().fetchConfig();
    if (!waitFor([&] { return home->collectionView()->numberOfItems(FeaturedViewController::gridSection) > 0; },
                 30000)) {
        std::printf("!!! the home never showed its shows\n");
        return 1;
    }
    waitIdle(1000);
    const QString cacheKey = QStringLiteral("show_detail_%1").arg(benchShowId);
    UserDefaults::standard().remove(cacheKey);
    QString url;
    QVariantMap detail;
    const auto firstTap = timePage(nav, false, &url, &detail);
    if (!firstTap || url.isEmpty() || detail.isEmpty()) {
        std::printf("!!! the show page never showed a frame\n");
        return 1;
    }
    if (firstTapOnly) {
        std::printf("first tap: %.3f %.3f %.3f %.3f\n", firstTap->pushed, firstTap->detail, firstTap->stream,
                    firstTap->frame);
        return 0;
    }
    firstTaps.push_back(*firstTap);
    std::sort(firstTaps.begin(), firstTaps.end(),
              [](const TapPhases& a, const TapPhases& b) { return a.frame < b.frame; });
    // The median first tap, with its own phases.
    const TapPhases& medianFirstTap = firstTaps[firstTaps.size() / 2];
    QStringList firstTapFrames;
    for (const TapPhases& tap : firstTaps)
        firstTapFrames.append(QString::number(tap.frame, 'f', 1));

    std::vector<double> cold;
    std::vector<TapPhases> coldPhases;
    std::vector<double> warm;
    std::vector<double> bare;
    const std::function<bool()> steps[] = {
        [&] {
            UserDefaults::standard().remove(cacheKey);
            const auto phases = timePage(nav, false);
            if (phases) {
                cold.push_back(phases->frame);
                coldPhases.push_back(*phases);
            }
            return phases.has_value();
        },
        [&] {
            VideoDownloadManager::cacheShowDetail(benchShowId, detail);
            const auto phases = timePage(nav, true);
            if (phases)
                warm.push_back(phases->frame);
            return phases.has_value();
        },
        [&] {
            const auto ms = timeBarePlayer(peerHost, url);
            if (ms)
                bare.push_back(*ms);
            return ms.has_value();
        },
    };
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 3; ++i) {
            if (!steps[(round + i) % 3]()) {
                std::printf("!!! round %d: no first frame\n", round + 1);
                return 1;
            }
        }
    }

    const std::vector<double> longShow = timeLayout(200);
    const std::vector<double> shortShow = timeLayout(10);
    if (longShow.empty() || shortShow.empty()) {
        std::printf("!!! the scripted show never filled its page\n");
        return 1;
    }

    const double coldMs = median(cold);
    const double warmMs = median(warm);
    const double bareMs = median(bare);
    const double longMs = median(longShow);
    const double shortMs = median(shortShow);
    std::printf("Show page, %d rounds (medians; worst in brackets)\n", rounds);
    std::printf("  tap to first frame, cold detail cache   %8.1f ms  [%.1f]  %.2fx the bare player\n", coldMs,
                worst(cold), bareMs > 0 ? coldMs / bareMs : 0.0);
    std::printf("  tap to first frame, warm detail cache   %8.1f ms  [%.1f]  %.2fx the bare player (goal <= %.1fx)\n",
                warmMs, worst(warm), bareMs > 0 ? warmMs / bareMs : 0.0, warmRatioGoal);
    std::printf("  peer: bare VideoPlayerView, same stream %8.1f ms  [%.1f]\n", bareMs, worst(bare));
    std::printf("  first tap of a run, cold cache (median) %8.1f ms  %.2fx the cold median (goal <= %.1fx)\n",
                medianFirstTap.frame, coldMs > 0 ? medianFirstTap.frame / coldMs : 0.0, firstTapRatioGoal);
    std::printf("    first taps of %d runs: %s ms\n", int(firstTaps.size()),
                qPrintable(firstTapFrames.join(QStringLiteral(", "))));
    const auto phaseMedian = [&coldPhases](double TapPhases::*phase) {
        std::vector<double> values;
        for (const TapPhases& phases : coldPhases)
            values.push_back(phases.*phase);
        return median(values);
    };
    std::printf("    from the tap: pushed %.1f, detail %.1f, stream %.1f, frame %.1f ms (later cold taps: %.1f, %.1f, "
                "%.1f, %.1f)\n",
                medianFirstTap.pushed, medianFirstTap.detail, medianFirstTap.stream, medianFirstTap.frame,
                phaseMedian(&TapPhases::pushed), phaseMedian(&TapPhases::detail), phaseMedian(&TapPhases::stream),
                phaseMedian(&TapPhases::frame));
    std::printf(
        "  layout pass, 200 episodes (%d passes)  %8.2f ms  [%.2f]  %.2fx the 10-episode page (goal < %.0f ms)\n",
        layoutPasses, longMs, worst(longShow), shortMs > 0 ? longMs / shortMs : 0.0, layoutGoalMs);
    std::printf("  layout pass, 10 episodes               %8.2f ms  [%.2f]\n", shortMs, worst(shortShow));

    bool failed = false;
    if (bareMs > 0 && warmMs > warmRatioGoal * bareMs) {
        std::printf("!!! a show page with a warm cache takes %.2fx the bare player's time to its first frame\n",
                    warmMs / bareMs);
        failed = true;
    }
    if (coldMs > 0 && medianFirstTap.frame > firstTapRatioGoal * coldMs) {
        std::printf("!!! the first tap of a run takes %.2fx a later tap's time to its first frame\n",
                    medianFirstTap.frame / coldMs);
        failed = true;
    }
    if (longMs >= layoutGoalMs) {
        std::printf("!!! a layout pass of a 200-episode show takes %.2f ms\n", longMs);
        failed = true;
    }
    return failed ? 1 : 0;
}
