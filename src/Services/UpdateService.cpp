#include "Services/UpdateService.h"

#include "Services/AlertPresenter.h"
#include "Services/ExternalURLPolicy.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/URLOpener.h"

#include <QPointer>
#include <QUrl>

#include <memory>
#include <mutex>

namespace corvale {

namespace {

const QString kTag = QStringLiteral("[UpdateService] ");

qint64 updateTypeOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return static_cast<qint64>(value.toDouble());
    default:
        return 0;
    }
}

} // namespace

UpdateService& UpdateService::shared() {
    return SharedSlot<UpdateService>::get(
        [] { return std::make_unique<UpdateService>(apiServerRequest(), AlertPresenter::shared()); });
}

UpdateService::UpdateService(ServerRequest request, AlertPresenter& alerts, QObject* parent)
    : QObject(parent)
    , request_(std::move(request))
    , alerts_(alerts) {}

UpdateService::~UpdateService() = default;

void UpdateService::checkForUpdate() {
    QPointer<UpdateService> self(this);
    auto publisher = Publisher<QVariantMap>::deferred(
        [request = request_] { return request(QStringLiteral("/qorn/version/check")); });
    const auto check = ++checkId_;
    checkCancellable_.reset();
    checkCancellable_ = publisher.sink(
        [self, check](const Completion& done) {
            if (done.isFailure())
                Log::line(QStringLiteral("❌ ") + kTag + QStringLiteral("版本检查失败: ") +
                          done.error->localizedDescription());
            // Cleared a turn later: a failure can arrive before sink() has even returned the subscription.
            MainQueue::async(self.data(), [self, check] {
                if (self && self->checkId_ == check)
                    self->checkCancellable_.reset();
            });
        },
        [self](const QVariantMap& response) {
            if (!self)
                return;
            const auto data = response.value(QStringLiteral("data"));
            if (response.isEmpty() || data.typeId() != QMetaType::QVariantMap) {
                Log::line(QStringLiteral("⚠️ ") + kTag + QStringLiteral("版本检查响应数据无效"));
                return;
            }
            const auto object = data.toMap();
            const auto type = updateTypeOf(object.value(QStringLiteral("update_type")));
            const auto urlValue = object.value(QStringLiteral("url"));
            const auto url = urlValue.typeId() == QMetaType::QString ? urlValue.toString() : QString();
            const auto descValue = object.value(QStringLiteral("desc"));
            const auto desc =
                descValue.typeId() == QMetaType::QString ? std::optional<QString>(descValue.toString()) : std::nullopt;
            if (type == 3)
                self->showForcedUpdateAlert(url, desc);
            else if (type == 2)
                self->showOptionalUpdateAlert(url, desc);
        });
}

void UpdateService::showOptionalUpdateAlert(const QString& url, const std::optional<QString>& desc) {
    QObject* presenter = topViewController();
    if (!presenter)
        return;
    QPointer<UpdateService> self(this);
    QPointer<QObject> target(presenter);
    AlertPresenter::Alert alert;
    alert.title = qtTrId("updateTitle");
    alert.message = desc && !desc->isEmpty() ? *desc : alert.title;
    alert.actions.append({qtTrId("updateLater"), AlertPresenter::Action::Style::cancel, {}});
    alert.actions.append({qtTrId("updateNow"), AlertPresenter::Action::Style::defaultStyle, [self, url, target] {
                              if (self)
                                  self->openStorePage(url, target.data());
                          }});
    alerts_.present(presenter, alert);
}

void UpdateService::showForcedUpdateAlert(const QString& url, const std::optional<QString>& desc) {
    QObject* presenter = topViewController();
    if (!presenter)
        return;
    QPointer<UpdateService> self(this);
    QPointer<QObject> target(presenter);
    AlertPresenter::Alert alert;
    alert.title = qtTrId("updateTitle");
    alert.message = desc && !desc->isEmpty() ? *desc : alert.title;
    alert.actions.append({qtTrId("updateNow"), AlertPresenter::Action::Style::defaultStyle, [self, url, desc, target] {
                              if (self)
                                  self->openStorePage(url, target.data());
                              // The app stays unusable until it is updated: the alert comes back.
                              MainQueue::async([self, url, desc] {
                                  if (self)
                                      self->showForcedUpdateAlert(url, desc);
                              });
                          }});
    alerts_.present(presenter, alert);
}

void UpdateService::openStorePage(const QString& url, QObject* presenter) {
    const QUrl address(url, QUrl::StrictMode);
    if (url.isEmpty() || !ExternalURLPolicy::mayOpen(address)) {
        showOpenFailedAlert(presenter);
        return;
    }
    if (!URLOpener::open(address)) {
        QPointer<UpdateService> self(this);
        QPointer<QObject> target(presenter);
        MainQueue::async([self, target] {
            if (self)
                self->showOpenFailedAlert(target.data());
        });
    }
}

void UpdateService::showOpenFailedAlert(QObject* presenter) {
    if (!presenter)
        return;
    AlertPresenter::Alert alert;
    alert.message = qtTrId("updateOpenFailed");
    alert.actions.append({qtTrId("commonOK"), AlertPresenter::Action::Style::defaultStyle, {}});
    alerts_.present(presenter, alert);
}

QObject* UpdateService::topViewController() const {
    return alerts_.topViewController();
}

} // namespace corvale
