#pragma once

#include "platform/ui/ViewController.h"

#include <QString>

namespace corvale {

class Button;
class Label;
class ScrollView;

// A page sheet with a show's name and its whole description in a scrolling text area; closed by its button, by
// the grabber or by Esc. The texts are fixed for the sheet's life. GUI thread only.
class DescriptionViewController final : public ViewController {
    Q_OBJECT
public:
    DescriptionViewController(QString videoName, QString descriptionText, QWidget* parent = nullptr);

    [[nodiscard]] const QString& videoName() const { return videoName_; }
    [[nodiscard]] const QString& descriptionText() const { return descriptionText_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Button* closeButton() const { return closeButton_; }
    [[nodiscard]] ScrollView* scrollView() const { return scrollView_; }
    [[nodiscard]] Label* descriptionLabel() const { return descriptionLabel_; }

    void closeButtonTapped();
    // Sizes the scroll range to the whole description, never below the visible height.
    void updateContentSize();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void configureSheet();

    QString videoName_;
    QString descriptionText_;
    View* headerView_;
    View* separatorView_;
    Label* titleLabel_;
    Button* closeButton_;
    ScrollView* scrollView_;
    Label* descriptionLabel_;
};

} // namespace corvale
