#include "Views/FullscreenPlayerContract.h"

namespace corvale {

namespace {
FullscreenPlayerContract::Factory& installed() {
    static FullscreenPlayerContract::Factory factory;
    return factory;
}
} // namespace

FullscreenPlayerContract::FullscreenPlayerContract(QWidget* parent)
    : ViewController(parent) {}

void FullscreenPlayerContract::setFactory(Factory factory) {
    installed() = std::move(factory);
}

FullscreenPlayerContract* FullscreenPlayerContract::make(const Arguments& arguments) {
    const auto& factory = installed();
    return factory ? factory(arguments) : nullptr;
}

} // namespace corvale
