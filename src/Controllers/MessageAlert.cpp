/*
 * Builds a one-button alert and gives it to the presenter; with a null presenter it creates
 * nothing, drops the handler and returns null, so callers using the result must check it.
 */
#include "Controllers/MessageAlert.h"

#include "platform/core/Localization.h"
#include "platform/ui/AlertController.h"

namespace corvale {

AlertController* presentMessageAlert(ViewController* presenter, const QString& message, std::function<void()> handler,
                                     const QString& title) {
    if (!presenter)
        return nullptr;
    auto* alert = new AlertController(title, message, AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::normal, std::move(handler)});
    presenter->present(alert, true);
    return alert;
}

} // namespace corvale
