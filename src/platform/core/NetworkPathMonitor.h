#pragma once

#include "platform/core/NetworkPath.h"
#include "platform/core/NetworkPathSource.h"

#include <functional>
#include <memory>

namespace corvale {

class SerialQueue;

// Follows the device's network path. After start() it delivers the current path once, then every path its source
// reports (also one equal to the previous), each on the given queue. Nothing is delivered once cancel() returned.
// Any thread may start, cancel or read currentPath().
class NetworkPathMonitor final {
public:
    using UpdateHandler = std::function<void(const NetworkPath&)>;

    // Over the system's network (SystemNetworkPathSource).
    NetworkPathMonitor();
    explicit NetworkPathMonitor(std::shared_ptr<NetworkPathSource> source);
    ~NetworkPathMonitor();
    NetworkPathMonitor(const NetworkPathMonitor&) = delete;
    NetworkPathMonitor& operator=(const NetworkPathMonitor&) = delete;

    // Delivers on `queue`, or on the main queue when it is null. The queue must outlive the monitor.
    void start(UpdateHandler handler, SerialQueue* queue = nullptr);
    void cancel();

    // The latest path the source reported (the current one before start()).
    [[nodiscard]] NetworkPath currentPath() const;

private:
    struct State;
    std::shared_ptr<NetworkPathSource> source_;
    std::shared_ptr<State> state_;
};

} // namespace corvale
