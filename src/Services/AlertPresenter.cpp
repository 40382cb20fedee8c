#include "Services/AlertPresenter.h"

#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {

class NoScreenPresenter final : public AlertPresenter {
public:
    QObject* topViewController() override { return nullptr; }
    void present(QObject*, const Alert&) override {}
};

std::unique_ptr<AlertPresenter>& slot() {
    static std::unique_ptr<AlertPresenter> s;
    return s;
}

void registerAlertResetOnce() {
    static std::once_flag registered;
    std::call_once(registered, [] { SharedInstances::registerReset([] { slot().reset(); }); });
}

} // namespace

AlertPresenter& AlertPresenter::shared() {
    registerAlertResetOnce();
    if (!slot())
        slot() = std::make_unique<NoScreenPresenter>();
    return *slot();
}

void AlertPresenter::setShared(std::unique_ptr<AlertPresenter> presenter) {
    registerAlertResetOnce();
    slot() = std::move(presenter);
}

} // namespace corvale
