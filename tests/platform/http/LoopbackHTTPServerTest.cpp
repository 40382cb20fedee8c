#include "platform/core/LoopbackHTTPServer.h"

#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace corvale;
using namespace std::chrono_literals;

namespace {

// A server with a /ping route on a thread of its own, shut down at the end of the test.
class Running {
public:
    explicit Running(LoopbackHTTPServer::Limits limits = {})
        : server(limits) {
        server.Get("/ping", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard guard(mutex);
                remotePorts.insert(request.remote_port);
            }
            response.set_content("ok", "text/plain");
        });
        port = server.bindLoopback(0);
        thread = std::thread([this] { server.listenAfterBind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Running() {
        server.shutdown();
        thread.join();
    }
    LoopbackHTTPServer server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::set<int> remotePorts;
};

int connectTo(int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

// Everything the server sends within `wait`, until it closes the connection.
std::string readFor(int sock, std::chrono::milliseconds wait) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char buffer[4096];
        const auto n = ::recv(sock, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(LoopbackHTTPServerTest, AKeptAliveConnectionServesEveryRequest) {
    // A player keeps its connection: it must not be closed after a handful of requests.
    Running running;
    httplib::Client client("127.0.0.1", running.port);
    client.set_keep_alive(true);
    for (int i = 0; i < 50; ++i) {
        const auto answer = client.Get("/ping");
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->body, "ok");
    }
    // Under the handler's lock: the answer came over a socket that cpp-httplib's client read, and a sanitizer that
    // ignores that library sees no order between the handler's write and this read.
    std::lock_guard guard(running.mutex);
    EXPECT_EQ(running.remotePorts.size(), 1u) << "all fifty requests on one connection";
}

TEST(LoopbackHTTPServerTest, TheFirstRequestsOfTwoClientsAreServedAtTheSameTime) {
    // Two downloads start together: the fresh server's first two requests are parsed and answered on two workers
    // at once. Each answer waits until both requests are inside, so one worker serving both in turn never answers.
    LoopbackHTTPServer server;
    std::mutex mutex;
    std::condition_variable arrived;
    int inside = 0;
    server.Get("/together", [&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++inside;
        arrived.notify_all();
        const bool both = arrived.wait_for(lock, 20s, [&] { return inside >= 2; });
        response.set_content(both ? "both" : "alone", "text/plain");
    });
    const int port = server.bindLoopback(0);
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listenAfterBind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);

    const auto fetch = [port] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(30);
        const auto answer = client.Get("/together");
        return answer ? answer->body : std::string("no answer");
    };
    auto first = std::async(std::launch::async, fetch);
    auto second = std::async(std::launch::async, fetch);
    EXPECT_EQ(first.get(), "both");
    EXPECT_EQ(second.get(), "both");
    server.shutdown();
    serving.join();
}

TEST(LoopbackHTTPServerTest, ASecondServerCannotTakeALivePort) {
    // Two listeners on one port would split the connections between them (a stale content server with other keys
    // answered every other request of the app); the second one must fail to bind instead.
    Running running;
    LoopbackHTTPServer second;
    EXPECT_EQ(second.bindLoopback(running.port), -1);
    httplib::Client client("127.0.0.1", running.port);
    EXPECT_TRUE(client.Get("/ping"));
}

TEST(LoopbackHTTPServerTest, RequestsSentAheadAreAnsweredInOrder) {
    Running running;
    const int sock = connectTo(running.port);
    ASSERT_GE(sock, 0);
    const std::string two = "GET /ping HTTP/1.1\r\nHost: x\r\n\r\nGET /missing HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(sock, two.data(), two.size(), 0), static_cast<ssize_t>(two.size()));
    std::string text;
    for (int i = 0; i < 100 && count(text, "HTTP/1.1 ") < 2; ++i)
        text += readFor(sock, 20ms);
    ::close(sock);
    const auto ok = text.find("HTTP/1.1 200");
    const auto missing = text.find("HTTP/1.1 404");
    ASSERT_NE(ok, std::string::npos) << text;
    ASSERT_NE(missing, std::string::npos) << text;
    EXPECT_LT(ok, missing);
}

TEST(LoopbackHTTPServerTest, SlowAndIdleClientsNeitherStarveOthersNorHoldTheShutdown) {
    // More connections than workers: half trickle a request head in one byte at a time, half send nothing. Neither
    // kind holds a worker, so a fresh request is answered at once; a trickled head is cut off at its time-out.
    LoopbackHTTPServer::Limits limits;
    limits.workers = 4;
    limits.headerTimeout = 600ms;
    limits.idleTimeout = 30s;
    auto running = std::make_unique<Running>(limits);
    std::vector<int> slow;
    std::vector<int> idle;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(connectTo(running->port));
        idle.push_back(connectTo(running->port));
        ASSERT_GE(slow.back(), 0);
        ASSERT_GE(idle.back(), 0);
    }
    std::atomic<bool> stop{false};
    std::atomic<int> cutOff{0};
    std::thread trickler([&] {
        const std::string head = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        std::vector<bool> closed(slow.size(), false);
        for (int step = 0; step < 40 && !stop; ++step) { // bounded: at most 40 bytes, 4 s
            for (size_t i = 0; i < slow.size(); ++i) {
                if (closed[i])
                    continue;
                const char byte = step < static_cast<int>(head.size()) ? head[static_cast<size_t>(step)] : 'a';
                if (::send(slow[i], &byte, 1, MSG_NOSIGNAL) != 1) {
                    closed[i] = true;
                    ++cutOff;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
    });

    std::this_thread::sleep_for(200ms);
    httplib::Client client("127.0.0.1", running->port);
    client.set_connection_timeout(1);
    client.set_read_timeout(1);
    for (int i = 0; i < 5; ++i) {
        const auto answer = client.Get("/ping");
        ASSERT_TRUE(answer) << "request " << i << " starved";
        EXPECT_EQ(answer->body, "ok");
    }
    EXPECT_TRUE(test::waitFor([&] { return cutOff.load() == static_cast<int>(slow.size()); }, 3000))
        << cutOff.load() << " of " << slow.size() << " trickled heads cut off";
    stop = true;
    trickler.join();

    // The idle connections are still open (their time-out is 30 s); shutting down does not wait for them.
    auto shutdown = std::async(std::launch::async, [&] { running.reset(); });
    EXPECT_EQ(shutdown.wait_for(5s), std::future_status::ready);
    shutdown.wait();
    for (const int sock : idle) {
        EXPECT_EQ(readFor(sock, 200ms), "") << "closed without an answer";
        ::close(sock);
    }
    for (const int sock : slow)
        ::close(sock);
}

TEST(LoopbackHTTPServerTest, TheDevserverStopsOnSIGTERMRightAfterItListens) {
    // A test harness terminates the devserver as soon as it has read its address: it must stop every time.
    for (int run = 0; run < 20; ++run) {
        test::ChildProcess process;
        ASSERT_TRUE(process.start(QStringLiteral(CORVALE_DEVSERVER_PATH),
                                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"),
                                   test::testHome() + QStringLiteral("/devserver-data")}));
        QDeadlineTimer deadline(15000);
        while (!process.output().contains("listening on") && !deadline.hasExpired() && process.isRunning())
            QThread::msleep(5);
        ASSERT_TRUE(process.output().contains("listening on")) << process.output().toStdString();
        process.sendSignal(SIGTERM);
        const bool stopped = process.waitForFinished(5000);
        EXPECT_TRUE(stopped) << "run " << run << " ignored SIGTERM";
        if (!stopped)
            process.terminate();
        EXPECT_EQ(process.exitCode(), 0) << "run " << run << ": " << process.output().toStdString();
    }
}
