// Start of the real app against the devserver, from exec to its first painted window and on to a home screen that
// shows the shows' pictures, beside the floor: an empty Qt Widgets window started the same way, in the same run (and,
// for reference, the same window with one line of text).
// Runs on a real X display (xvfb-run -a): the pictures are seen by grabbing the screen, as a viewer sees them (the
// home counts as showing pictures once the screen holds about two covers' worth of strong colour; the app's own
// chrome has only small patches of it). The app and the floor alternate, several times; each start of the app is a
// cold one (a fresh home: no settings, no cached feed, no cached pictures) and is followed by a second start on the
// same home (its caches warm). Medians and ratios to the floor are reported; the app's peak memory is read after
// idling on its home.
// The run FAILS (exit code 1, a "FAILED" line) when a start never painted its window or never showed pictures
// within 30 s, when the app's second start takes more than 4x the floor's time to its first paint, or more than 6x
// to a home showing pictures (the aim is 3x: its first paint already takes most of that, see bench/README.md).
//   AppStartupBench [runs]                 (5 unless given; the floor is this executable with --empty-window, and
//                                          with --text-window the floor with text)
// The devserver is found next to this binary's build tree, or at $CORVALE_DEVSERVER.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double goalRatio = 4.0;
// Start to a home with pictures: its first paint plus the cached lists laid out and painted, the pictures read from
// the disk cache, decoded and painted. Above it, something holds the pictures back (the warm-ups running before
// them were 9-10x; the whole font list read and the home filled twice, 4.4-6.7x at load averages of 23-28, against
// 3.1-4.2x without them).
constexpr double picturesGoalRatio = 6.0;
constexpr int startTimeoutMs = 30000;
// Pixels of strong colour on the screen that mean pictures are shown: about two covers of the home's grid.
constexpr int picturePixels = 40000;

// The floor: a plain window that says when it has painted; with `text`, it sets one line in the app's font first, as
// any window with words in it must (the system's font list read, a font found): the part of the app's time to its
// first paint that no app with text avoids.
class EmptyWindow final : public QWidget {
public:
    explicit EmptyWindow(bool text)
        : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (text_) {
            QPainter painter(this);
            QFont font(QStringLiteral("Noto Sans"));
            font.setPixelSize(14);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(20, 40, QStringLiteral("Today Korean American Japanese"));
        }
        if (!painted_) {
            painted_ = true;
            std::printf("first paint\n");
            std::fflush(stdout);
        }
    }

private:
    bool text_;
    bool painted_ = false;
};

int runEmptyWindow(int argc, char** argv, bool text) {
    QApplication app(argc, argv);
    EmptyWindow window(text);
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}

qint64 peakMemoryKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const auto& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Pixels of strong colour in a grab of the whole screen, every second pixel of every second row counted four times.
// The grab that first counts as pictures is kept as `<name>.png` in $CORVALE_SCREENSHOTS when that is set.
int colourfulPixels(const QString& name = {}) {
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); y += 2) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            const QColor colour(row[x]);
            if (colour.hsvSaturation() > 100 && colour.value() > 60)
                count += 4;
        }
    }
    const QString folder = qEnvironmentVariable("CORVALE_SCREENSHOTS");
    if (count >= picturePixels && !name.isEmpty() && !folder.isEmpty())
        image.save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
    return count;
}

struct Start {
    std::optional<double> firstPaintMs;
    std::optional<double> picturesMs;
    qint64 peakKb = 0;
};

// Starts `program` and times it to `marker` on its output and, unless `pictures` (a name for its screenshot) is
// empty, on to a screen showing pictures.
Start measure(const QString& program, const QStringList& args, const QString& marker, const QString& home,
              const QString& config, const QString& pictures, int idleMs) {
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVALE_HOME"), home);
    env.insert(QStringLiteral("CORVALE_CONFIG"), config);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    Start result;
    QByteArray output;
    while (clock.elapsed() < startTimeoutMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(result.firstPaintMs ? 1 : 5);
        output += process.readAll();
        if (!result.firstPaintMs && output.contains(marker.toUtf8()))
            result.firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
        if (result.firstPaintMs && pictures.isEmpty())
            break;
        if (result.firstPaintMs && colourfulPixels(pictures) >= picturePixels) {
            result.picturesMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (result.firstPaintMs && idleMs > 0) {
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

// The devserver on a free port, writing the app's configuration, for the whole run.
class DevServer {
public:
    explicit DevServer(const QString& folder)
        : config_(folder + QStringLiteral("/corvale.conf")) {
        auto path = qEnvironmentVariable("CORVALE_DEVSERVER");
        if (path.isEmpty())
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/devserver/corvale-devserver");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--write-config"), config_,
                              QStringLiteral("--data-dir"), folder + QStringLiteral("/devserver")});
        static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:\\d+"));
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            output += process_.readAllStandardOutput();
            if (listening.match(QString::fromUtf8(output)).hasMatch() && QFile::exists(config_)) {
                ready_ = true;
                break;
            }
        }
    }
    ~DevServer() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] const QString& config() const { return config_; }

private:
    QString config_;
    QProcess process_;
    bool ready_ = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--empty-window")
        return runEmptyWindow(argc, argv, false);
    if (argc > 1 && QByteArray(argv[1]) == "--text-window")
        return runEmptyWindow(argc, argv, true);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("FAILED: needs a real X display (run it under xvfb-run -a)\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    const QString corvale = QStringLiteral(CORVALE_APP_PATH);
    const QString appMarker = QStringLiteral("首帧已绘制");
    QTemporaryDir folder;
    DevServer server(folder.path());
    if (!server.ready()) {
        std::printf("FAILED: the devserver did not start\n");
        return 1;
    }
    if (colourfulPixels() >= picturePixels) {
        std::printf("FAILED: the screen shows colour before any start: run on a display of its own\n");
        return 1;
    }

    std::vector<double> floor, textFloor, coldPaint, warmPaint, coldPictures, warmPictures;
    qint64 peak = 0;
    bool failed = false;
    for (int i = 0; i < runs; ++i) {
        const QString home = folder.path() + QStringLiteral("/home-%1").arg(i);
        QDir().mkpath(home);
        const auto empty = measure(self, {QStringLiteral("--empty-window")}, QStringLiteral("first paint"), home,
                                   server.config(), {}, 0);
        const auto text = measure(self, {QStringLiteral("--text-window")}, QStringLiteral("first paint"), home,
                                  server.config(), {}, 0);
        const QStringList verbose = {QStringLiteral("--verbose")};
        const auto cold = measure(corvale, verbose, appMarker, home, server.config(),
                                  QStringLiteral("AppStartupBench-cold-%1").arg(i + 1), 0);
        const auto warm = measure(corvale, verbose, appMarker, home, server.config(),
                                  QStringLiteral("AppStartupBench-second-%1").arg(i + 1), i == 0 ? 3000 : 0);
        if (!empty.firstPaintMs || !text.firstPaintMs || !cold.firstPaintMs || !warm.firstPaintMs) {
            std::printf("FAILED: run %d: a start never painted its window\n", i + 1);
            failed = true;
            continue;
        }
        if (!cold.picturesMs || !warm.picturesMs) {
            std::printf("FAILED: run %d: a start of the app never showed the home's pictures within %d s\n", i + 1,
                        startTimeoutMs / 1000);
            failed = true;
            continue;
        }
        floor.push_back(*empty.firstPaintMs);
        textFloor.push_back(*text.firstPaintMs);
        coldPaint.push_back(*cold.firstPaintMs);
        warmPaint.push_back(*warm.firstPaintMs);
        coldPictures.push_back(*cold.picturesMs);
        warmPictures.push_back(*warm.picturesMs);
        peak = std::max(peak, warm.peakKb);
    }
    if (floor.empty()) {
        std::printf("FAILED: no run completed\n");
        return 1;
    }
    const double floorMs = median(floor);
    const double ratioOf = floorMs > 0 ? 1.0 / floorMs : 0;
    const double coldPaintMs = median(coldPaint);
    const double paintMs = median(warmPaint);
    const double coldMs = median(coldPictures);
    const double warmMs = median(warmPictures);
    std::printf("peer: empty Qt Widgets window (floor), %d alternating runs on a real X display, devserver running\n",
                runs);
    std::printf("floor, exec to first paint:                      %8.1f ms (median)\n", floorMs);
    std::printf("floor with a line of text, exec to first paint:  %8.1f ms  %.2fx the floor\n", median(textFloor),
                median(textFloor) * ratioOf);
    std::printf("corvale cold start, exec to first paint:         %8.1f ms  %.2fx the floor\n", coldPaintMs,
                coldPaintMs * ratioOf);
    std::printf("corvale second start, exec to first paint:       %8.1f ms  %.2fx the floor (goal <= %.1fx)\n", paintMs,
                paintMs * ratioOf, goalRatio);
    std::printf("corvale cold start, exec to home with pictures:  %8.1f ms  %.2fx the floor\n", coldMs,
                coldMs * ratioOf);
    std::printf("corvale second start, exec to home with pictures: %7.1f ms  %.2fx the floor (goal <= %.1fx)\n", warmMs,
                warmMs * ratioOf, picturesGoalRatio);
    std::printf("corvale peak memory idle on its home: %lld KiB\n", static_cast<long long>(peak));
    if (paintMs * ratioOf > goalRatio) {
        std::printf("FAILED: the app's second start paints at %.2fx the floor, above the goal of %.1fx\n",
                    paintMs * ratioOf, goalRatio);
        failed = true;
    }
    if (warmMs * ratioOf > picturesGoalRatio) {
        std::printf("FAILED: the app's second start shows the home's pictures at %.2fx the floor, above the goal of "
                    "%.1fx\n",
                    warmMs * ratioOf, picturesGoalRatio);
        failed = true;
    }
    return failed ? 1 : 0;
}
