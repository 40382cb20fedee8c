#pragma once

#include "Services/AlertPresenter.h"

namespace corvale {

// Lets the services show alerts in the app's window: the screen on top is the window's root or whatever it
// presents, topmost first; alerts are in-window alert cards. Main thread.
class WindowAlertPresenter final : public AlertPresenter {
public:
    [[nodiscard]] QObject* topViewController() override;
    void present(QObject* presenter, const Alert& alert) override;
};

} // namespace corvale
