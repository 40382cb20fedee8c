// Parsing 20 MB SRT and WebVTT files, next to ffmpeg reading the same files in the same run, and the cue lookup of
// the subtitle manager over up to 100,000 cues (it should grow logarithmically).
//
// Both sides are whole processes, timed from start to exit: ours is this executable run again with
// `--load <file>`, which loads the track as the app does (read the file, decode its text, parse it) and prints the
// number of cues, checked against the file's own count; ffmpeg as below. Each runs several times; the summary prints
// the ratio of the medians and exits non-zero when ours is slower than ffmpeg's demux-only run (the parser went
// non-linear, the read got slow or the process start grew). The same load in this process is timed apart, to show
// what of our figure is the process's start.
//
// ffmpeg needs an output stream for a subtitle-only input, so it runs as
//   ffmpeg -nostdin -v error -i <file> -map 0 -c:s srt -f null -      (demux, decode and encode every cue)
//   ffmpeg -nostdin -v error -i <file> -map 0 -c:s copy -f null -     (demux only: ffmpeg's floor)
// Each ffmpeg run is timed from process start to exit, so its start-up is part of its figure.
#include "Services/SubtitleContentLoader.h"
#include "Services/SubtitleManager.h"
#include "Services/SubtitleParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using corvale::SubtitleContentLoader;
using corvale::SubtitleEntry;
using corvale::SubtitleManager;
using corvale::SubtitleParser;

constexpr qsizetype kTargetBytes = 20 * 1024 * 1024;

QString stamp(qint64 ms, QChar separator) {
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QByteArray makeFile(bool vtt, qsizetype* cueCount) {
    static const char* const lines[] = {"Where were you last night?", "<i>我一直在等你。</i>",
                                        "Tom &amp; Jerry are here",   "{\\an8}She turned away, slowly.",
                                        "你好，世界！ 第二行",        "It's <b>not</b> what it looks like."};
    QByteArray out;
    out.reserve(kTargetBytes + 256);
    if (vtt)
        out += "WEBVTT\n\n";
    qint64 ms = 0;
    for (int i = 1; out.size() < kTargetBytes; ++i) {
        const QChar sep = vtt ? QLatin1Char('.') : QLatin1Char(',');
        out += QByteArray::number(i) + '\n';
        out += (stamp(ms, sep) + QStringLiteral(" --> ") + stamp(ms + 1800, sep)).toLatin1();
        out += vtt ? " align:start\n" : "\n";
        out += lines[i % 6];
        out += '\n';
        if (i % 3 == 0)
            out += QByteArray(lines[(i + 1) % 6]) + '\n';
        out += '\n';
        ms += 2000;
        *cueCount = i;
    }
    return out;
}

struct Files {
    QTemporaryDir dir;
    QString srt;
    QString vtt;
    QByteArray srtBytes;
    QByteArray vttBytes;
    qsizetype srtCues = 0;
    qsizetype vttCues = 0;
    Files() {
        srtBytes = makeFile(false, &srtCues);
        vttBytes = makeFile(true, &vttCues);
        srt = dir.path() + QStringLiteral("/bench.srt");
        vtt = dir.path() + QStringLiteral("/bench.vtt");
        QFile a(srt), b(vtt);
        a.open(QIODevice::WriteOnly);
        a.write(srtBytes);
        b.open(QIODevice::WriteOnly);
        b.write(vttBytes);
    }
};

Files& files() {
    static Files f;
    return f;
}

// Medians of each benchmark's runs, in milliseconds, for the summary.
std::map<std::string, std::vector<double>>& runs() {
    static std::map<std::string, std::vector<double>> all;
    return all;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void parseFile(benchmark::State& state, const QString& path, const char* label) {
    qsizetype cues = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        const auto text = SubtitleContentLoader::decodeText(file.readAll());
        const auto entries = SubtitleParser::parse(*text, path);
        cues = entries.size();
        benchmark::DoNotOptimize(entries.data());
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        runs()[label].push_back(seconds * 1000);
    }
    state.counters["cues"] = static_cast<double>(cues);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_ParseSRT20MB_InProcess(benchmark::State& state) {
    parseFile(state, files().srt, "corvale srt in process");
}
BENCHMARK(BM_ParseSRT20MB_InProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ParseWebVTT20MB_InProcess(benchmark::State& state) {
    parseFile(state, files().vtt, "corvale vtt in process");
}
BENCHMARK(BM_ParseWebVTT20MB_InProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The app's load of a track in a process of its own: what `--load` runs. Prints the number of cues.
int loadTrack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const auto text = SubtitleContentLoader::decodeText(file.readAll());
    if (!text)
        return 3;
    const auto entries = SubtitleParser::parse(*text, path);
    std::printf("%lld\n", static_cast<long long>(entries.size()));
    return 0;
}

void loadInProcessOfItsOwn(benchmark::State& state, const QString& path, qsizetype expectedCues, const char* label) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
        process.waitForFinished(-1);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        // A run that failed or lost cues is no time at all.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
            process.readAllStandardOutput().trimmed().toLongLong() != expectedCues) {
            state.SkipWithError("the load failed or lost cues");
            runs()[std::string(label) + " failed"].push_back(1);
            return;
        }
        state.SetIterationTime(seconds);
        runs()[label].push_back(seconds * 1000);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_LoadSRT20MB_Process(benchmark::State& state) {
    loadInProcessOfItsOwn(state, files().srt, files().srtCues, "corvale srt");
}
BENCHMARK(BM_LoadSRT20MB_Process)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_LoadWebVTT20MB_Process(benchmark::State& state) {
    loadInProcessOfItsOwn(state, files().vtt, files().vttCues, "corvale vtt");
}
BENCHMARK(BM_LoadWebVTT20MB_Process)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void runFFmpeg(benchmark::State& state, const QString& path, const char* codec, const char* label) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        state.SkipWithError("ffmpeg not found");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(ffmpeg, {"-nostdin", "-v", "error", "-i", path, "-map", "0", "-c:s", QString::fromLatin1(codec),
                               "-f", "null", "-"});
        process.waitForFinished(-1);
        if (process.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        runs()[label].push_back(seconds * 1000);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_FFmpegSRT20MB_Decode(benchmark::State& state) {
    runFFmpeg(state, files().srt, "srt", "ffmpeg srt decode");
}
BENCHMARK(BM_FFmpegSRT20MB_Decode)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_FFmpegSRT20MB_DemuxOnly(benchmark::State& state) {
    runFFmpeg(state, files().srt, "copy", "ffmpeg srt demux");
}
BENCHMARK(BM_FFmpegSRT20MB_DemuxOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_FFmpegWebVTT20MB_Decode(benchmark::State& state) {
    runFFmpeg(state, files().vtt, "srt", "ffmpeg vtt decode");
}
BENCHMARK(BM_FFmpegWebVTT20MB_Decode)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_FFmpegWebVTT20MB_DemuxOnly(benchmark::State& state) {
    runFFmpeg(state, files().vtt, "copy", "ffmpeg vtt demux");
}
BENCHMARK(BM_FFmpegWebVTT20MB_DemuxOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

QList<SubtitleEntry> manyCues(qint64 n) {
    QList<SubtitleEntry> cues;
    cues.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        cues.append({i, i * 2.0, i * 2.0 + 1.5, QStringLiteral("cue %1").arg(i)});
    return cues;
}

// A seek to a random time: the binary search.
void BM_CueLookupSeek(benchmark::State& state) {
    SubtitleManager manager;
    manager.subtitleEntries.send(manyCues(state.range(0)));
    manager.isSubtitleLoaded.send(true);
    const double end = static_cast<double>(state.range(0)) * 2.0;
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        const int index = manager.findSubtitleIndex(random->bounded(end));
        benchmark::DoNotOptimize(index);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CueLookupSeek)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oLogN);

// Playback ticks every 0.1 s: the cached position walks a step at most.
void BM_CueLookupTick(benchmark::State& state) {
    SubtitleManager manager;
    manager.subtitleEntries.send(manyCues(state.range(0)));
    manager.isSubtitleLoaded.send(true);
    const double end = static_cast<double>(state.range(0)) * 2.0;
    double t = 0;
    for (auto _ : state) {
        t += 0.1;
        if (t > end)
            t = 0;
        manager.updateCurrentTime(t);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CueLookupTick)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--load") {
        QCoreApplication app(argc, argv);
        return loadTrack(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Ours against ffmpeg's floor (demux only) and its full decode, per format, from the medians of this run.
    int status = 0;
    std::printf("\nsummary (medians of this run)\n");
    for (const char* format : {"srt", "vtt"}) {
        if (!runs()[std::string("corvale ") + format + " failed"].empty()) {
            std::printf("  %s: ** OUR LOAD FAILED OR LOST CUES **\n", format);
            status = 1;
            continue;
        }
        const double ours = median(runs()[std::string("corvale ") + format]);
        const double inProcess = median(runs()[std::string("corvale ") + format + " in process"]);
        const double demux = median(runs()[std::string("ffmpeg ") + format + " demux"]);
        const double decode = median(runs()[std::string("ffmpeg ") + format + " decode"]);
        if (ours <= 0 || demux <= 0) {
            std::printf("  %s: no peer figure (ffmpeg missing: scripts/install-deps.sh --bench installs it)\n", format);
            continue;
        }
        const double ratio = ours / demux;
        std::printf("  %s: corvale %.1f ms (the same load in a running process %.1f ms), ffmpeg demux %.1f ms, decode "
                    "%.1f ms, all whole processes -> %.2fx of ffmpeg's demux%s\n",
                    format, ours, inProcess, demux, decode, ratio, ratio > 1.0 ? "  ** SLOWER THAN FFMPEG **" : "");
        if (ratio > 1.0)
            status = 1;
    }
    return status;
}
