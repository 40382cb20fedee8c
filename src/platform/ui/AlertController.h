#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <vector>

namespace corvale {

class Button;
class Label;
class ScrollView;

// An alert (a centred card) or an action sheet (a list over the bottom edge with its cancel action apart), shown
// inside the window over a dim backdrop. A tap on an action closes the alert and then runs the action's handler.
// A tap on the backdrop of an action sheet counts as its cancel action. Return runs the default action and Esc the
// cancel action; Tab walks the action buttons. Present it with
// ViewController::present. GUI thread only.
class AlertController final : public ViewController {
    Q_OBJECT
public:
    enum class Style { alert, actionSheet };
    struct Action {
        enum class Style { normal, cancel, destructive };
        QString title;
        Style style = Style::normal;
        std::function<void()> handler;
        // Shows a check mark beside the title (the current choice of a list).
        bool isChecked = false;
        bool isEnabled = true;
        // An icon before the title (a menu's rows); none when null.
        Image image;
    };

    AlertController(const QString& title, const QString& message, Style style, QWidget* parent = nullptr);

    void addAction(Action action);
    [[nodiscard]] const std::vector<Action>& actions() const { return actions_; }
    [[nodiscard]] QString alertTitle() const { return alertTitle_; }
    [[nodiscard]] QString message() const { return message_; }
    [[nodiscard]] Style preferredStyle() const { return style_; }
    // What a tap on action `index` does.
    void tapAction(int index);
    // The action Return runs: the one action to confirm (never a destructive one), else the cancel action of an
    // alert that offers nothing else; -1 when there is none.
    [[nodiscard]] int defaultActionIndex() const;
    // The action Esc runs: the cancel action, else the only action; -1 when the user must choose.
    [[nodiscard]] int escapeActionIndex() const;
    [[nodiscard]] View* card() const { return card_; }
    [[nodiscard]] QList<Button*> actionButtons() const { return buttons_; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void layoutAlert();
    void layoutSheet();
    void placeScrolledContent(qreal contentWidth, qreal contentHeight);

    QString alertTitle_;
    QString message_;
    Style style_;
    std::vector<Action> actions_;
    View* card_ = nullptr;
    View* cancelCard_ = nullptr;
    ScrollView* scroll_ = nullptr;
    bool revealedCheckedAction_ = false;
    Label* titleLabel_ = nullptr;
    Label* messageLabel_ = nullptr;
    QList<Button*> buttons_;
    QList<View*> separators_;
    bool handled_ = false;
};

} // namespace corvale
