#include "App/HistoryUploadHandler.h"

#include "Services/HistoryUploadServiceProtocol.h"
#include "platform/core/Log.h"

#include <QPointer>

namespace corvale {

HistoryUploadHandler::HistoryUploadHandler(AppLifecycle& lifecycle, QObject* parent)
    : QObject(parent)
    , lifecycle_(lifecycle) {}

void HistoryUploadHandler::uploadPendingHistory(HistoryUploadServiceProtocol& historyService,
                                                std::shared_ptr<BackgroundTaskBox> box) {
    QPointer<HistoryUploadHandler> self(this);
    ++running_;
    historyService.uploadPendingHistory()
        .sink(
            [self, box](Completion) {
                if (!self)
                    return;
                --self->running_;
                Log::line(QStringLiteral("✅ [SceneDelegate] 后台历史记录上传完成"));
                self->endTask(box);
                emit self->uploadFinished();
            },
            [](std::monostate) {})
        .store(uploads_);
}

void HistoryUploadHandler::handleExpiration(const std::shared_ptr<BackgroundTaskBox>& box) {
    // The upload goes on; entries it has not marked uploaded stay pending for the next time.
    Log::line(QStringLiteral("⚠️ [SceneDelegate] 后台任务即将过期"));
    endTask(box);
}

void HistoryUploadHandler::endTask(const std::shared_ptr<BackgroundTaskBox>& box) {
    if (!box)
        return;
    lifecycle_.endBackgroundTask(box->identifier);
    box->identifier = AppLifecycle::invalidBackgroundTask;
}

} // namespace corvale
