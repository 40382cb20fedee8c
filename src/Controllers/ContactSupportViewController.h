#pragma once

#include "Controllers/SupportFormContract.h"
#include "Services/FeedbackService.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace corvale {

class DiffableDataSource;
class TableView;

// The navigation controller a presented support form sits in: the form is a portrait screen.
class PortraitNavigationController final : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
};

// The support form: pick an issue type, describe the problem, and send; the mail program opens a prefilled draft
// (the app never sends mail itself). Opened from the profile tab or the settings (pushed) and from the show page
// (presented, with the show and episode as context). GUI thread only.
class ContactSupportViewController final : public SupportFormContract {
    Q_OBJECT
public:
    explicit ContactSupportViewController(QWidget* parent = nullptr);
    ~ContactSupportViewController() override;

    [[nodiscard]] std::optional<int> selectedIssueTypeIndex() const { return selectedIssueTypeIndex_; }
    [[nodiscard]] QString issueDescription() const { return issueDescription_; }
    [[nodiscard]] TableView* tableView() const { return tableView_; }
    // The loading alert while a mail is being written, if any.
    [[nodiscard]] AlertController* loadingAlert() const { return loadingAlert_; }

    void sendButtonTapped();
    void closeTapped();
    // What the grid and the description report (as a tap and typing would).
    void selectIssueType(int index);
    void setIssueDescription(const QString& text);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void updateCloseButton();
    void applySnapshot();
    void scrollToDescription();
    void sendSupportEmail();
    void finishSending(const std::optional<QString>& failure);
    void showAlert(const QString& message);

    std::unique_ptr<DiffableDataSource> dataSource_;
    std::optional<int> selectedIssueTypeIndex_;
    QString issueDescription_;
    TableView* tableView_;
    QPointer<AlertController> loadingAlert_;
    QPointer<FeedbackService> feedback_;
};

} // namespace corvale
