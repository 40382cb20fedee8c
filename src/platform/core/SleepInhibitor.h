#pragma once

#include <memory>

namespace corvale {

// Keeps the machine from suspending while held (so running downloads go on). Main thread.
class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;
    // Takes the inhibitor; where the system offers none this does nothing (and says so in the log once).
    virtual void acquire() = 0;
    virtual void release() = 0;
};

// logind's "sleep" inhibitor lock over the system bus, taken asynchronously; the lock is the file descriptor it
// returns, held until release().
class DBusSleepInhibitor final : public SleepInhibitor {
public:
    DBusSleepInhibitor();
    ~DBusSleepInhibitor() override;
    void acquire() override;
    void release() override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace corvale
