#pragma once

#include <functional>

namespace corvale {
class MediaPlayer;
}

namespace corvale::test {

// Waits until `player` waits for data with its picture past `pastSeconds` and still for 4 s (one of the player's
// tries to go on included), `alsoHolds` (when given) holding too. On a busy machine the picture also stops for
// moments before the stop a test means (a starved decoder), and what follows a stop starts over at each: the stop a
// test means is the one that lasts.
bool waitForTheStopThatLasts(MediaPlayer* player, double pastSeconds, const std::function<bool()>& alsoHolds = {});

} // namespace corvale::test
