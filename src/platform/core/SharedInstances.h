#pragma once

#include <functional>

namespace corvale {

// Process-wide instances (the services' shared()) register how to drop themselves, so that each test starts from
// fresh instances over a fresh CORVALE_HOME. The app never calls resetAll().
namespace SharedInstances {

void registerReset(std::function<void()> reset);
void resetAll();

} // namespace SharedInstances
} // namespace corvale
