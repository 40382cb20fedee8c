// Downloads and loopback serving, timed as whole runs.
//   DownloadBench [benchmark flags]            six episodes at once from the devserver (ours, then ffmpeg -c copy),
//                                              and the loopback server answering 1 MB segments to 6 and 32 clients
//   DownloadBench --serve-loopback DIR PORT    serves DIR's Documents through the loopback server until killed
//                                              (bench/compare_downloads.sh points wrk at it and at nginx)
// The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "Models/DownloadTask.h"
#include "Services/Downloads/DownloadEnvironment.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/Downloads/VideoDownloadManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace corvale;

namespace {

constexpr int episodes = 6;
constexpr int segmentsPerEpisode = 30;

double peakRssMB(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double currentRssMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

void pump(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

// The devserver, started once for the whole run.
class DevServer {
public:
    static DevServer& instance() {
        static DevServer server;
        return server;
    }
    [[nodiscard]] const QString& baseUrl() const { return baseUrl_; }
    [[nodiscard]] QString episodeURL(int episode) const {
        return baseUrl_ + QStringLiteral("/media/101/%1/720p/index.m3u8").arg(10101 + 2 * episode);
    }

private:
    DevServer() {
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty())
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), data_.path(),
                              QStringLiteral("--media-segments"), QString::number(segmentsPerEpisode)});
        QByteArray output;
        QDeadlineTimer deadline(15000);
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        while (!deadline.hasExpired()) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                baseUrl_ = match.captured(1);
                break;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
        }
        if (baseUrl_.isEmpty())
            std::fprintf(stderr, "the devserver did not start (%s)\n", qPrintable(path));
    }
    ~DevServer() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    QTemporaryDir data_;
    QProcess process_;
    QString baseUrl_;
};

void BM_SixEpisodesCorvale(benchmark::State& state) {
    const auto& server = DevServer::instance();
    if (server.baseUrl().isEmpty()) {
        state.SkipWithError("no devserver");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir home;
        qputenv("CORVALE_HOME", home.path().toUtf8());
        DownloadTaskDatabaseService store(home.path() + QStringLiteral("/DownloadTasks.db"));
        auto env = DownloadEnvironment::makeDefault();
        // The tasks carry their playlist URLs; the content server is not asked again.
        env.fetchEpisodeDownload = [](qint64, qint64, int) {
            return Publisher<QVariantMap>::fail(Error::make(QStringLiteral("bench"), 0, QStringLiteral("offline")));
        };
        env.startKeepAlive = env.stopKeepAlive = [] {};
        env.isKeepAlivePlaying = [] { return true; };
        env.sendDownloadCompleteNotification = [](const QString&, qint64) {};
        VideoDownloadManager manager(store, env);
        QList<DownloadTask> tasks;
        for (int i = 0; i < episodes; ++i) {
            DownloadTask task;
            task.videoId = 101;
            task.episodeId = 10101 + 2 * i;
            task.resolution = QStringLiteral("720p");
            task.id = QStringLiteral("101_%1_720p").arg(task.episodeId);
            task.videoTitle = QStringLiteral("Bench");
            task.downloadURL = server.episodeURL(i);
            task.createdAt = QDateTime::currentDateTimeUtc().addSecs(i);
            tasks.append(task);
        }
        bool added = false;
        store.addTasks(tasks, [&] { added = true; });
        while (!added)
            pump(5);
        manager.processQueue();
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            pump(10);
            const auto all = store.fetchAllTasks();
            if (std::all_of(all.begin(), all.end(), [](const DownloadTask& t) {
                    return t.status == DownloadTask::DownloadStatus::completed ||
                           t.status == DownloadTask::DownloadStatus::failed;
                }))
                break;
        }
    }
    state.counters["peak_rss_MB"] = peakRssMB();
}

void BM_SixEpisodesFfmpeg(benchmark::State& state) {
    const auto& server = DevServer::instance();
    const auto ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (server.baseUrl().isEmpty() || ffmpeg.isEmpty()) {
        state.SkipWithError("no devserver or no ffmpeg");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir out;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < episodes; ++i) {
            auto process = std::make_unique<QProcess>();
            process->start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                    QStringLiteral("-i"), server.episodeURL(i), QStringLiteral("-c"),
                                    QStringLiteral("copy"), out.filePath(QStringLiteral("%1.ts").arg(i))});
            runs.push_back(std::move(process));
        }
        for (auto& run : runs)
            run->waitForFinished(120000);
    }
    // The largest ffmpeg process; six of them ran side by side.
    state.counters["peak_child_rss_MB"] = peakRssMB(RUSAGE_CHILDREN);
    state.counters["six_processes_MB"] = peakRssMB(RUSAGE_CHILDREN) * episodes;
}

QString prepareSegment(const QString& home, const QString& taskId) {
    const auto folder = home + QStringLiteral("/Documents/Downloads/Segments/") + taskId;
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/0.ts"));
    file.open(QIODevice::WriteOnly);
    QByteArray bytes(1024 * 1024, Qt::Uninitialized);
    std::mt19937 random(7);
    for (auto& b : bytes)
        b = static_cast<char>(random());
    for (int i = 0; i < bytes.size(); i += 188)
        bytes[i] = '\x47';
    file.write(bytes);
    return QStringLiteral("/segments/%1/0.ts").arg(taskId);
}

void BM_LoopbackServe(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("CORVALE_HOME", home.path().toUtf8());
    const auto path = prepareSegment(home.path(), QStringLiteral("1_1_720p")).toStdString();
    LocalHTTPServer server(0);
    server.start();
    const QUrl base(server.baseURL().value_or(QString()));
    const int clients = static_cast<int>(state.range(0));
    constexpr int requestsPerClient = 20;
    const auto rssBefore = currentRssMB();
    double rssPeak = rssBefore;
    std::atomic<qint64> bytes{0};
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&] {
                httplib::Client client(base.host().toStdString(), base.port());
                // The body is counted as it arrives and dropped, so the growth measured is the server's.
                for (int r = 0; r < requestsPerClient; ++r)
                    client.Get(path.c_str(), [&](const char*, size_t length) {
                        bytes += static_cast<qint64>(length);
                        return true;
                    });
            });
        }
        for (auto& t : threads)
            t.join();
        rssPeak = std::max(rssPeak, currentRssMB());
    }
    state.SetBytesProcessed(bytes.load());
    state.counters["rss_growth_MB"] = rssPeak - rssBefore;
}

BENCHMARK(BM_SixEpisodesCorvale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SixEpisodesFfmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoopbackServe)->Arg(6)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int serveLoopback(const QString& home, int port) {
    qputenv("CORVALE_HOME", home.toUtf8());
    LocalHTTPServer server(static_cast<quint16>(port));
    server.start();
    std::printf("%s\n", qPrintable(server.baseURL().value_or(QStringLiteral("not running"))));
    std::fflush(stdout);
    while (true)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 4 && QByteArray(argv[1]) == "--serve-loopback") {
        prepareSegment(QString::fromLocal8Bit(argv[2]), QStringLiteral("1_1_720p"));
        return serveLoopback(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    // The download log is one line per event; a benchmark run keeps only errors of the benchmark itself.
    if (!qEnvironmentVariableIsSet("CORVALE_BENCH_LOG"))
        std::freopen("/dev/null", "w", stderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
