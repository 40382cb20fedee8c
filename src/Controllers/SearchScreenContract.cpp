#include "Controllers/SearchScreenContract.h"

namespace corvale {

namespace {
SearchScreenContract::Factory& installedSearchScreenFactory() {
    static SearchScreenContract::Factory factory;
    return factory;
}
} // namespace

SearchScreenContract::SearchScreenContract(QWidget* parent)
    : ViewController(parent) {}

void SearchScreenContract::setFactory(Factory factory) {
    installedSearchScreenFactory() = std::move(factory);
}

SearchScreenContract* SearchScreenContract::make() {
    const auto& factory = installedSearchScreenFactory();
    return factory ? factory() : nullptr;
}

} // namespace corvale
