#pragma once

#include "platform/ui/ViewController.h"

#include <QList>

#include <functional>

namespace corvale {

class Button;

// Tabs along the bottom edge (49 points above the home indicator), one screen per tab; only the selected screen
// is shown. GUI thread only.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    struct Tab {
        ViewController* controller = nullptr;
        QString title;
        QString symbolName;
        QString selectedSymbolName;
    };
    static constexpr qreal tabBarHeight = 49;

    explicit TabBarController(QWidget* parent = nullptr);

    void setTabs(const QList<Tab>& tabs);
    [[nodiscard]] QList<ViewController*> viewControllers() const;
    [[nodiscard]] int selectedIndex() const { return selected_; }
    [[nodiscard]] ViewController* selectedViewController() const;
    void setSelectedIndex(int index);
    void setTabTitle(int index, const QString& title);
    // Asked before a tap selects a tab; false keeps the current one.
    void setShouldSelect(std::function<bool(int index)> predicate) { shouldSelect_ = std::move(predicate); }
    void setTintColor(const DynamicColor& color);
    // The colour of the tabs that are not selected (system gray unless set).
    void setUnselectedItemTintColor(const DynamicColor& color);
    void setTabBarHidden(bool hidden);
    [[nodiscard]] bool isTabBarHidden() const { return barHidden_; }
    [[nodiscard]] View* tabBar() const { return bar_; }
    [[nodiscard]] Button* tabButton(int index) const;

signals:
    void selectedIndexChanged(int index);

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void layoutSubviews() override;

private:
    void refreshButtons();

    View* bar_ = nullptr;
    QList<Tab> tabs_;
    QList<Button*> buttons_;
    int selected_ = -1;
    DynamicColor tint_;
    DynamicColor unselectedTint_;
    bool barHidden_ = false;
    std::function<bool(int)> shouldSelect_;
};

} // namespace corvale
