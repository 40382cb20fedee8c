#pragma once

#include "platform/core/NetworkPath.h"

#include <functional>

namespace corvale {

// Where NetworkPathMonitor learns about the network: the system (SystemNetworkPathSource) or a test's hand
// (FakeNetworkPathSource).
class NetworkPathSource {
public:
    using ChangeHandler = std::function<void(const NetworkPath&)>;

    virtual ~NetworkPathSource() = default;

    // The path as it stands now. Any thread.
    [[nodiscard]] virtual NetworkPath currentPath() const = 0;
    // Reports each later change to `onChange`, on any thread, until stop().
    virtual void start(ChangeHandler onChange) = 0;
    virtual void stop() = 0;
};

} // namespace corvale
