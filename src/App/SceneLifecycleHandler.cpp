#include "App/SceneLifecycleHandler.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

namespace corvale {

SceneLifecycleHandler::SceneLifecycleHandler(QObject* parent)
    : QObject(parent) {}

void SceneLifecycleHandler::finishColdLaunch() {
    MainQueue::after(coldLaunchEndDelayMs, this, [this] {
        isColdLaunch_ = false;
        Log::line(QStringLiteral("✅ [SceneDelegate] 冷启动完成"));
        emit coldLaunchFinished();
    });
}

} // namespace corvale
