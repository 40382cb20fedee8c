#include "Controllers/LoginScreenFactory.h"

namespace corvale {

namespace {
LoginScreenFactory::Factory& installedLoginScreenFactory() {
    static LoginScreenFactory::Factory factory;
    return factory;
}
} // namespace

void LoginScreenFactory::setFactory(Factory factory) {
    installedLoginScreenFactory() = std::move(factory);
}

ViewController* LoginScreenFactory::make() {
    const auto& factory = installedLoginScreenFactory();
    return factory ? factory() : nullptr;
}

} // namespace corvale
