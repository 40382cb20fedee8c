#pragma once

#include <QObject>

#include <functional>

namespace corvale {

class Consent;

// Runs the consent flow once per process: a consent-information update, then the consent form when one is
// required. Lives on the main thread; every SDK answer is moved to the main queue before the flow goes on.
class ConsentCoordinator final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsentCoordinator)
public:
    explicit ConsentCoordinator(Consent& consent, QObject* parent = nullptr);

    // Calls `completion` on the main queue once both steps have answered, whatever the outcome.
    void requestConsent(QObject* presenter, std::function<void()> completion);

private:
    Consent& consent_;
};

} // namespace corvale
