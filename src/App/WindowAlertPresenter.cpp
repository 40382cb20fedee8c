/*
 * Finds the screen an alert belongs on and turns a service's Alert into an AlertController shown
 * there. topViewController() hands the screen out as a plain QObject, which present() casts back.
 */
#include "App/WindowAlertPresenter.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"

namespace corvale {

QObject* WindowAlertPresenter::topViewController() {
    auto* window = qobject_cast<PhoneWindow*>(Screen::mainWindow());
    ViewController* top = window ? window->rootViewController() : nullptr;
    // A screen already being dismissed ends the walk: an alert presented on it would leave
    // together with it.
    while (top && top->presentedViewController() && !top->presentedViewController()->isBeingDismissed())
        top = top->presentedViewController();
    return top;
}

void WindowAlertPresenter::present(QObject* presenter, const Alert& alert) {
    // A null presenter, or one that is no ViewController, drops the alert here and none of its
    // handlers run.
    auto* screen = qobject_cast<ViewController*>(presenter);
    if (!screen)
        return;
    auto* controller = new AlertController(alert.title, alert.message, AlertController::Style::alert);
    for (const auto& action : alert.actions) {
        auto style = AlertController::Action::Style::normal;
        if (action.style == Action::Style::cancel)
            style = AlertController::Action::Style::cancel;
        else if (action.style == Action::Style::destructive)
            style = AlertController::Action::Style::destructive;
        controller->addAction({action.title, style, action.handler});
    }
    screen->present(controller, true);
}

} // namespace corvale
