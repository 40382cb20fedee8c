// Cold start of the real app, from exec to its first painted window, beside the floor: an empty Qt Widgets window
// started the same way, in the same run. Both run on the offscreen platform, alternately, several times; the
// medians and their ratio are reported, and the run fails when the app takes more than 4× the floor. The app's
// second start is measured (its caches are warm), and its peak memory after idling on its first tab.
//   AppStartupBench [runs]                 (the peer is this executable with --empty-window)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double goalRatio = 4.0;

// The floor: a plain window that says when it has painted.
class EmptyWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) {
            painted_ = true;
            std::printf("first paint\n");
            std::fflush(stdout);
        }
    }

private:
    bool painted_ = false;
};

int runEmptyWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}

struct Start {
    double ms = -1;    // to the first paint; -1 when it never came
    qint64 peakKb = 0; // VmHWM after idling
};

qint64 peakMemoryKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const auto& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

Start measure(const QString& program, const QStringList& args, const QString& marker, const QString& home, int idleMs) {
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVALE_HOME"), home);
    env.insert(QStringLiteral("CORVALE_CONFIG"), home + QStringLiteral("/none.conf"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    Start result;
    QByteArray output;
    while (clock.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        output += process.readAll();
        if (output.contains(marker.toUtf8())) {
            result.ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (result.ms >= 0 && idleMs > 0) {
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < idleMs)
            process.waitForReadyRead(50);
        result.peakKb = peakMemoryKb(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    return result;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--empty-window")
        return runEmptyWindow(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    const QString corvale = QStringLiteral(CORVALE_APP_PATH);
    QTemporaryDir home;

    // The first start fills the app's caches and settings; the measured ones are second starts.
    measure(corvale, {}, QStringLiteral("首帧已绘制"), home.path(), 0);
    std::vector<double> floor, appTimes;
    qint64 peak = 0;
    bool failed = false;
    for (int i = 0; i < runs; ++i) {
        const auto empty =
            measure(self, {QStringLiteral("--empty-window")}, QStringLiteral("first paint"), home.path(), 0);
        const auto start = measure(corvale, {}, QStringLiteral("首帧已绘制"), home.path(), i == 0 ? 2000 : 0);
        if (empty.ms < 0 || start.ms < 0)
            failed = true;
        floor.push_back(empty.ms);
        appTimes.push_back(start.ms);
        peak = std::max(peak, start.peakKb);
    }
    const double floorMs = median(floor);
    const double appMs = median(appTimes);
    const double ratio = floorMs > 0 ? appMs / floorMs : 0;
    std::printf("peer: empty Qt Widgets window (floor), %d alternating runs on the offscreen platform\n", runs);
    std::printf("floor, exec to first paint:        %8.1f ms (median)\n", floorMs);
    std::printf("corvale second start, first paint: %8.1f ms (median)\n", appMs);
    std::printf("ratio corvale / floor:             %8.2f  (goal <= %.1f)\n", ratio, goalRatio);
    std::printf("corvale peak memory idle on its first tab: %lld KiB\n", static_cast<long long>(peak));
    std::printf("first server-filled home tab: not measured here (the home screen is not part of the app yet)\n");
    if (failed) {
        std::printf("FAILED: a start never painted its window\n");
        return 1;
    }
    if (ratio > goalRatio) {
        std::printf("FAILED: the app's cold start is %.2f× the floor, above the goal of %.1f×\n", ratio, goalRatio);
        return 1;
    }
    return 0;
}
