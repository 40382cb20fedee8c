#include "Services/AlertPresenter.h"

#include "platform/core/SharedSlot.h"

#include <mutex>

namespace corvale {

namespace {

class NoScreenPresenter final : public AlertPresenter {
public:
    QObject* topViewController() override { return nullptr; }
    void present(QObject*, const Alert&) override {}
};

using Slot = SharedSlot<AlertPresenter, NoScreenPresenter>;

} // namespace

AlertPresenter& AlertPresenter::shared() {
    return Slot::get();
}

void AlertPresenter::setShared(std::unique_ptr<AlertPresenter> presenter) {
    Slot::set(std::move(presenter));
}

} // namespace corvale
