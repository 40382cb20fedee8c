// Downloads and loopback serving, each timed beside its peers in one run.
//
// 1. Six episodes at once, of realistic media (120 s of 720x1280 at 3 Mb/s in 2 s segments, made once with ffmpeg
//    into bench-media/ beside this binary and served by the devserver): Corvale's download queue, `ffmpeg -c copy`
//    x6 and curl x6 (one process per episode fetching every segment over one kept-alive connection), each to tmpfs
//    (/dev/shm) and to disk (the folder of this binary). Corvale's clock stops when the store reports the last
//    episode complete, by which time its files are on disk; ffmpeg's stops at its last exit, its files perhaps still
//    in the page cache, so to disk it is also timed until its files are synced (ffmpeg+sync, the like-for-like
//    figure, which the disk case is held to). A run in which a task failed or the deadline passed is a failure, not a
//    time; removing the files is outside the timed part; the main thread waits in its event loop. The three run in
//    five rounds, each of them once a round, in an order that turns from round to round.
// 2. The loopback server (in a process of its own: this binary with --serve-loopback) and nginx (started here from
//    our own configuration on a free loopback port, never as a service) serving 300 KB and 1 MB segments to 6 and 32
//    clients that keep their connections alive, as players do: throughput, and the CPU time each server process
//    spent per GB sent (from /proc, nginx's workers included), in five rounds of 2 s of each server per case,
//    alternating which goes first; and the kept-alive check: small requests (key, playlist) on one kept-alive
//    connection against fresh ones.
//
// The summary compares the medians of five runs of each six-episode case and of each loopback case's rounds. It
// fails (exit code 1) when Corvale to tmpfs takes longer than ffmpeg, to disk longer than ffmpeg and its sync, when the
// loopback server's median gives under 90 % of nginx's throughput or spends over twice its CPU per GB, or when a
// request on a kept-alive connection is slower than on a fresh one. Peers that are missing are named
// (scripts/install-deps.sh --bench installs them) and their comparisons skipped.
//
//   DownloadBench [benchmark flags]
//   DownloadBench --serve-loopback DIR PORT    serves DIR's Documents through the loopback server until killed
// The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include "Models/DownloadTask.h"
#include "Services/Downloads/DownloadEnvironment.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/core/ProcessMemory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace corvale;

namespace {

constexpr int episodes = 6;
constexpr int segmentsPerEpisode = 60;
constexpr int deadlineMs = 300000;
constexpr double diskGoal = 1.0;
constexpr double loopbackGoal = 0.9;
constexpr double loopbackCpuGoal = 2.0;
// Each loopback case runs this many rounds of each server, interleaved; the summary compares medians.
constexpr int loopbackRounds = 5;
constexpr double loopbackRoundSeconds = 2.0;
// Each six-episode case runs this often; the summary compares medians.
constexpr int sixEpisodeRuns = 5;

QString tool(const char* name) {
    return QStandardPaths::findExecutable(
        QString::fromLatin1(name),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
}

// What the summary compares, filled by the benchmarks of this run.
struct Figures {
    std::map<std::string, std::vector<double>> seconds; // every run of "corvale disk", "ffmpeg tmpfs", ...
    // Every round of "loopback 1MB x32", "nginx 1MB x32", ...: bytes per second, and the CPU seconds of the
    // server's processes per GB sent.
    struct Rounds {
        std::vector<double> throughput;
        std::vector<double> cpuPerGB;
    };
    std::map<std::string, Rounds> loopbackRounds;
    std::vector<std::string> failures;
    std::vector<std::string> missing;
    double keptAliveMs = -1;
    double freshMs = -1;
};
Figures& figures() {
    static Figures f;
    return f;
}

// The median of a benchmark's runs: one lucky or unlucky run on a shared machine decides nothing.
double medianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fail(benchmark::State& state, const std::string& why) {
    figures().failures.push_back(why);
    state.SkipWithError(why.c_str());
}

// The two places files go: tmpfs when there is one, and disk beside this binary.
QString targetRoot(const std::string& target) {
    if (target == "tmpfs")
        return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QString();
    return QCoreApplication::applicationDirPath();
}

// 120 s of 720x1280 at a constant 3 Mb/s, as 60 segments of 2 s, made once and kept beside this binary.
QString realisticMedia() {
    const auto folder = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-media");
    const auto marker = folder + QStringLiteral("/720p/%1.ts").arg(segmentsPerEpisode - 1);
    if (QFileInfo::exists(marker))
        return folder;
    const auto ffmpeg = tool("ffmpeg");
    if (ffmpeg.isEmpty())
        return {};
    QDir().mkpath(folder + QStringLiteral("/720p"));
    std::fprintf(stdout, "making the benchmark media (once) in %s\n", qPrintable(folder));
    std::fflush(stdout);
    QProcess make;
    make.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    make.start(ffmpeg, {"-nostdin",
                        "-v",
                        "error",
                        "-y",
                        "-f",
                        "lavfi",
                        "-i",
                        "testsrc2=size=720x1280:rate=25",
                        "-f",
                        "lavfi",
                        "-i",
                        "sine=frequency=440:sample_rate=44100",
                        "-t",
                        QString::number(segmentsPerEpisode * 2),
                        "-c:v",
                        "libx264",
                        "-preset",
                        "ultrafast",
                        "-b:v",
                        "3M",
                        "-minrate",
                        "3M",
                        "-maxrate",
                        "3M",
                        "-bufsize",
                        "3M",
                        "-x264-params",
                        "nal-hrd=cbr",
                        "-g",
                        "50",
                        "-keyint_min",
                        "50",
                        "-sc_threshold",
                        "0",
                        "-pix_fmt",
                        "yuv420p",
                        "-c:a",
                        "aac",
                        "-b:a",
                        "64k",
                        "-f",
                        "hls",
                        "-hls_time",
                        "2",
                        "-hls_playlist_type",
                        "vod",
                        "-hls_segment_filename",
                        folder + QStringLiteral("/720p/%d.ts"),
                        folder + QStringLiteral("/720p/index.m3u8")});
    make.waitForFinished(-1);
    if (make.exitCode() != 0 || !QFileInfo::exists(marker)) {
        QDir(folder).removeRecursively();
        return {};
    }
    return folder;
}

// The devserver, started once for the whole run, serving the realistic media unencrypted.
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
    [[nodiscard]] QString segmentURL(int episode, int n) const {
        return baseUrl_ + QStringLiteral("/media/101/%1/720p/seg%2.ts").arg(10101 + 2 * episode).arg(n);
    }

private:
    DevServer() {
        const auto media = realisticMedia();
        if (media.isEmpty()) {
            std::fprintf(stderr, "no benchmark media: ffmpeg is missing (scripts/install-deps.sh --bench)\n");
            return;
        }
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty())
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), data_.path(),
                              QStringLiteral("--media-dir"), media, QStringLiteral("--media-segments"),
                              QString::number(segmentsPerEpisode), QStringLiteral("--media-encrypt"),
                              QStringLiteral("none")});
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

bool allFinished(const QList<DownloadTask>& tasks) {
    return !tasks.isEmpty() && std::all_of(tasks.begin(), tasks.end(), [](const DownloadTask& t) {
        return t.status == DownloadTask::DownloadStatus::completed || t.status == DownloadTask::DownloadStatus::failed;
    });
}

// One run of the download queue over the six episodes, timed until the store reports the last one finished; the
// seconds, or none with `why` set when a task failed or the deadline passed.
std::optional<double> corvaleOnce(const QString& root, const std::string& target, std::string* why) {
    const auto& server = DevServer::instance();
    QTemporaryDir home(root + QStringLiteral("/corvale-bench-XXXXXX"));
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
    QEventLoop added;
    store.addTasks(tasks, [&] { added.quit(); });
    added.exec();

    QElapsedTimer clock;
    clock.start();
    // The clock stops when the store reports the last task finished (a poll would add up to its period);
    // the main thread sleeps in its event loop meanwhile, a timer only watching the deadline.
    QEventLoop loop;
    double seconds = -1;
    const auto finishedUpdates = store.taskUpdatePublisher().sink([&](const DownloadTask& update) {
        if (seconds < 0 && (update.status == DownloadTask::DownloadStatus::completed ||
                            update.status == DownloadTask::DownloadStatus::failed)) {
            if (allFinished(store.fetchAllTasks())) {
                seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
                loop.quit();
            }
        }
    });
    QTimer deadline;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        if (allFinished(store.fetchAllTasks()) || clock.elapsed() > deadlineMs)
            loop.quit();
    });
    deadline.start(500);
    manager.processQueue();
    loop.exec();
    if (seconds < 0)
        seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const auto all = store.fetchAllTasks();
    const auto failed = std::count_if(
        all.begin(), all.end(), [](const DownloadTask& t) { return t.status == DownloadTask::DownloadStatus::failed; });
    if (!allFinished(all)) {
        *why = "corvale " + target + ": deadline of " + std::to_string(deadlineMs / 1000) + " s missed";
        return std::nullopt;
    }
    if (failed > 0) {
        *why = "corvale " + target + ": " + std::to_string(failed) + " task(s) failed";
        return std::nullopt;
    }
    // The folder is removed after the clock stopped.
    return seconds;
}

// Waits until every file in `folder` and the folder itself are on disk, as the downloader does for an episode.
void syncFolder(const QString& folder) {
    for (const auto& name : QDir(folder).entryList(QDir::Files)) {
        const int fd = ::open(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
    }
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Runs the six processes side by side and times them from the first start to the last exit (and, with
// `syncAfter`, until their files are on disk); none when a process failed or missed the deadline.
std::optional<double> processesOnce(const QString& root, const QString& program,
                                    const std::function<QStringList(int episode, const QString& folder)>& argumentsFor,
                                    bool syncAfter) {
    QTemporaryDir out(root + QStringLiteral("/corvale-bench-XXXXXX"));
    std::vector<std::unique_ptr<QProcess>> runs;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < episodes; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, argumentsFor(i, out.path()));
        runs.push_back(std::move(process));
    }
    bool ok = true;
    for (auto& run : runs)
        ok =
            run->waitForFinished(deadlineMs) && run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0 && ok;
    if (syncAfter)
        syncFolder(out.path());
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return ok ? std::optional(seconds) : std::nullopt;
}

QStringList ffmpegArguments(int i, const QString& folder) {
    return QStringList{"-nostdin", "-v",   "error",
                       "-y",       "-i",   DevServer::instance().episodeURL(i),
                       "-c",       "copy", folder + QStringLiteral("/%1.ts").arg(i)};
}

QStringList curlArguments(int i, const QString& folder) {
    // The playlist, then every segment over the same connection, each into a file of its own.
    const auto& server = DevServer::instance();
    QStringList args{"-sS", "--fail", server.episodeURL(i), "-o", folder + QStringLiteral("/%1.m3u8").arg(i)};
    for (int n = 0; n < segmentsPerEpisode; ++n)
        args << server.segmentURL(i, n) << "-o" << folder + QStringLiteral("/%1-%2.ts").arg(i).arg(n);
    return args;
}

// The six episodes to one target by Corvale and by each peer, in rounds: every round runs each of them once, the
// order turning from round to round, so that all of them meet the same swings of a shared machine (run one after
// another, five of ours then five of ffmpeg's, a load that came or went between the two decided the ratio).
void BM_SixEpisodes(benchmark::State& state, const std::string& target) {
    const auto root = targetRoot(target);
    if (DevServer::instance().baseUrl().isEmpty() || root.isEmpty()) {
        state.SkipWithError("no devserver or no such target");
        return;
    }
    struct Side {
        std::string name;
        std::function<std::optional<double>(std::string* why)> once;
    };
    std::vector<Side> sides;
    sides.push_back({"corvale", [&](std::string* why) { return corvaleOnce(root, target, why); }});
    const auto ffmpeg = tool("ffmpeg");
    const auto curl = tool("curl");
    const auto peer = [&](const std::string& name, const QString& program,
                          QStringList (*arguments)(int, const QString&), bool syncAfter) {
        if (program.isEmpty())
            return;
        sides.push_back({name, [=](std::string* why) {
                             const auto seconds = processesOnce(root, program, arguments, syncAfter);
                             if (!seconds)
                                 *why = name + " " + target + ": a process failed or missed the deadline";
                             return seconds;
                         }});
    };
    peer("ffmpeg", ffmpeg, ffmpegArguments, false);
    // ffmpeg's files may still be in the page cache when it exits, ours are on disk when an episode is reported
    // complete: the like-for-like figure syncs its files before the clock stops.
    if (target == "disk")
        peer("ffmpeg+sync", ffmpeg, ffmpegArguments, true);
    peer("curl", curl, curlArguments, false);
    for (auto _ : state) {
        for (int round = 0; round < sixEpisodeRuns; ++round) {
            for (size_t i = 0; i < sides.size(); ++i) {
                const auto& side = sides[(i + static_cast<size_t>(round)) % sides.size()];
                std::string why;
                const auto seconds = side.once(&why);
                if (!seconds) {
                    fail(state, why);
                    return;
                }
                figures().seconds[side.name + " " + target].push_back(*seconds);
            }
        }
    }
    for (const auto& side : sides)
        state.counters[side.name + "_median_s"] = medianOf(figures().seconds[side.name + " " + target]);
}

// ---- the loopback server against nginx ----

QByteArray segmentBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    std::mt19937 random(7);
    for (auto& b : bytes)
        b = static_cast<char>(random());
    for (qsizetype i = 0; i < bytes.size(); i += 188)
        bytes[i] = '\x47';
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A task's files under `home`: 0.ts of 300 KB, 1.ts of 1 MB, a key and a playlist.
void prepareTask(const QString& home) {
    const auto downloads = home + QStringLiteral("/Documents/Downloads");
    writeFile(downloads + QStringLiteral("/Segments/1_1_720p/0.ts"), segmentBytes(300 * 1024));
    writeFile(downloads + QStringLiteral("/Segments/1_1_720p/1.ts"), segmentBytes(1024 * 1024));
    writeFile(downloads + QStringLiteral("/Segments/1_1_720p/key_0.key"), QByteArray(16, '\x01'));
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
    for (int n = 0; n < 60; ++n)
        playlist += "#EXTINF:2.0,\n/segments/1_1_720p/" + QByteArray::number(n % 2) + ".ts\n";
    writeFile(downloads + QStringLiteral("/1_1_720p.m3u8"), playlist + "#EXT-X-ENDLIST\n");
}

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// nginx from our own configuration on a free loopback port, serving the same files; stopped with the run.
class Nginx {
public:
    explicit Nginx(const QString& home) {
        const auto nginx = tool("nginx");
        if (nginx.isEmpty())
            return;
        port_ = freePort();
        QFile conf(dir_.filePath(QStringLiteral("nginx.conf")));
        conf.open(QIODevice::WriteOnly);
        conf.write(QStringLiteral("daemon off;\nworker_processes auto;\npid %1/nginx.pid;\nerror_log %1/error.log;\n"
                                  "events { worker_connections 1024; }\n"
                                  "http {\n  access_log off;\n  sendfile on;\n  tcp_nodelay on;\n"
                                  "  keepalive_requests 1000000;\n  default_type video/MP2T;\n"
                                  "  client_body_temp_path %1; proxy_temp_path %1; fastcgi_temp_path %1;\n"
                                  "  uwsgi_temp_path %1; scgi_temp_path %1;\n"
                                  "  server {\n    listen 127.0.0.1:%2;\n"
                                  "    location /segments/ { alias %3/Documents/Downloads/Segments/; }\n  }\n}\n")
                       .arg(dir_.path())
                       .arg(port_)
                       .arg(home)
                       .toUtf8());
        conf.close();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(nginx, {QStringLiteral("-c"), conf.fileName(), QStringLiteral("-p"), dir_.path(),
                               QStringLiteral("-e"), dir_.filePath(QStringLiteral("error.log"))});
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            httplib::Client probe("127.0.0.1", port_);
            if (const auto answer = probe.Get("/segments/1_1_720p/key_0.key"); answer && answer->status == 200)
                return;
            QThread::msleep(20);
        }
        std::fprintf(stderr, "nginx did not start\n");
        port_ = 0;
    }
    ~Nginx() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
        }
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] qint64 pid() const { return process_.processId(); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// The loopback server in a process of its own, serving `home` as the app does, so that its CPU time is its own.
class LoopbackProcess {
public:
    explicit LoopbackProcess(const QString& home) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--serve-loopback"), home, QStringLiteral("0")});
        QByteArray output;
        QDeadlineTimer deadline(10000);
        static const QRegularExpression base(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)(/\\S*)?"));
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            if (const auto match = base.match(QString::fromUtf8(output)); match.hasMatch()) {
                port_ = match.captured(1).toInt();
                prefix_ = match.captured(2).toStdString();
                return;
            }
        }
        std::fprintf(stderr, "the loopback server process did not start\n");
    }
    ~LoopbackProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    [[nodiscard]] int port() const { return port_; }
    // The path every URL of this launch starts with (its token).
    [[nodiscard]] const std::string& prefix() const { return prefix_; }
    [[nodiscard]] qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
    int port_ = 0;
    std::string prefix_;
};

// The CPU seconds (user and system) process `pid` and its running children have spent so far.
double cpuSecondsOf(qint64 pid) {
    const auto ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
    // The fields after the command's closing parenthesis: state, ppid, ..., utime (12th), stime (13th).
    const auto fieldsOf = [](const QString& statPath) {
        QFile stat(statPath);
        if (!stat.open(QIODevice::ReadOnly))
            return QList<QByteArray>();
        const auto text = stat.readAll();
        return text.mid(text.lastIndexOf(')') + 2).split(' ');
    };
    double total = 0;
    const auto add = [&](const QList<QByteArray>& fields) {
        if (fields.size() > 12)
            total += (fields[11].toDouble() + fields[12].toDouble()) / ticks;
    };
    add(fieldsOf(QStringLiteral("/proc/%1/stat").arg(pid)));
    for (const auto& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const auto child = entry.toLongLong(&number);
        if (!number || child == pid)
            continue;
        const auto fields = fieldsOf(QStringLiteral("/proc/%1/stat").arg(child));
        if (fields.size() > 12 && fields[1].toLongLong() == pid)
            add(fields);
    }
    return total;
}

// `clients` threads, each on one kept-alive connection, fetching `path` for `seconds`; bytes per second.
double keptAliveThroughput(int port, const std::string& path, int clients, double seconds, bool* failed) {
    std::atomic<qint64> bytes{0};
    std::atomic<bool> bad{false};
    std::vector<std::thread> threads;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            while (std::chrono::steady_clock::now() < until) {
                const auto answer = client.Get(path.c_str(), [&](const char*, size_t length) {
                    bytes += static_cast<qint64>(length);
                    return true;
                });
                if (!answer || answer->status != 200) {
                    bad = true;
                    return;
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    *failed = bad;
    return static_cast<double>(bytes.load()) / seconds;
}

struct LoopbackRig {
    QTemporaryDir home;
    std::unique_ptr<LoopbackProcess> server;
    std::unique_ptr<Nginx> nginx;
    int port = 0;
    LoopbackRig() {
        prepareTask(home.path());
        // nginx's workers run as another user when it is started by root: the files must be readable to them.
        QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        server = std::make_unique<LoopbackProcess>(home.path());
        port = server->port();
        nginx = std::make_unique<Nginx>(home.path());
    }
    static LoopbackRig& instance() {
        static LoopbackRig rig;
        return rig;
    }
};

// One case (a segment size and a number of clients): rounds of 2 s of the loopback server and of nginx, alternating
// which goes first, so that both meet the same swings of a shared machine; the summary compares medians.
void BM_Loopback(benchmark::State& state, const std::string& size) {
    auto& rig = LoopbackRig::instance();
    qputenv("CORVALE_HOME", rig.home.path().toUtf8());
    if (rig.port <= 0) {
        fail(state, "the loopback server did not start");
        return;
    }
    if (rig.nginx->port() <= 0)
        figures().missing.push_back("nginx");
    const int clients = static_cast<int>(state.range(0));
    const std::string path = size == "300KB" ? "/segments/1_1_720p/0.ts" : "/segments/1_1_720p/1.ts";
    const auto caseName = size + " x" + std::to_string(clients);
    const auto measure = [&](const std::string& peer) {
        const bool nginx = peer == "nginx";
        const int port = nginx ? rig.nginx->port() : rig.port;
        const qint64 pid = nginx ? rig.nginx->pid() : rig.server->pid();
        if (port <= 0)
            return true;
        bool failed = false;
        const double cpuBefore = cpuSecondsOf(pid);
        const double rate = keptAliveThroughput(port, nginx ? path : rig.server->prefix() + path, clients,
                                                loopbackRoundSeconds, &failed);
        const double cpu = cpuSecondsOf(pid) - cpuBefore;
        if (failed) {
            fail(state, peer + " " + caseName + ": a request failed");
            return false;
        }
        auto& round = figures().loopbackRounds[peer + " " + caseName];
        round.throughput.push_back(rate);
        round.cpuPerGB.push_back(rate > 0 ? cpu / (rate * loopbackRoundSeconds / 1e9) : 0);
        return true;
    };
    for (auto _ : state) {
        for (int round = 0; round < loopbackRounds; ++round) {
            const bool oursFirst = round % 2 == 0;
            if (!measure(oursFirst ? "loopback" : "nginx") || !measure(oursFirst ? "nginx" : "loopback"))
                return;
        }
    }
    for (const std::string peer : {"loopback", "nginx"}) {
        const auto& round = figures().loopbackRounds[peer + " " + caseName];
        if (round.throughput.empty())
            continue;
        state.counters[peer + "_MB_per_s"] = medianOf(round.throughput) / (1024 * 1024);
        state.counters[peer + "_cpu_s_per_GB"] = medianOf(round.cpuPerGB);
    }
}

double medianMs(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Small requests as a player sends them between segments: on one kept-alive connection, then each on a new one.
void BM_LoopbackKeptAliveAgainstFresh(benchmark::State& state) {
    auto& rig = LoopbackRig::instance();
    qputenv("CORVALE_HOME", rig.home.path().toUtf8());
    if (rig.port <= 0) {
        fail(state, "the loopback server did not start");
        return;
    }
    constexpr int requests = 200;
    const char* paths[] = {"/segments/1_1_720p/key_0.key", "/m3u8/1_1_720p", "/segments/1_1_720p/0.ts"};
    std::vector<double> kept;
    std::vector<double> fresh;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", rig.port);
        client.set_keep_alive(true);
        for (int i = 0; i < requests; ++i) {
            QElapsedTimer clock;
            clock.start();
            const auto answer = client.Get(rig.server->prefix() + paths[i % 3]);
            kept.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (!answer || answer->status != 200) {
                fail(state, "a kept-alive request failed");
                return;
            }
        }
        for (int i = 0; i < requests; ++i) {
            httplib::Client once("127.0.0.1", rig.port);
            QElapsedTimer clock;
            clock.start();
            const auto answer = once.Get(rig.server->prefix() + paths[i % 3]);
            fresh.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (!answer || answer->status != 200) {
                fail(state, "a request on a fresh connection failed");
                return;
            }
        }
    }
    figures().keptAliveMs = medianMs(kept);
    figures().freshMs = medianMs(fresh);
    state.counters["kept_alive_median_ms"] = figures().keptAliveMs;
    state.counters["fresh_median_ms"] = figures().freshMs;
}

void registerAll() {
    for (const std::string target : {"tmpfs", "disk"})
        benchmark::RegisterBenchmark(("SixEpisodes/" + target).c_str(), BM_SixEpisodes, target)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    for (const std::string size : {"300KB", "1MB"})
        benchmark::RegisterBenchmark(("Loopback/" + size).c_str(), BM_Loopback, size)
            ->Arg(6)
            ->Arg(32)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    benchmark::RegisterBenchmark("Loopback/keptAliveAgainstFresh", BM_LoopbackKeptAliveAgainstFresh)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

int summary() {
    auto& f = figures();
    int status = f.failures.empty() ? 0 : 1;
    std::printf("\nsummary\n");
    for (const auto& why : f.failures)
        std::printf("  ** FAILED: %s **\n", why.c_str());
    for (const std::string target : {"tmpfs", "disk"}) {
        const double ours = medianOf(f.seconds["corvale " + target]);
        for (const std::string peer : {"ffmpeg", "ffmpeg+sync", "curl"}) {
            if (peer == "ffmpeg+sync" && target != "disk")
                continue;
            const double theirs = medianOf(f.seconds[peer + " " + target]);
            if (ours <= 0 || theirs <= 0) {
                std::printf("  six episodes to %s: no figure for corvale or %s\n", target.c_str(), peer.c_str());
                continue;
            }
            const double ratio = ours / theirs;
            // Like for like: an episode is reported complete once its files are on the disk, so that a viewer's
            // download outlives a power cut, while ffmpeg exits with its files perhaps still in memory. To tmpfs
            // that costs nothing and the two are compared as they are; to disk ours is held to ffmpeg followed by
            // a sync of its files (ffmpeg alone is printed beside it).
            const bool gated = (peer == "ffmpeg" && target == "tmpfs") || (peer == "ffmpeg+sync" && target == "disk");
            std::printf("  six episodes to %-5s: corvale %.2f s, %s %.2f s -> %.2fx%s%s\n", target.c_str(), ours,
                        peer.c_str(), theirs, ratio, gated ? " (goal <= 1.0x)" : "",
                        gated && ratio > diskGoal ? "  ** OVER THE GOAL **" : "");
            if (gated && ratio > diskGoal)
                status = 1;
        }
    }
    for (const std::string size : {"300KB", "1MB"}) {
        for (const int clients : {6, 32}) {
            const auto key = size + " x" + std::to_string(clients);
            const auto& ourRounds = f.loopbackRounds["loopback " + key];
            const auto& theirRounds = f.loopbackRounds["nginx " + key];
            if (ourRounds.throughput.empty() || theirRounds.throughput.empty()) {
                std::printf("  ** loopback %s: no figure for the loopback server or nginx: NOT COMPARED **\n",
                            key.c_str());
                continue;
            }
            const double ours = medianOf(ourRounds.throughput);
            const double theirs = medianOf(theirRounds.throughput);
            const double ratio = ours / theirs;
            std::printf(
                "  loopback %-10s: median of %zu rounds %.0f MB/s, nginx %.0f MB/s -> %.0f%% (goal >= 90%%)%s\n",
                key.c_str(), ourRounds.throughput.size(), ours / 1048576, theirs / 1048576, ratio * 100,
                ratio < loopbackGoal ? "  ** UNDER THE GOAL **" : "");
            if (ratio < loopbackGoal)
                status = 1;
            const double ourCpu = medianOf(ourRounds.cpuPerGB);
            const double theirCpu = medianOf(theirRounds.cpuPerGB);
            if (ourCpu <= 0 || theirCpu <= 0) {
                std::printf("  ** loopback %s: no CPU figure: NOT COMPARED **\n", key.c_str());
                status = 1;
                continue;
            }
            const double cpuRatio = ourCpu / theirCpu;
            std::printf("  %-19s CPU per GB %.3f s, nginx %.3f s -> %.2fx (goal <= %.0fx)%s\n", "", ourCpu, theirCpu,
                        cpuRatio, loopbackCpuGoal, cpuRatio > loopbackCpuGoal ? "  ** OVER THE GOAL **" : "");
            if (cpuRatio > loopbackCpuGoal)
                status = 1;
            // Every round, in the order they ran, so that a swing of either side is seen rather than averaged away.
            for (const auto* side : {&ourRounds, &theirRounds}) {
                std::printf("  %-19s %s rounds:", "", side == &ourRounds ? "loopback" : "nginx   ");
                for (size_t i = 0; i < side->throughput.size(); ++i)
                    std::printf(" %.0f MB/s %.3f s/GB%s", side->throughput[i] / 1048576, side->cpuPerGB[i],
                                i + 1 < side->throughput.size() ? "," : "\n");
            }
        }
    }
    if (f.keptAliveMs >= 0) {
        // A kept-alive request skips the connect; 1 ms of slack keeps scheduling noise out, a Nagle stall is 40 ms.
        const bool stalled = f.keptAliveMs > f.freshMs + 1.0;
        std::printf("  small requests: kept-alive median %.3f ms, fresh connection %.3f ms%s\n", f.keptAliveMs,
                    f.freshMs, stalled ? "  ** KEPT-ALIVE REQUESTS STALL **" : "");
        if (stalled)
            status = 1;
    }
    for (const char* peer : {"ffmpeg", "curl", "nginx"})
        if (tool(peer).isEmpty())
            std::printf("  %s is not installed: its comparisons were skipped (scripts/install-deps.sh --bench)\n",
                        peer);
    return status;
}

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
    // The allocator set up as the app's own start does: the download queue runs in this process, and its buffers
    // come and go as they would in the app's.
    corvale::configureAllocator();
    QCoreApplication app(argc, argv);
    if (argc >= 4 && QByteArray(argv[1]) == "--serve-loopback") {
        prepareTask(QString::fromLocal8Bit(argv[2]));
        return serveLoopback(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    // The download log is one line per event; a benchmark run keeps only errors of the benchmark itself.
    if (!qEnvironmentVariableIsSet("CORVALE_BENCH_LOG"))
        std::freopen("/dev/null", "w", stderr);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return summary();
}
