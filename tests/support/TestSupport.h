#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace corvale::test {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held. The time-out tells a hang
// from a wait, never how fast the wait must be (that is a benchmark's job): a sanitizer build on a busy machine takes
// many times a quiet machine's time over a server's round trip, so the default is generous.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000);
// Runs the event loop for `ms` milliseconds, and for a few passes however long they take.
void spin(int ms);

// The per-test home folder (CORVALE_HOME), fresh for every test.
[[nodiscard]] QString testHome();
// A file under tests/fixtures.
[[nodiscard]] QString fixturePath(const QString& name);
// Where a test writes screenshots: $CORVALE_SCREENSHOTS, or empty when unset.
[[nodiscard]] QString screenshotsDirectory();

// Whether a test may skip for want of a tool (Xvfb, dbus-daemon, ffprobe): only when the run asks for it with
// CORVALE_ALLOW_SKIP=1. scripts/install-deps.sh installs every such tool, and a skipped end-to-end test would
// otherwise leave the run reading as all passed.
[[nodiscard]] bool skipsAllowed();

// A cpp-httplib server on 127.0.0.1 (or another loopback address, such as 127.0.0.2 for a second host) and a free
// port, listening on its own thread until destroyed.
class LocalServer final {
public:
    explicit LocalServer(std::string address = "127.0.0.1");
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Register routes before start().
    [[nodiscard]] httplib::Server& server();
    void start();
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] QString baseUrl() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<std::thread> thread_;
    std::string address_;
    int port_ = 0;
};

// A child process started with fork and exec rather than QProcess: Qt starts children with vfork semantics, and a
// child that shares the parent's memory until it execs leaves ThreadSanitizer's bookkeeping of the starting thread
// broken (every later lock on it goes unseen). A thread collects its standard output and error, so a chatty child
// never blocks on a full pipe. It gets SIGTERM when the test process dies, and is terminated when destroyed.
class ChildProcess final {
public:
    ChildProcess();
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` with `args`, in the test's environment plus `environment` ("NAME=value" each); whether it
    // started. One child at a time: a running one is terminated first.
    bool start(const QString& program, const QStringList& args, const QStringList& environment = {});
    [[nodiscard]] bool isRunning() const;
    // Everything it wrote so far, standard output and error merged.
    [[nodiscard]] QByteArray output() const;
    void sendSignal(int signal);
    // Waits up to `timeoutMs` for it to end; whether it has.
    bool waitForFinished(int timeoutMs);
    // SIGTERM, then SIGKILL when it is still there after 3 s; waits for its end and its output.
    void terminate();
    // How it ended: its exit code, or nullopt while it runs or when a signal ended it.
    [[nodiscard]] std::optional<int> exitCode() const;
    [[nodiscard]] bool endedBySignal() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

// The digest under which the devserver keeps a session token in its data folder.
[[nodiscard]] QString devServerTokenDigest(const QString& token);
// Gives the devserver this test starts afterwards an account for each user id of `sessions` (token → user id) and
// that session, as if each user had registered and signed in.
void seedDevServerSessions(const QMap<QString, qint64>& sessions);

// The header that carries a devserver's per-run secret to its test routes (/devserver/..., and the
// X-Devserver-Fault header of its API and translator routes); without it they are refused.
inline constexpr const char* devServerSecretHeader = "X-Devserver-Secret";
// The secret of the test routes of the devserver at `baseUrl`, when this process started it as a DevServer; empty
// otherwise.
[[nodiscard]] QByteArray devServerSecret(const QString& baseUrl);
// A request to a test route of the devserver at `baseUrl` with its secret (`method` "GET", "POST", "PUT" or
// "DELETE"; a body goes as JSON): the answer's body, or nothing when it does not answer. `status`, when given,
// gets the answer's status (0: none).
std::string devServerRequest(const QString& baseUrl, const std::string& method, const std::string& pathAndQuery,
                             const std::string& jsonBody = {}, int* status = nullptr);

// The devserver as a child process on a free port, started for tests (--test-routes); writes its corvale.conf into
// the test home and points CORVALE_CONFIG at it. `extraArgs` are passed through. A server that ends during the test
// without stop() (a crash, a sanitizer's report) fails the test with its output: every request after it would only
// be refused.
class DevServer final {
public:
    explicit DevServer(const QStringList& extraArgs = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    [[nodiscard]] bool isRunning() const;
    // Stops the server, as a server that went away: its port refuses connections until restart().
    void stop();
    // Sends `signal` to the server, as a crash or an outside kill would: unlike stop(), the test hears of its end.
    void sendSignal(int signal);
    // Starts it again on the same port with the same data; whether it listens again. Pass "--keys FILE" (and a
    // fixed "--translator-key") at construction so that the restarted server accepts what the client holds.
    bool restart();
    [[nodiscard]] QString baseUrl() const { return baseUrl_; }
    [[nodiscard]] QString configPath() const { return configPath_; }
    [[nodiscard]] QString output() const;
    // A GET on one of the server's test routes (outside the protocol), with its secret: the body, or nothing when
    // it does not answer.
    std::string control(const std::string& pathAndQuery) const;
    // Any request to a test route, as devServerRequest.
    std::string control(const std::string& method, const std::string& pathAndQuery, const std::string& jsonBody,
                        int* status = nullptr) const;
    // This run's secret (it changes with restart()).
    [[nodiscard]] QByteArray secret() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
    QString baseUrl_;
    QString configPath_;
};

} // namespace corvale::test

// Ends the current test when `tool` is missing here: a skip when the run allows skips, else a failure naming the
// tool and the switch.
#define CORVALE_REQUIRE_TOOL(available, tool)                                                                          \
    do {                                                                                                               \
        if (!(available)) {                                                                                            \
            if (corvale::test::skipsAllowed())                                                                         \
                GTEST_SKIP() << (tool) << " is not installed";                                                         \
            FAIL() << (tool)                                                                                           \
                   << " is not installed (scripts/install-deps.sh installs it; CORVALE_ALLOW_SKIP=1 lets "             \
                      "the tests that need it skip)";                                                                  \
        }                                                                                                              \
    } while (false)
