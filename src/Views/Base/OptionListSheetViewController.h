#pragma once

#include "Views/Base/BaseSheetViewController.h"

#include <QList>

#include <functional>
#include <vector>

namespace corvale {

class Button;
class StackView;

// A titled bottom sheet with one row of option buttons, the current one marked. A tap marks the new choice,
// reports its value at once and closes the sheet 0.2 s later; a tap on the backdrop closes it without a report.
// Presented over full screen with a cross-dissolve. GUI thread only.
class OptionListSheetViewController final : public BaseSheetViewController {
    Q_OBJECT
public:
    struct Option {
        QString displayText;
        int value = 0;
    };

    OptionListSheetViewController(const QString& sheetTitle, std::vector<Option> options, int selectedValue,
                                  std::function<void(int value)> onSelected, QWidget* parent = nullptr);

    [[nodiscard]] const QList<Button*>& optionButtons() const { return optionButtons_; }
    [[nodiscard]] StackView* stackView() const { return stackView_; }
    [[nodiscard]] int selectedValue() const { return selectedValue_; }
    // The buttons' action.
    void optionTapped(Button* sender);

protected:
    void viewDidLoad() override;
    [[nodiscard]] qreal preferredPanelHeight(qreal width) const override;
    void layoutPanelContent() override;

private:
    void restyleButtons();

    QString sheetTitle_;
    std::vector<Option> options_;
    int selectedValue_;
    std::function<void(int)> onSelected_;
    QList<Button*> optionButtons_;
    StackView* stackView_;
};

} // namespace corvale
