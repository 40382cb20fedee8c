#include "platform/core/LoopbackHTTPServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvale {

namespace {

using Clock = std::chrono::steady_clock;

// Longer request heads are refused, as cpp-httplib itself refuses them.
constexpr size_t maximumHeadBytes = 8192;

// Accepted connections go straight to the poller, so the accept loop never waits on a client.
class InlineTaskQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

// Whether `buffer` holds a whole request head (after any blank lines a client left between requests).
bool hasWholeHead(std::string& buffer) {
    size_t skip = 0;
    while (skip < buffer.size() && (buffer[skip] == '\r' || buffer[skip] == '\n'))
        ++skip;
    if (skip > 0)
        buffer.erase(0, skip);
    return buffer.find("\r\n\r\n") != std::string::npos || buffer.find("\n\n") != std::string::npos;
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool waitFor(int fd, short events, std::chrono::milliseconds timeout) {
    pollfd p{fd, events, 0};
    int result = 0;
    do {
        result = ::poll(&p, 1, static_cast<int>(timeout.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

void addressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int result = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
        port = ntohs(in6->sin6_port);
    }
    ip = text;
}

} // namespace

struct LoopbackHTTPServer::Connection {
    int fd = -1;
    // Bytes received and not yet handed to the request parser: the head being assembled, or what a client sent
    // ahead of our answer.
    std::string pending;
    Clock::time_point deadline;
    bool headStarted = false;
    bool failed = false;

    explicit Connection(int socket)
        : fd(socket) {}
    ~Connection() {
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

struct LoopbackHTTPServer::Impl {
    Limits limits;
    std::function<void(httplib::Request&)> setup;

    std::mutex mutex;
    std::condition_variable workAvailable;
    std::deque<std::unique_ptr<Connection>> ready;   // whole head received: for a worker
    std::vector<std::unique_ptr<Connection>> parked; // handed to the poller, not yet taken in
    bool stopping = false;
    int wake[2] = {-1, -1};
    std::thread poller;
    std::vector<std::thread> workers;
    bool joined = false;

    void wakePoller() const {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wake[1], &byte, 1);
    }

    // Any thread. A connection waits here for its next request head.
    void park(std::unique_ptr<Connection> connection, Clock::duration wait) {
        connection->deadline = Clock::now() + wait;
        connection->headStarted = !connection->pending.empty();
        std::lock_guard guard(mutex);
        if (stopping)
            return; // closed as it goes
        parked.push_back(std::move(connection));
        wakePoller();
    }

    void dispatch(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard guard(mutex);
            if (stopping)
                return;
            ready.push_back(std::move(connection));
        }
        workAvailable.notify_one();
    }

    void pollLoop() {
        std::vector<std::unique_ptr<Connection>> waiting;
        std::vector<pollfd> fds;
        for (;;) {
            {
                std::lock_guard guard(mutex);
                if (stopping)
                    break;
                for (auto& c : parked)
                    waiting.push_back(std::move(c));
                parked.clear();
            }
            fds.assign(1, pollfd{wake[0], POLLIN, 0});
            auto next = Clock::now() + std::chrono::seconds(60);
            for (const auto& c : waiting) {
                fds.push_back(pollfd{c->fd, POLLIN, 0});
                next = std::min(next, c->deadline);
            }
            const int result = ::poll(fds.data(), fds.size(), millisecondsUntil(next));
            if (result < 0 && errno != EINTR)
                break;
            if (fds[0].revents & POLLIN) {
                char drain[64];
                while (::read(wake[0], drain, sizeof(drain)) > 0) {
                }
            }
            const auto now = Clock::now();
            std::vector<std::unique_ptr<Connection>> still;
            still.reserve(waiting.size());
            for (size_t i = 0; i < waiting.size(); ++i) {
                auto& c = waiting[i];
                if (fds[i + 1].revents != 0) {
                    char buffer[16 * 1024];
                    const auto n = ::recv(c->fd, buffer, sizeof(buffer), MSG_DONTWAIT);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                        continue; // closed by the client, or broken: dropped
                    if (n > 0)
                        c->pending.append(buffer, static_cast<size_t>(n));
                    if (hasWholeHead(c->pending)) {
                        dispatch(std::move(c));
                        continue;
                    }
                    if (c->pending.size() > maximumHeadBytes)
                        continue;
                    if (!c->pending.empty() && !c->headStarted) {
                        // The head's own clock starts with its first byte; trickling it in buys no more time.
                        c->headStarted = true;
                        c->deadline = now + limits.headerTimeout;
                    }
                }
                if (now >= c->deadline)
                    continue; // idle too long, or the head took too long: closed
                still.push_back(std::move(c));
            }
            waiting = std::move(still);
        }
    }
};

class LoopbackHTTPServer::ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, std::chrono::milliseconds timeout)
        : c_(connection)
        , timeout_(timeout) {}

    bool is_readable() const override { return !c_.pending.empty() || waitFor(c_.fd, POLLIN, timeout_); }
    bool is_writable() const override { return !c_.failed && waitFor(c_.fd, POLLOUT, timeout_); }

    ssize_t read(char* ptr, size_t size) override {
        if (!c_.pending.empty()) {
            const auto n = std::min(size, c_.pending.size());
            std::memcpy(ptr, c_.pending.data(), n);
            c_.pending.erase(0, n);
            return static_cast<ssize_t>(n);
        }
        for (;;) {
            const auto n = ::recv(c_.fd, ptr, size, MSG_DONTWAIT);
            if (n >= 0)
                return n;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(c_.fd, POLLIN, timeout_)) {
                c_.failed = true;
                return -1;
            }
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            const auto n = ::send(c_.fd, ptr + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // A client that reads nothing for the whole time-out loses the connection; it does not keep a worker.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(c_.fd, POLLOUT, timeout_)) {
                c_.failed = true;
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(c_.fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(c_.fd, false, ip, port); }
    socket_t socket() const override { return c_.fd; }

private:
    Connection& c_;
    std::chrono::milliseconds timeout_;
};

LoopbackHTTPServer::LoopbackHTTPServer()
    : LoopbackHTTPServer(Limits{}) {}

LoopbackHTTPServer::LoopbackHTTPServer(Limits limits)
    : impl_(std::make_shared<Impl>()) {
    impl_->limits = limits;
    new_task_queue = [] { return new InlineTaskQueue; };
    set_tcp_nodelay(true);
    // cpp-httplib binds with SO_REUSEPORT, which lets a second process listen on the same port and take a share
    // of its connections (a second content server with other keys answered half the app's requests). Only
    // SO_REUSEADDR: a restart may take its port back from TIME_WAIT, a live listener keeps it to itself.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof(yes));
    });
    set_keep_alive_max_count(1'000'000);
    set_keep_alive_timeout(std::max<time_t>(1, static_cast<time_t>(limits.idleTimeout.count() / 1000)));
    if (::pipe2(impl_->wake, O_NONBLOCK | O_CLOEXEC) != 0)
        impl_->wake[0] = impl_->wake[1] = -1;
    auto* impl = impl_.get();
    impl->poller = std::thread([impl] { impl->pollLoop(); });
    for (int i = 0; i < std::max(1, limits.workers); ++i) {
        impl->workers.emplace_back([this, impl] {
            for (;;) {
                std::unique_ptr<Connection> connection;
                {
                    std::unique_lock lock(impl->mutex);
                    impl->workAvailable.wait(lock, [impl] { return impl->stopping || !impl->ready.empty(); });
                    if (impl->stopping)
                        return;
                    connection = std::move(impl->ready.front());
                    impl->ready.pop_front();
                }
                serve(std::move(connection));
            }
        });
    }
}

LoopbackHTTPServer::~LoopbackHTTPServer() {
    shutdown();
    if (impl_->wake[0] >= 0) {
        ::close(impl_->wake[0]);
        ::close(impl_->wake[1]);
    }
}

void LoopbackHTTPServer::setRequestSetup(std::function<void(httplib::Request&)> setup) {
    impl_->setup = std::move(setup);
}

int LoopbackHTTPServer::bindLoopback(int port) {
    const int bound = port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound > 0) {
        // cpp-httplib listens with a backlog of 5; a burst of players and probes must not be refused.
        ::listen(svr_sock_, SOMAXCONN);
    }
    return bound > 0 ? bound : -1;
}

bool LoopbackHTTPServer::listenAfterBind() {
    return listen_after_bind();
}

void LoopbackHTTPServer::shutdown() {
    stop();
    auto& impl = *impl_;
    {
        std::lock_guard guard(impl.mutex);
        if (impl.joined)
            return;
        impl.joined = true;
        impl.stopping = true;
        impl.ready.clear();
        impl.parked.clear();
    }
    impl.workAvailable.notify_all();
    impl.wakePoller();
    if (impl.poller.joinable())
        impl.poller.join();
    for (auto& worker : impl.workers)
        worker.join();
    impl.workers.clear();
}

bool LoopbackHTTPServer::process_and_close_socket(socket_t sock) {
    const int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    impl_->park(std::make_unique<Connection>(sock), impl_->limits.idleTimeout);
    return true;
}

void LoopbackHTTPServer::serve(std::unique_ptr<Connection> connection) {
    auto& impl = *impl_;
    for (;;) {
        bool closed = false;
        bool ok = false;
        {
            ConnectionStream stream(*connection, impl.limits.ioTimeout);
            ok = process_request(stream, false, closed, impl.setup);
        }
        if (!ok || closed || connection->failed)
            return;
        if (!hasWholeHead(connection->pending))
            break;
        // The client sent its next request ahead of our answer: serve it on this worker.
    }
    impl.park(std::move(connection), impl.limits.idleTimeout);
}

} // namespace corvale
