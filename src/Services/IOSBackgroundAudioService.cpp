/*
 * Holds one sleep inhibitor between a start and the matching stop, with a flag that pairs each
 * acquire with one release however often either is called. The calls are not counted, so one stop
 * ends the hold after several starts.
 */
#include "Services/IOSBackgroundAudioService.h"

#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/SleepInhibitor.h"

#include <mutex>

namespace corvale {

IOSBackgroundAudioService& IOSBackgroundAudioService::shared() {
    return SharedSlot<IOSBackgroundAudioService>::get(
        [] { return std::make_unique<IOSBackgroundAudioService>(std::make_unique<DBusSleepInhibitor>()); });
}

IOSBackgroundAudioService::IOSBackgroundAudioService(std::unique_ptr<SleepInhibitor> inhibitor)
    : inhibitor_(std::move(inhibitor)) {}

IOSBackgroundAudioService::~IOSBackgroundAudioService() {
    // Destruction while running still gives the inhibitor back; a null inhibitor leaves only the
    // flag to keep.
    if (isPlaying_ && inhibitor_)
        inhibitor_->release();
}

void IOSBackgroundAudioService::start() {
    if (isPlaying_) {
        Log::line(QStringLiteral("ℹ️ [IOSBackgroundAudioService] 后台保活已在运行"));
        return;
    }
    if (inhibitor_)
        inhibitor_->acquire();
    isPlaying_ = true;
    Log::line(QStringLiteral("✅ [IOSBackgroundAudioService] 后台保活已启动"));
}

void IOSBackgroundAudioService::stop() {
    if (!isPlaying_)
        return;
    if (inhibitor_)
        inhibitor_->release();
    isPlaying_ = false;
    Log::line(QStringLiteral("🛑 [IOSBackgroundAudioService] 后台保活已停止"));
}

} // namespace corvale
