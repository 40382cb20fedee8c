/*
 * Keeps the single registered factory in a function-local static, built on first use, so a
 * registration made during static initialisation still finds it constructed; registering again
 * replaces the earlier one.
 */
#include "Controllers/SupportFormContract.h"

namespace corvale {

namespace {
SupportFormContract::Factory& installedSupportFormFactory() {
    static SupportFormContract::Factory factory;
    return factory;
}
} // namespace

SupportFormContract::SupportFormContract(QWidget* parent)
    : ViewController(parent) {}

void SupportFormContract::setFactory(Factory factory) {
    installedSupportFormFactory() = std::move(factory);
}

SupportFormContract* SupportFormContract::make() {
    const auto& factory = installedSupportFormFactory();
    return factory ? factory() : nullptr;
}

} // namespace corvale
