#pragma once

#include "platform/ui/ViewController.h"

#include <QList>

namespace corvale {

class NavigationBar;

// A stack of screens with a bar on top. Pushing slides the new screen in from the right; popping slides it out and
// deletes it. The bar can be hidden (screens with their own headers hide it). GUI thread only.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);

    void pushViewController(ViewController* controller, bool animated);
    // Pops the top screen (never the root); returns it until it is deleted later.
    ViewController* popViewController(bool animated);
    void popToRootViewController(bool animated);
    void setViewControllers(const QList<ViewController*>& controllers);
    [[nodiscard]] QList<ViewController*> viewControllers() const;
    [[nodiscard]] ViewController* topViewController() const;

    [[nodiscard]] NavigationBar* navigationBar() const { return bar_; }
    [[nodiscard]] bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void layoutSubviews() override;
    // Esc goes back from a pushed screen, as the back button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QRectF contentFrame() const;
    void updateBar();

    NavigationBar* bar_ = nullptr;
    QList<QPointer<ViewController>> stack_;
    bool barHidden_ = false;
};

} // namespace corvale
