// The downloads screen and the download picker under load, each beside the naive form it replaces, in one run:
//   - a downloads list of 300 tasks, six of them reporting progress step by step: time on the GUI thread per
//     progress report (the report, the deferred single-row refresh and its paint), against a whole-list reload per
//     report (re-reading the store and refilling every visible row), median and worst;
//   - the same list scrolled end to end and back while the six keep reporting: frames over 16 ms;
//   - the picker over a 200-episode show with 100 of its episodes stored: time to open (built, laid out, every
//     visible square filled), against asking the store once per square as the grid used to.
// The summary fails (exit code 1) when a progress report costs more than the whole-list reload, when any report
// or scroll frame takes over 16 ms, or when the picker takes 50 ms or more to open.
#include "BenchSupport.h"
#include "Controllers/DownloadSelectionViewController.h"
#include "Controllers/DownloadsViewController.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace corvale;

namespace {

constexpr int kLibraryTasks = 300;
constexpr int kLibraryReporting = 6;
constexpr int kLibraryRounds = 60;
constexpr double kLibraryFrameBudgetMs = 16.0;
constexpr double kPickerBudgetMs = 50.0;

struct LibraryFigures {
    std::vector<double> ours;
    std::vector<double> peer;
    std::vector<double> frames;
    double pickerMs = -1;
    double perCellQueriesMs = -1;
};

LibraryFigures& libraryFigures() {
    static LibraryFigures f;
    return f;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

DownloadTask benchTask(qint64 video, qint64 episode, DownloadTask::DownloadStatus status, qint64 created) {
    DownloadTask task;
    task.id = QStringLiteral("%1_%2_720p").arg(video).arg(episode);
    task.videoId = video;
    task.episodeId = episode;
    task.episodeNumber = int(episode);
    task.videoTitle = QStringLiteral("Show %1").arg(video);
    task.resolution = QStringLiteral("720p");
    task.status = status;
    task.createdAt = QDateTime::fromSecsSinceEpoch(created, Qt::UTC);
    return task;
}

// A store and an inert queue in a folder of their own.
struct LibraryBed {
    QTemporaryDir home;
    std::unique_ptr<DownloadTaskDatabaseService> store;
    std::unique_ptr<VideoDownloadManager> manager;

    LibraryBed() {
        qputenv("CORVALE_HOME", home.path().toUtf8());
        store = std::make_unique<DownloadTaskDatabaseService>(home.path() + QStringLiteral("/DownloadTasks.db"));
        DownloadEnvironment env;
        env.fetchEpisodeDownload = [](qint64, qint64, int) {
            return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
        };
        env.startKeepAlive = [] {};
        env.stopKeepAlive = [] {};
        env.isKeepAlivePlaying = [] { return false; };
        env.sendDownloadCompleteNotification = [](const QString&, qint64) {};
        env.isWiFi = [] { return true; };
        env.isWiFiPublisher = [] { return Publisher<bool>::just(true); };
        manager = std::make_unique<VideoDownloadManager>(*store, env);
    }
    void add(const QList<DownloadTask>& tasks) {
        bool done = false;
        store->addTasks(tasks, [&] { done = true; });
        bench::waitUntil([&] { return done; }, 30000);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_DownloadsProgressAndScroll(benchmark::State& state) {
    Animator::setEnabled(false);
    LibraryBed bed;
    QList<DownloadTask> tasks;
    for (int i = 0; i < kLibraryTasks; ++i)
        tasks << benchTask(1 + i / 20, i,
                           i < kLibraryReporting ? DownloadTask::DownloadStatus::downloading
                                                 : DownloadTask::DownloadStatus::pending,
                           100000 - i);
    bed.add(tasks);
    DownloadsViewController::Dependencies deps;
    deps.store = bed.store.get();
    deps.manager = bed.manager.get();
    deps.clearDownloadNotices = [] {};
    auto* screen = new DownloadsViewController(deps);
    PhoneWindow window;
    window.setRootViewController(new NavigationController(screen));
    window.show();
    // The screen is on show and painted before the first report: a window the X server has not shown yet is
    // exposed and painted whole in the first report's turn of the loop, which would be timed as that report.
    bench::waitUntilExposed(window);
    settle();
    window.repaint();
    auto& f = libraryFigures();
    QList<DownloadTask> reporting = tasks.mid(0, kLibraryReporting);
    for (auto _ : state) {
        QElapsedTimer timer;
        for (int round = 0; round < kLibraryRounds; ++round) {
            for (auto& task : reporting) {
                task.progress += 0.002;
                timer.start();
                bed.store->sendTaskUpdate(task);
                settle();
                window.repaint();
                f.ours.push_back(timer.nsecsElapsed() / 1e6);
                // The peer: what a report cost when every report reloaded the whole list.
                timer.start();
                screen->loadDownloads();
                settle();
                window.repaint();
                f.peer.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        // Scrolling down and back while the six keep reporting.
        auto* table = screen->tableView();
        const qreal end = qMax<qreal>(0, table->contentSize().height() - table->height());
        for (int pass = 0; pass < 2; ++pass) {
            for (qreal y = 0; y <= end; y += 40) {
                auto& task = reporting[int(y / 40) % kLibraryReporting];
                task.progress += 0.002;
                timer.start();
                bed.store->sendTaskUpdate(task);
                table->setContentOffset(QPointF(0, pass == 0 ? y : end - y));
                settle();
                window.repaint();
                f.frames.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
    }
    Animator::setEnabled(true);
}

void BM_DownloadPickerOpen(benchmark::State& state) {
    Animator::setEnabled(false);
    LibraryBed bed;
    QList<DownloadTask> stored;
    QList<VideoEpisode> episodes;
    for (int i = 0; i < 200; ++i) {
        VideoEpisode episode;
        episode.id = 5000 + i;
        episodes << episode;
        if (i % 2 == 0)
            stored << benchTask(77, episode.id, DownloadTask::DownloadStatus::completed, i);
    }
    bed.add(stored);
    auto& f = libraryFigures();
    for (auto _ : state) {
        auto* root = new ViewController;
        PhoneWindow window;
        window.setRootViewController(root);
        window.show();
        // Shown and painted before the clock starts, so that the window's own first paint is not timed as the
        // picker's opening.
        bench::waitUntilExposed(window);
        settle();
        window.repaint();
        QElapsedTimer timer;
        timer.start();
        DownloadSelectionViewController::Dependencies deps;
        deps.store = bed.store.get();
        deps.manager = bed.manager.get();
        deps.defaultResolution = [] { return 4; };
        auto* sheet = new DownloadSelectionViewController(77, QStringLiteral("Show 77"), QString(), episodes, deps);
        root->present(sheet, false);
        settle();
        window.repaint();
        f.pickerMs = timer.nsecsElapsed() / 1e6;
        // The peer: one store question per square, as the grid asked before.
        timer.start();
        int green = 0;
        for (const auto& episode : episodes)
            green += bed.store->isEpisodeQueuedOrDownloaded(77, episode.id, QStringLiteral("720p")) ? 1 : 0;
        f.perCellQueriesMs = timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(green);
    }
    Animator::setEnabled(true);
}

} // namespace

BENCHMARK(BM_DownloadsProgressAndScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DownloadPickerOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    bench::useDisplayWhenThereIsOne();
    QApplication app(argc, argv);
    bench::reportPlatform();
    bench::applyViewerLanguage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& f = libraryFigures();
    int status = 0;
    std::printf("\nsummary\n");
    if (!f.ours.empty()) {
        const double ours = median(f.ours);
        const double peer = median(f.peer);
        const bool slower = ours > peer;
        const bool overBudget = worst(f.ours) > kLibraryFrameBudgetMs;
        const auto worstAt = std::max_element(f.ours.begin(), f.ours.end()) - f.ours.begin() + 1;
        std::printf(
            "  progress report: median %.3f ms, worst %.3f ms (report %ld of %zu); whole-list reload %.3f ms -> "
            "%.2fx%s%s\n",
            ours, worst(f.ours), long(worstAt), f.ours.size(), peer, peer > 0 ? ours / peer : 0.0,
            slower ? "  ** NOT CHEAPER THAN A WHOLE RELOAD **" : "",
            overBudget ? "  ** A REPORT TOOK OVER 16 MS **" : "");
        status |= (slower || overBudget) ? 1 : 0;
    }
    if (!f.frames.empty()) {
        const auto dropped =
            std::count_if(f.frames.begin(), f.frames.end(), [](double ms) { return ms > kLibraryFrameBudgetMs; });
        std::printf("  scrolling with six reporting: %zu frames, median %.3f ms, worst %.3f ms, %ld over 16 ms%s\n",
                    f.frames.size(), median(f.frames), worst(f.frames), long(dropped),
                    dropped > 0 ? "  ** FRAMES DROPPED **" : "");
        status |= dropped > 0 ? 1 : 0;
    }
    if (f.pickerMs >= 0) {
        const bool slow = f.pickerMs >= kPickerBudgetMs;
        std::printf("  picker over 200 episodes opens in %.3f ms (goal < %.0f ms); 200 per-square queries alone take "
                    "%.3f ms%s\n",
                    f.pickerMs, kPickerBudgetMs, f.perCellQueriesMs, slow ? "  ** TOO SLOW TO OPEN **" : "");
        status |= slow ? 1 : 0;
    }
    return status;
}
