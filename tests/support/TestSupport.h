#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace corvale::test {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);
// Runs the event loop for `ms` milliseconds.
void spin(int ms);

// The per-test home folder (CORVALE_HOME), fresh for every test.
[[nodiscard]] QString testHome();
// A file under tests/fixtures.
[[nodiscard]] QString fixturePath(const QString& name);
// Where a test writes screenshots: $CORVALE_SCREENSHOTS, or empty when unset.
[[nodiscard]] QString screenshotsDirectory();

// A cpp-httplib server on 127.0.0.1 and a free port, listening on its own thread until destroyed.
class LocalServer final {
public:
    LocalServer();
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
    int port_ = 0;
};

// The devserver as a child process on a free port; writes its corvale.conf into the test home and points
// CORVALE_CONFIG at it. `extraArgs` are passed through.
class DevServer final {
public:
    explicit DevServer(const QStringList& extraArgs = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    [[nodiscard]] bool isRunning() const;
    // Stops the server, as a server that went away: its port refuses connections until restart().
    void stop();
    // Starts it again on the same port with the same data; whether it listens again. Pass "--keys FILE" (and a
    // fixed "--translator-key") at construction so that the restarted server accepts what the client holds.
    bool restart();
    [[nodiscard]] QString baseUrl() const { return baseUrl_; }
    [[nodiscard]] QString configPath() const { return configPath_; }
    [[nodiscard]] QString output() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
    QString baseUrl_;
    QString configPath_;
};

} // namespace corvale::test
