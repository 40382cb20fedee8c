// A grid of 10,000 show cards: time to the first layout, time to scroll from the first row to the last, and memory,
// with cover pictures served from 127.0.0.1 and without pictures. Only the visible cards may exist.
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <thread>

using namespace corvale;

namespace {

constexpr int kItems = 10000;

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
        server_.set_keep_alive_max_count(100);
        server_.Get(R"(/p/(\d+)\.jpg)", [this](const httplib::Request& request, httplib::Response& response) {
            const QByteArray& bytes = posters_[size_t(std::stoi(request.matches[1])) % posters_.size()];
            response.set_content(bytes.constData(), size_t(bytes.size()), "image/jpeg");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PosterServer() {
        server_.stop();
        thread_.join();
    }
    [[nodiscard]] QString url(int n) const { return QStringLiteral("http://127.0.0.1:%1/p/%2.jpg").arg(port_).arg(n); }

private:
    httplib::Server server_;
    std::vector<QByteArray> posters_;
    std::thread thread_;
    int port_ = 0;
};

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

void runGrid(benchmark::State& state, bool withImages) {
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    Animator::setEnabled(false);
    std::unique_ptr<PosterServer> posters = withImages ? std::make_unique<PosterServer>() : nullptr;
    const qint64 rssBefore = statusKilobytes("VmRSS:");
    double firstLayoutMs = 0;
    double scrollMs = 0;
    double frameMs = 0;
    qint64 rssAfterLayout = 0;
    int created = 0;
    int visible = 0;
    for (auto _ : state) {
        PhoneWindow window;
        auto* grid = new Grid(posters.get());
        QElapsedTimer clock;
        clock.start();
        window.setRootViewController(grid);
        window.show();
        grid->view->show();
        grid->view->reloadData();
        QCoreApplication::processEvents();
        firstLayoutMs = double(clock.nsecsElapsed()) / 1e6;
        visible = int(grid->view->visibleCells().size());
        rssAfterLayout = statusKilobytes("VmRSS:");

        // Scrolling end to end in half-screen steps: layout, reuse and filling of the cards (and, with pictures,
        // the loads they start and cancel); painting is measured apart, per frame.
        clock.restart();
        const qreal step = grid->view->height() / 2;
        int steps = 0;
        for (qreal y = 0; y <= grid->view->maximumContentOffset().y(); y += step) {
            grid->view->setContentOffset(QPointF(0, y));
            if (++steps % 16 == 0) {
                // What the app's event loop does between frames, deferred deletions included.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        grid->view->setContentOffset(grid->view->maximumContentOffset());
        scrollMs = double(clock.nsecsElapsed()) / 1e6;
        if (withImages) {
            // Let the last screenful of pictures arrive, then paint it.
            QElapsedTimer wait;
            wait.start();
            while (ImageLoader::shared().pendingDownloadCount() > 0 && wait.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
        }
        clock.restart();
        constexpr int kFrames = 20;
        for (int i = 0; i < kFrames; ++i) {
            grid->view->setContentOffset(grid->view->maximumContentOffset() - QPointF(0, (i % 2) * 40));
            window.repaint();
        }
        frameMs = double(clock.nsecsElapsed()) / 1e6 / kFrames;
        created = grid->view->createdCellCount();
        benchmark::DoNotOptimize(created);
    }
    state.counters["first_layout_ms"] = firstLayoutMs;
    state.counters["scroll_end_to_end_ms"] = scrollMs;
    state.counters["frame_paint_ms"] = frameMs;
    state.counters["cells_created"] = created;
    state.counters["cells_visible"] = visible;
    state.counters["rss_at_first_layout_MB"] = double(rssAfterLayout - rssBefore) / 1024.0;
    state.counters["rss_growth_MB"] = double(statusKilobytes("VmRSS:") - rssBefore) / 1024.0;
    state.counters["peak_rss_MB"] = double(statusKilobytes("VmHWM:")) / 1024.0;
    if (ImageLoader::hasShared()) {
        ImageLoader::shared().clearMemory();
    }
}

void BM_VideoGridWithoutImages(benchmark::State& state) {
    runGrid(state, false);
}
void BM_VideoGridWithImages(benchmark::State& state) {
    runGrid(state, true);
}

BENCHMARK(BM_VideoGridWithoutImages)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VideoGridWithImages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
