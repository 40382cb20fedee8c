#pragma once

#include "platform/core/AppLifecycle.h"
#include "platform/core/Publisher.h"

#include <QObject>

#include <memory>

namespace corvale {

class HistoryUploadServiceProtocol;

// One background upload's task identifier, shared by the expiration handler and the upload so that whichever ends
// the task resets it. Main thread.
struct BackgroundTaskBox {
    AppLifecycle::BackgroundTaskIdentifier identifier = AppLifecycle::invalidBackgroundTask;
};

// Uploads the watch history that has not reached the cloud yet inside a background task, and ends the task when
// the upload is done or when the platform is about to expire it. Main thread.
class HistoryUploadHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryUploadHandler)
public:
    explicit HistoryUploadHandler(AppLifecycle& lifecycle, QObject* parent = nullptr);

    void uploadPendingHistory(HistoryUploadServiceProtocol& historyService, std::shared_ptr<BackgroundTaskBox> box);
    void handleExpiration(const std::shared_ptr<BackgroundTaskBox>& box);
    // Whether an upload is still running (the app waits for it at quit).
    [[nodiscard]] bool isUploading() const { return running_ > 0; }

signals:
    void uploadFinished();

private:
    void endTask(const std::shared_ptr<BackgroundTaskBox>& box);

    AppLifecycle& lifecycle_;
    CancellableSet uploads_;
    int running_ = 0;
};

} // namespace corvale
