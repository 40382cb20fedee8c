#pragma once

#include "platform/ui/ViewController.h"

namespace corvale {

class ImageView;
class Label;

// What a tab shows until its screen lands: the tab's title in the navigation bar and its symbol with a short note
// in the middle. GUI thread only.
class TabPlaceholderViewController final : public ViewController {
    Q_OBJECT
public:
    TabPlaceholderViewController(const QString& titleKey, const QString& symbolName, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString titleKey_;
    QString symbolName_;
    ImageView* iconView_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* messageLabel_ = nullptr;
};

} // namespace corvale
