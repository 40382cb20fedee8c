#pragma once

#include "Services/ServerRequest.h"

#include <QObject>

#include <optional>

namespace corvale {

class AlertPresenter;

// The update check of every cold start: asks the server, offers an optional update that can be put off, or shows
// a forced one that comes back after every tap, and opens the store page. Main thread.
class UpdateService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateService)
public:
    static UpdateService& shared();
    UpdateService(ServerRequest request, AlertPresenter& alerts, QObject* parent = nullptr);
    ~UpdateService() override;

    void checkForUpdate();
    void showOptionalUpdateAlert(const QString& url, const std::optional<QString>& desc);
    void showForcedUpdateAlert(const QString& url, const std::optional<QString>& desc);
    // Opens the store page outside the app; only an https address (http on loopback) is opened.
    void openStorePage(const QString& url, QObject* presenter);
    void showOpenFailedAlert(QObject* presenter);
    [[nodiscard]] QObject* topViewController() const;

    [[nodiscard]] bool isChecking() const { return checkCancellable_.has_value(); }

private:
    ServerRequest request_;
    AlertPresenter& alerts_;
    std::optional<AnyCancellable> checkCancellable_;
    quint64 checkId_ = 0;
};

} // namespace corvale
