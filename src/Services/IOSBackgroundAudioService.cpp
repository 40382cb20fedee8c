#include "Services/IOSBackgroundAudioService.h"

#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/SleepInhibitor.h"

#include <mutex>

namespace corvale {

namespace {
std::unique_ptr<IOSBackgroundAudioService>& sharedIOSBackgroundAudioServiceSlot() {
    static std::unique_ptr<IOSBackgroundAudioService> slot;
    return slot;
}
} // namespace

IOSBackgroundAudioService& IOSBackgroundAudioService::shared() {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { SharedInstances::registerReset([] { sharedIOSBackgroundAudioServiceSlot().reset(); }); });
    auto& slot = sharedIOSBackgroundAudioServiceSlot();
    if (!slot)
        slot = std::make_unique<IOSBackgroundAudioService>(std::make_unique<DBusSleepInhibitor>());
    return *slot;
}

IOSBackgroundAudioService::IOSBackgroundAudioService(std::unique_ptr<SleepInhibitor> inhibitor)
    : inhibitor_(std::move(inhibitor)) {}

IOSBackgroundAudioService::~IOSBackgroundAudioService() {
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
