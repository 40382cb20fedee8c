// The home tab with 1,000 shows in its grid, next to QListView showing the same 1,000 shows in the same run:
//   - from the cached feed to the first painted frame: ours builds the screen, reads banners, today's shows and the
//     cached grid from the feed cache and paints; the peer decodes the same cached JSON into a model and paints;
//   - a scroll step through the whole grid in half-screen steps (offset, layout, reused cells filled, paint),
//     median and worst, beside QListView's;
//   - cells made: the grid must reuse its cells (about two screens' worth at most, however long the list);
//   - resident memory across repeated scrolls: it must stay flat.
// The peer is QListView in icon mode in the same two columns, its delegate painting the same card (shadow, cover
// mark, gradient, title, badges, score and tags) from the same cached JSON.
// The summary fails (exit code 1) when the first frame takes over 150 ms or over 1.5x the peer's, a scroll step
// over 16 ms, the step's median over 2x the peer's, more cells are made than two screens hold, or memory grows by
// more than 16 MB from the second scroll to the last.
#include "BenchSupport.h"
#include "Controllers/FeaturedViewController.h"
#include "Services/CacheService.h"
#include "ShowCardPeer.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvale;

namespace {

constexpr int kShows = 1000;
constexpr int kPasses = 3;
constexpr double kFirstFrameGoalMs = 150;
constexpr double kStepGoalMs = 16;
// Against the peer, run beside it: the first frame within 1.5x its time, the scroll step's median within 2x.
constexpr double kFirstFrameRatioGoal = 1.5;
constexpr double kStepRatioGoal = 2.0;
constexpr int kCellLimit = 40;
constexpr double kGrowthLimitMB = 16;

qint64 residentKilobytes() {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

QVariantList makeShows(int count, qint64 firstId) {
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId + i;
        list << QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Show number %1 with a long title").arg(id)},
            {QStringLiteral("score"), 7.5 + (i % 20) / 10.0},
            {QStringLiteral("sub_cnt"), i % 3},
            {QStringLiteral("genres"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Drama")}},
                                                    QVariantMap{{QStringLiteral("name"), QStringLiteral("Romance")}}}},
            {QStringLiteral("classes"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("2024")}}}}};
    }
    return list;
}

// The feed cache as the last start left it: banners, today's shows and a page-1 grid of 1,000 shows.
void fillCache() {
    auto& cache = CacheService::shared();
    QVariantList banners;
    for (int i = 0; i < 4; ++i) {
        banners << QVariantMap{{QStringLiteral("id"), i + 1},
                               {QStringLiteral("name"), QStringLiteral("Banner %1").arg(i)}};
    }
    cache.saveBanners(banners);
    cache.saveAssignedVideos(makeShows(20, 50000));
    cache.saveCategoryVideos(makeShows(kShows, 1), 1, std::nullopt, {});
}

struct Steps {
    std::vector<double> ms;
    [[nodiscard]] double median() const {
        auto sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    [[nodiscard]] double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

struct Figures {
    double oursFirstFrame = 0;
    double peerFirstFrame = 0;
    double oursMedian = 0;
    double oursWorst = 0;
    double peerMedian = 0;
    int peerColumns = 0;
    int cellsMade = 0;
    int shown = 0;
    double growthMB = 0;
};
Figures& figures() {
    static Figures f;
    return f;
}

// Counts paints of one widget.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

Publisher<QVariantMap> silentServer() {
    return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
}

void BM_HomeTab(benchmark::State& state) {
    fillCache();
    auto& f = figures();
    for (auto _ : state) {
        FeaturedViewController::Dependencies deps;
        deps.fetchBanners = [](int, int) { return silentServer(); };
        deps.fetchAssignedVideos = [](int, int) { return silentServer(); };
        deps.request = [](const QString&, const QVariantMap&) { return silentServer(); };
        deps.latestVStatus = [] { return std::optional<QString>(QStringLiteral("pass")); };
        deps.loadHistory = [] { return QList<LocalHistoryVideo>(); };

        QElapsedTimer clock;
        clock.start();
        PhoneWindow window;
        auto* home = new FeaturedViewController(deps);
        auto* nav = new NavigationController(home);
        window.setRootViewController(nav);
        window.show();
        bench::waitUntilExposed(window);
        // The cached lists are applied a turn after load; the frame counts once they are on screen.
        bench::waitUntil([&] { return home->categoryVideos().size() >= kShows; }, 10000, 1);
        window.repaint();
        f.oursFirstFrame = double(clock.nsecsElapsed()) / 1e6;
        bench::saveScreenshot(window, "HomeFeedBench-ours");
        f.shown = int(home->collectionView()->numberOfItems(FeaturedViewController::gridSection));

        CollectionView* grid = home->collectionView();
        Steps steps;
        qint64 secondPass = 0;
        const qreal step = grid->height() / 2;
        for (int pass = 0; pass < kPasses; ++pass) {
            if (pass == 1) {
                secondPass = residentKilobytes();
            }
            grid->setContentOffset(QPointF(0, 0));
            for (qreal y = 0; y <= grid->maximumContentOffset().y() + step; y += step) {
                clock.restart();
                grid->setContentOffset(QPointF(0, std::min(y, grid->maximumContentOffset().y())));
                grid->repaint();
                steps.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            QCoreApplication::processEvents();
        }
        f.growthMB = double(residentKilobytes() - secondPass) / 1024.0;
        f.oursMedian = steps.median();
        f.oursWorst = steps.worst();
        f.cellsMade = grid->createdCellCount();
    }
    state.counters["first_frame_ms"] = f.oursFirstFrame;
    state.counters["step_median_ms"] = f.oursMedian;
    state.counters["step_worst_ms"] = f.oursWorst;
    state.counters["cells_made"] = f.cellsMade;
}

// The peer: QListView in icon mode, two columns of the home's cells, over cards decoded from the same cached JSON,
// with a delegate that paints the same card (shadow, cover mark, gradient, title, badges, score and tags).
QList<bench::PeerCard> decodeCards(const QJsonArray& shows) {
    QList<bench::PeerCard> cards;
    cards.reserve(shows.size());
    for (const QJsonValue& value : shows) {
        const QJsonObject show = value.toObject();
        bench::PeerCard card;
        card.title = show.value(QStringLiteral("name")).toString();
        card.score = QString::asprintf("%.1f", show.value(QStringLiteral("score")).toDouble());
        for (const QJsonValue& genre : show.value(QStringLiteral("genres")).toArray()) {
            card.genres << genre.toObject().value(QStringLiteral("name")).toString();
        }
        const QJsonArray classes = show.value(QStringLiteral("classes")).toArray();
        card.year = classes.isEmpty() ? QString() : classes.first().toObject().value(QStringLiteral("name")).toString();
        card.subtitles = show.value(QStringLiteral("sub_cnt")).toInt() > 0;
        cards << card;
    }
    return cards;
}

void BM_QListViewPeer(benchmark::State& state) {
    fillCache();
    auto& f = figures();
    Steps steps;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QString key = CacheService::categoryVideosCacheKey(1, std::nullopt, {});
        const QList<bench::PeerCard> cards =
            decodeCards(QJsonDocument::fromJson(UserDefaults::standard().data(key).value_or(QByteArray())).array());
        bench::ShowCardModel model(int(cards.size()), [&cards](int row) { return cards.value(row); });
        // The home's cells: (390 - 44) / 2 wide, 12 apart, rows 20 apart.
        bench::ShowCardDelegate delegate(&model, QSize(194, 157), QMarginsF(10.5, 10, 10.5, 10));
        QListView view;
        bench::setUpPeerGrid(view);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(390, 844 - 103);
        view.show();
        // The window on screen before the frame counts: a paint into a window not yet shown draws nothing.
        bench::waitUntilExposed(view);
        view.repaint();
        f.peerFirstFrame = double(clock.nsecsElapsed()) / 1e6;
        f.peerColumns = bench::peerColumns(view);
        bench::saveScreenshot(view, "HomeFeedBench-peer");

        QScrollBar* bar = view.verticalScrollBar();
        const int step = view.viewport()->height() / 2;
        for (int pass = 0; pass < kPasses; ++pass) {
            bar->setValue(0);
            for (int y = 0; y <= bar->maximum() + step; y += step) {
                clock.restart();
                bar->setValue(std::min(y, bar->maximum()));
                view.viewport()->repaint();
                steps.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
        }
    }
    f.peerMedian = steps.median();
    state.counters["first_frame_ms"] = f.peerFirstFrame;
    state.counters["step_median_ms"] = steps.median();
    state.counters["step_worst_ms"] = steps.worst();
}

BENCHMARK(BM_QListViewPeer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HomeTab)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The allocator set up as the app's own start does: with an arena for every thread that decodes a picture, the
    // resident memory measured depends on which threads happened to run, not on what the screens keep.
    corvale::configureAllocator();
    bench::useDisplayWhenThereIsOne();
    // A home of its own: the feed cache it fills must not touch the user's.
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    bench::reportPlatform();
    bench::applyViewerLanguage();
    Animator::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& f = figures();
    int status = 0;
    const auto verdict = [&status](bool bad, const char* alarm) {
        status |= bad ? 1 : 0;
        return bad ? alarm : "";
    };
    std::printf("\nsummary (home tab, %d cached shows; %d in the grid)\n", kShows, f.shown);
    const double firstRatio = f.peerFirstFrame > 0 ? f.oursFirstFrame / f.peerFirstFrame : 0;
    const double stepRatio = f.peerMedian > 0 ? f.oursMedian / f.peerMedian : 0;
    std::printf("  QListView peer: %d columns (ours 2)%s\n", f.peerColumns,
                verdict(f.peerColumns != 2, "  ** THE PEER IS NOT A TWO-COLUMN GRID **"));
    std::printf("  cached feed to first frame: %.1f ms, QListView %.1f ms -> %.2fx (goal < %.0f ms and <= %.1fx)%s%s\n",
                f.oursFirstFrame, f.peerFirstFrame, firstRatio, kFirstFrameGoalMs, kFirstFrameRatioGoal,
                verdict(f.oursFirstFrame >= kFirstFrameGoalMs, "  ** FIRST FRAME TOO SLOW **"),
                verdict(firstRatio > kFirstFrameRatioGoal, "  ** FIRST FRAME OVER THE PEER'S GOAL **"));
    std::printf("  scroll step: median %.3f ms, worst %.3f ms; QListView median %.3f ms -> %.2fx (goal: none over "
                "%.0f ms, median <= %.1fx)%s%s\n",
                f.oursMedian, f.oursWorst, f.peerMedian, stepRatio, kStepGoalMs, kStepRatioGoal,
                verdict(f.oursWorst > kStepGoalMs, "  ** A STEP OVER 16 MS **"),
                verdict(stepRatio > kStepRatioGoal, "  ** STEP OVER THE PEER'S GOAL **"));
    std::printf("  cells made for the whole grid: %d (limit %d)%s\n", f.cellsMade, kCellLimit,
                verdict(f.cellsMade > kCellLimit, "  ** CELLS NOT REUSED **"));
    std::printf("  resident memory %+.1f MB from the 2nd scroll to the last of %d (limit %.0f MB)%s\n", f.growthMB,
                kPasses, kGrowthLimitMB, verdict(f.growthMB > kGrowthLimitMB, "  ** MEMORY GROWS **"));
    status |= f.shown == kShows ? 0 : 1;
    return status;
}
