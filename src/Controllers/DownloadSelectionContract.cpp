/*
 * Keeps one factory for the whole process: setFactory replaces it and make calls it, so a caller
 * gets a picker knowing only the contract. While the stored factory is empty, make returns null.
 */
#include "Controllers/DownloadSelectionContract.h"

namespace corvale {

namespace {
DownloadSelectionContract::Factory& installedDownloadSelectionFactory() {
    // Constructed on first use, so even a registration made during static initialisation finds it
    // ready.
    static DownloadSelectionContract::Factory factory;
    return factory;
}
} // namespace

DownloadSelectionContract::DownloadSelectionContract(QWidget* parent)
    : ViewController(parent) {}

void DownloadSelectionContract::setFactory(Factory factory) {
    installedDownloadSelectionFactory() = std::move(factory);
}

DownloadSelectionContract* DownloadSelectionContract::make(const Arguments& arguments) {
    const auto& factory = installedDownloadSelectionFactory();
    return factory ? factory(arguments) : nullptr;
}

} // namespace corvale
