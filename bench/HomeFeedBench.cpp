// The home tab with 1,000 shows in its grid, next to QListView showing the same 1,000 shows in the same run:
//   - from the cached feed to the first painted frame: ours builds the screen, reads banners, today's shows and the
//     cached grid from the feed cache and paints; the peer decodes the same cached JSON into a model and paints;
//   - a scroll step through the whole grid in half-screen steps (offset, layout, reused cells filled, paint),
//     median and worst, beside QListView's;
//   - cells made: the grid must reuse its cells (about two screens' worth at most, however long the list);
//   - resident memory across repeated scrolls: it must stay flat.
// The summary fails (exit code 1) when the first frame takes over 150 ms, a scroll step over 16 ms, more cells are
// made than two screens hold, or memory grows by more than 16 MB from the second scroll to the last.
#include "Controllers/FeaturedViewController.h"
#include "Services/CacheService.h"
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
        // The cached lists are applied a turn after load; the frame counts once they are on screen.
        while (home->categoryVideos().size() < kShows && clock.elapsed() < 10000) {
            QCoreApplication::processEvents();
        }
        window.repaint();
        f.oursFirstFrame = double(clock.nsecsElapsed()) / 1e6;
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

// The peer: QListView in icon mode over a model decoded from the same cached JSON, with a painting delegate.
class ShowModel final : public QAbstractListModel {
public:
    explicit ShowModel(const QJsonArray& shows) {
        titles_.reserve(shows.size());
        for (const QJsonValue& show : shows) {
            titles_ << show.toObject().value(QStringLiteral("name")).toString();
        }
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(titles_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(titles_.value(index.row())) : QVariant();
    }

private:
    QStringList titles_;
};

class CardDelegate final : public QStyledItemDelegate {
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRectF r = QRectF(option.rect).adjusted(6, 10, -6, -10);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(r, 12, 12);
        painter->fillPath(card, QColor(28, 28, 30));
        const QRectF cover(r.topLeft(), QSizeF(r.width(), r.width() * 0.5625));
        painter->fillRect(cover, QColor::fromHsv((index.row() * 47) % 360, 160, 150));
        painter->setPen(Qt::white);
        painter->drawText(cover.adjusted(8, 8, -8, -8), Qt::AlignBottom | Qt::TextWordWrap, index.data().toString());
        painter->drawText(QRectF(cover.left() + 8, cover.bottom() + 4, 120, 18), Qt::AlignLeft,
                          QStringLiteral("8.5 Drama"));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {179, 140}; }
};

void BM_QListViewPeer(benchmark::State& state) {
    fillCache();
    auto& f = figures();
    Steps steps;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QString key = CacheService::categoryVideosCacheKey(1, std::nullopt, {});
        const QJsonArray shows =
            QJsonDocument::fromJson(UserDefaults::standard().data(key).value_or(QByteArray())).array();
        ShowModel model(shows);
        CardDelegate delegate;
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setFlow(QListView::LeftToRight);
        view.setWrapping(true);
        view.setResizeMode(QListView::Adjust);
        view.setUniformItemSizes(true);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(390, 844 - 103);
        view.show();
        QCoreApplication::processEvents();
        view.repaint();
        f.peerFirstFrame = double(clock.nsecsElapsed()) / 1e6;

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A home of its own: the feed cache it fills must not touch the user's.
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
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
    std::printf("  cached feed to first frame: %.1f ms, QListView %.1f ms -> %.2fx (goal < %.0f ms)%s\n",
                f.oursFirstFrame, f.peerFirstFrame, f.peerFirstFrame > 0 ? f.oursFirstFrame / f.peerFirstFrame : 0,
                kFirstFrameGoalMs, verdict(f.oursFirstFrame >= kFirstFrameGoalMs, "  ** FIRST FRAME TOO SLOW **"));
    std::printf("  scroll step: median %.3f ms, worst %.3f ms; QListView median %.3f ms -> %.2fx (goal: none over "
                "%.0f ms)%s\n",
                f.oursMedian, f.oursWorst, f.peerMedian, f.peerMedian > 0 ? f.oursMedian / f.peerMedian : 0,
                kStepGoalMs, verdict(f.oursWorst > kStepGoalMs, "  ** A STEP OVER 16 MS **"));
    std::printf("  cells made for the whole grid: %d (limit %d)%s\n", f.cellsMade, kCellLimit,
                verdict(f.cellsMade > kCellLimit, "  ** CELLS NOT REUSED **"));
    std::printf("  resident memory %+.1f MB from the 2nd scroll to the last of %d (limit %.0f MB)%s\n", f.growthMB,
                kPasses, kGrowthLimitMB, verdict(f.growthMB > kGrowthLimitMB, "  ** MEMORY GROWS **"));
    status |= f.shown == kShows ? 0 : 1;
    return status;
}
