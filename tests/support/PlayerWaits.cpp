#include "support/PlayerWaits.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>

namespace corvale::test {

bool waitForTheStopThatLasts(MediaPlayer* player, double pastSeconds, const std::function<bool()>& alsoHolds) {
    QElapsedTimer stillFor;
    quint64 framesSeen = 0;
    return waitFor(
        [&] {
            const quint64 frames = player->videoOutput()->frameCount();
            const bool waiting =
                player->timeControlStatus() == MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate &&
                player->currentTime() >= pastSeconds && (!alsoHolds || alsoHolds());
            if (!waiting || frames != framesSeen || !stillFor.isValid()) {
                framesSeen = frames;
                stillFor.start();
                return false;
            }
            return stillFor.elapsed() > 4000;
        },
        30000);
}

} // namespace corvale::test
