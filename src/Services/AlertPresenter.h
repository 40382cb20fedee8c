#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace corvale {

// How a service shows an alert without knowing the screens: the UI installs a presenter that finds the screen on
// top of the key window and shows an in-window alert there. Without one, no screen is found and nothing is shown.
// Main thread.
class AlertPresenter {
public:
    struct Action {
        enum class Style { defaultStyle, cancel, destructive };
        QString title;
        Style style = Style::defaultStyle;
        std::function<void()> handler; // may be empty: the button only closes the alert
    };
    struct Alert {
        QString title; // may be empty: no title
        QString message;
        QList<Action> actions;
    };

    virtual ~AlertPresenter() = default;
    // The screen on top of the key window; null when there is none.
    [[nodiscard]] virtual QObject* topViewController() = 0;
    virtual void present(QObject* presenter, const Alert& alert) = 0;

    // The installed presenter, or one that finds no screen.
    [[nodiscard]] static AlertPresenter& shared();
    static void setShared(std::unique_ptr<AlertPresenter> presenter);
};

} // namespace corvale
