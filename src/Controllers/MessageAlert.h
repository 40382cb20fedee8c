#pragma once

#include <QString>

#include <functional>

namespace corvale {

class AlertController;
class ViewController;

// The account and support screens' one-button alert: no title unless given, the message, and "commonOK", which
// runs `handler` (when given) after the alert has closed. Presented animated by `presenter`; returns the alert.
AlertController* presentMessageAlert(ViewController* presenter, const QString& message,
                                     std::function<void()> handler = {}, const QString& title = {});

} // namespace corvale
