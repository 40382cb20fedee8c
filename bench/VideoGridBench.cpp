// A grid of 10,000 show cards scrolled end to end in half-screen steps, next to QListView showing the same cards in
// the same two columns with a delegate that paints the same card (shadow, cover mark, gradient, title, badges,
// tags), in the same run:
//   - time per scroll step (set the offset, lay out, fill the reused cells, paint), median and worst;
//   - widgets made while scrolling once the visible cells exist (counted as first polishes, from the second pass on:
//     the first pass may still add the cells of a row that only shows mid-scroll): the goal is none (gated without
//     pictures; with pictures the loading shimmer adds overlays of its own, reported apart);
//   - with cover pictures served from 127.0.0.1, resident memory across repeated scrolls and requests the picture
//     loader still holds: memory must stay flat.
// The summary fails (exit code 1) when a scroll step is over 2x QListView's (or the peer shows other than two
// columns, which would make its figure no peer's), when widgets are made while scrolling,
// or when memory grows by more than 24 MB from the second scroll to the last (or the picture loader still holds
// requests once every picture has arrived).
#include "BenchSupport.h"
#include "ShowCardPeer.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "platform/core/LoopbackHTTPServer.h"
#include "platform/core/ProcessMemory.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewController.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace corvale;

namespace {

// CORVALE_GRID_ITEMS sets the list's length, to see whether a step grows with it (it must not).
const int kItems =
    qEnvironmentVariableIsSet("CORVALE_GRID_ITEMS") ? qEnvironmentVariableIntValue("CORVALE_GRID_ITEMS") : 10000;
constexpr int kPasses = 3;
constexpr double kStepGoal = 2.0;
constexpr double kGrowthLimitMB = 24.0;

qint64 statusKilobytes(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

QByteArray poster(int seed) {
    QImage image(300, 420, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 160, 150));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 280, 300, 140), QColor(0, 0, 0, 90));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// Serves /p/<n>.jpg from memory on a free port.
class PosterServer {
public:
    PosterServer() {
        for (int i = 0; i < 200; ++i) {
            posters_.push_back(poster(i));
        }
        server_.Get(R"(/p/(\d+)\.jpg)", [this](const LoopbackRequest& request, LoopbackResponse& response) {
            const QByteArray& bytes = posters_[size_t(std::stoi(request.matches[1])) % posters_.size()];
            response.setContent(bytes.constData(), size_t(bytes.size()), "image/jpeg");
        });
        port_ = server_.bindLoopback(0);
        thread_ = std::thread([this] { server_.listenAfterBind(); });
    }
    ~PosterServer() {
        server_.shutdown();
        thread_.join();
    }
    [[nodiscard]] QString url(int n) const { return QStringLiteral("http://127.0.0.1:%1/p/%2.jpg").arg(port_).arg(n); }

private:
    LoopbackHTTPServer server_;
    std::vector<QByteArray> posters_;
    std::thread thread_;
    int port_ = 0;
};

// Counts widgets shown for the first time (each widget is polished once in its life).
class WidgetCounter final : public QObject {
public:
    WidgetCounter() { qApp->installEventFilter(this); }
    ~WidgetCounter() override { qApp->removeEventFilter(this); }
    int made = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            ++made;
        }
        return false;
    }
};

struct Steps {
    std::vector<double> ms;
    [[nodiscard]] double median() const {
        auto sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    [[nodiscard]] double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Figures of this run, for the summary.
struct Figures {
    double oursMedian = 0;
    double peerMedian = 0;
    int peerColumns = 0;
    int widgetsWhileScrolling = -1;
    int widgetsWithPictures = -1;
    double growthMB = 0;
    int heldRequests = 0;
    bool withImages = false;
};
Figures& figures() {
    static Figures f;
    return f;
}

struct Show {
    QString title;
    QString cover;
    std::optional<QString> score;
    qint64 subCnt = 0;
    QList<QVariantMap> genres;
    std::optional<QString> year;
};

class Grid final : public ViewController, public CollectionViewDataSource {
public:
    Grid(const PosterServer* posters)
        : posters_(posters) {
        CollectionViewFlowLayout layout;
        layout.itemSize = QSizeF(171, 150);
        layout.minimumInteritemSpacing = 16;
        layout.minimumLineSpacing = 16;
        layout.sectionInset = QMarginsF(16, 16, 16, 16);
        view = new CollectionView(layout, this);
        view->registerCell<VideoGridCollectionViewCell>(QStringLiteral("card"));
        view->setDataSource(this);
        genres_ = {QVariantMap{{QStringLiteral("name"), QStringLiteral("Drama")}},
                   QVariantMap{{QStringLiteral("name"), QStringLiteral("Romance")}},
                   QVariantMap{{QStringLiteral("name"), QStringLiteral("CEO")}}};
    }
    int numberOfItems(CollectionView*, int) override { return kItems; }
    CollectionViewCell* cellForItem(CollectionView* collection, const IndexPath& path) override {
        auto* cell =
            static_cast<VideoGridCollectionViewCell*>(collection->dequeueReusableCell(QStringLiteral("card"), path));
        Show show;
        show.title = QStringLiteral("Show number %1 with a long title").arg(path.item);
        show.cover = posters_ ? posters_->url(path.item) : QString();
        show.score = QString::number(50 + path.item % 50);
        show.subCnt = path.item % 2;
        show.genres = genres_;
        show.year = QStringLiteral("2024");
        cell->fill(show);
        return cell;
    }
    CollectionView* view;

protected:
    void viewDidLayoutSubviews() override { view->setFrame(QRectF(rect())); }

private:
    const PosterServer* posters_;
    QList<QVariantMap> genres_;
};

// One pass from the top to the bottom in half-screen steps, each step timed up to a finished paint.
Steps scrollOnce(CollectionView* view) {
    Steps steps;
    const qreal step = view->height() / 2;
    const qreal end = view->maximumContentOffset().y();
    QElapsedTimer clock;
    int n = 0;
    for (qreal y = 0; y <= end + step; y += step) {
        clock.restart();
        view->setContentOffset(QPointF(0, std::min(y, end)));
        // The grid itself, as QListView repaints its viewport.
        view->repaint();
        steps.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (++n % 16 == 0) {
            // What the app's event loop does between frames, deferred deletions and arriving pictures included.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    return steps;
}

void waitForPictures() {
    bench::waitUntil([] { return ImageLoader::shared().pendingDownloadCount() == 0; }, 15000, 20);
}

void runGrid(benchmark::State& state, bool withImages) {
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    Animator::setEnabled(false);
    std::unique_ptr<PosterServer> posters = withImages ? std::make_unique<PosterServer>() : nullptr;
    Steps steps;
    int widgetsWhileScrolling = 0;
    double afterSecondMB = 0;
    double afterLastMB = 0;
    int held = 0;
    for (auto _ : state) {
        PhoneWindow window;
        auto* grid = new Grid(posters.get());
        window.setRootViewController(grid);
        window.show();
        if (!bench::waitUntilExposed(window)) {
            state.SkipWithError("the window never showed");
            return;
        }
        grid->view->show();
        grid->view->reloadData();
        QCoreApplication::processEvents();
        window.repaint();
        bench::saveScreenshot(window, withImages ? "VideoGridBench-ours-pictures" : "VideoGridBench-ours");
        for (int pass = 0; pass < kPasses; ++pass) {
            grid->view->setContentOffset(QPointF(0, 0));
            window.repaint();
            WidgetCounter counter;
            const Steps one = scrollOnce(grid->view);
            if (pass > 0) {
                widgetsWhileScrolling += counter.made;
            }
            steps.ms.insert(steps.ms.end(), one.ms.begin(), one.ms.end());
            if (withImages) {
                waitForPictures();
                ImageLoader::shared().clearMemory();
                held = int(ImageLoader::shared().networkAccessManager()->findChildren<QNetworkReply*>().size());
            }
            const double rss = double(statusKilobytes("VmRSS:")) / 1024.0;
            if (pass == 1) {
                afterSecondMB = rss;
            }
            afterLastMB = rss;
        }
        state.counters["cells_created"] = grid->view->createdCellCount();
    }
    state.counters["step_median_ms"] = steps.median();
    state.counters["step_worst_ms"] = steps.worst();
    state.counters["widgets_made_scrolling"] = widgetsWhileScrolling;
    state.counters["rss_growth_MB"] = afterLastMB - afterSecondMB;
    state.counters["requests_held"] = held;
    auto& f = figures();
    if (!withImages) {
        f.oursMedian = steps.median();
    } else {
        f.withImages = true;
        f.growthMB = afterLastMB - afterSecondMB;
        f.heldRequests = held;
    }
    (withImages ? f.widgetsWithPictures : f.widgetsWhileScrolling) = widgetsWhileScrolling;
}

void BM_VideoGridWithoutImages(benchmark::State& state) {
    runGrid(state, false);
}
void BM_VideoGridWithImages(benchmark::State& state) {
    runGrid(state, true);
}

// The peer: QListView in icon mode, two columns of the same cells (171 x 150 cards, 16 apart), a delegate that
// paints the same card (shadow, missing-cover mark, gradient, two-line title, badges, score and three tags).
bench::PeerCard peerCard(int row) {
    bench::PeerCard card;
    card.title = QStringLiteral("Show number %1 with a long title").arg(row);
    card.score = QString::asprintf("%.1f", (50 + row % 50) / 10.0);
    card.genres = {QStringLiteral("Drama"), QStringLiteral("Romance"), QStringLiteral("CEO")};
    card.year = QStringLiteral("2024");
    card.subtitles = row % 2 != 0;
    return card;
}

void BM_QListViewPeer(benchmark::State& state) {
    Steps steps;
    for (auto _ : state) {
        bench::ShowCardModel model(kItems, peerCard);
        // Cells of half the window's width; the card sits in them as ours sits between its 16-pixel gaps.
        bench::ShowCardDelegate delegate(&model, QSize(194, 166), QMarginsF(11.5, 8, 11.5, 8));
        QListView view;
        bench::setUpPeerGrid(view);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(390, 844);
        view.show();
        if (!bench::waitUntilExposed(view)) {
            state.SkipWithError("the peer's window never showed");
            return;
        }
        view.repaint();
        figures().peerColumns = bench::peerColumns(view);
        bench::saveScreenshot(view, "VideoGridBench-peer");
        QScrollBar* bar = view.verticalScrollBar();
        bar->setSingleStep(1);
        const int step = view.viewport()->height() / 2;
        QElapsedTimer clock;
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
    state.counters["step_median_ms"] = steps.median();
    state.counters["step_worst_ms"] = steps.worst();
    figures().peerMedian = steps.median();
}

BENCHMARK(BM_QListViewPeer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VideoGridWithoutImages)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VideoGridWithImages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The allocator set up as the app's own start does: with an arena for every thread that decodes a picture, the
    // resident memory measured depends on which threads happened to run, not on what the screens keep.
    corvale::configureAllocator();
    // On a display (xvfb-run) both grids paint into a real window, as a viewer sees them; offscreen without one.
    bench::useDisplayWhenThereIsOne();
    QApplication app(argc, argv);
    bench::reportPlatform();
    bench::applyViewerLanguage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& f = figures();
    int status = 0;
    std::printf("\nsummary (platform %s)\n", qPrintable(QGuiApplication::platformName()));
    // A peer in one column paints half the cards per step over twice the steps: its figure would flatter us.
    std::printf("  QListView peer: %d columns (ours 2)%s\n", f.peerColumns,
                f.peerColumns != 2 ? "  ** THE PEER IS NOT A TWO-COLUMN GRID **" : "");
    status |= f.peerColumns != 2 ? 1 : 0;
    if (f.oursMedian > 0 && f.peerMedian > 0) {
        const double ratio = f.oursMedian / f.peerMedian;
        std::printf("  scroll step: %.3f ms, QListView %.3f ms -> %.2fx (goal <= %.1fx)%s\n", f.oursMedian,
                    f.peerMedian, ratio, kStepGoal, ratio > kStepGoal ? "  ** OVER THE GOAL **" : "");
        status |= ratio > kStepGoal ? 1 : 0;
    }
    if (f.widgetsWhileScrolling >= 0) {
        std::printf("  widgets made while scrolling: %d (goal 0)%s\n", f.widgetsWhileScrolling,
                    f.widgetsWhileScrolling > 0 ? "  ** WIDGETS MADE WHILE SCROLLING **" : "");
        status |= f.widgetsWhileScrolling > 0 ? 1 : 0;
    }
    if (f.widgetsWithPictures >= 0) {
        // Loading covers shows a shimmer over each; those overlays are the shimmer's own and not gated here.
        std::printf("  widgets made while scrolling with pictures (shimmer overlays included): %d\n",
                    f.widgetsWithPictures);
    }
    if (f.withImages) {
        std::printf(
            "  with pictures: resident memory %+.1f MB from the 2nd scroll to the last of %d (limit %.0f MB), %d "
            "requests still held%s\n",
            f.growthMB, kPasses, kGrowthLimitMB, f.heldRequests,
            (f.growthMB > kGrowthLimitMB || f.heldRequests > 0) ? "  ** MEMORY GROWS **" : "");
        status |= (f.growthMB > kGrowthLimitMB || f.heldRequests > 0) ? 1 : 0;
    }
    return status;
}
