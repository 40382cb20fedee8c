#pragma once

#include "Models/UserInfo.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Publisher.h"
#include "platform/ui/ViewController.h"

#include <QHash>

#include <memory>
#include <vector>

namespace corvale {

class AccountBindingCell;
class ActivityIndicatorView;
class DiffableDataSource;
class SettingsItemCell;
class TableView;

// The signed-in account: the header card, the multi-device sync switch, the e-mail and Apple ID bindings, and
// changing the password, signing out (keeping or clearing the local favourites and history) and deleting the
// account. GUI thread only.
class AccountSettingsViewController final : public ViewController {
    Q_OBJECT
public:
    enum class AccountRow { userInfo, syncToggle, emailBinding, appleBinding, changePassword, logout, deleteAccount };
    enum class AppleAuthorizationPurpose { none, emailBinding, appleBinding };
    inline static const QString syncDataEnabledKey = QStringLiteral("sync_data_enabled");

    explicit AccountSettingsViewController(QWidget* parent = nullptr);
    ~AccountSettingsViewController() override;

    // The rows on screen, in order.
    [[nodiscard]] QList<AccountRow> rows() const;
    [[nodiscard]] bool isBound(const QString& key) const { return bindingStatus_.value(key, false); }
    [[nodiscard]] TableView* tableView() const { return tableView_; }
    [[nodiscard]] ActivityIndicatorView* activityIndicator() const { return activityIndicator_; }
    // The unmasked address of the account's e-mail sign-in, when it has one.
    [[nodiscard]] static std::optional<QString> boundEmail();

    // A tap on `row`.
    void selectRow(AccountRow row);
    void syncSwitchChanged(bool on);
    void refreshUser();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void applySnapshot();
    void updateBindingStatus(const UserInfo& user);
    void handleEmailBindingTap();
    void openEmailBinding(const QString& identityToken);
    void openChangePassword();
    void confirmLogout();
    void confirmDeleteAccount();
    void deleteAccount();
    void showDeleteAccountSuccess();
    void signOut(bool keepLocalData);
    void leaveAfterSignOut();
    void startAppleAuthorization(AppleAuthorizationPurpose purpose);
    void bindAppleID(const QString& identityToken);
    void showAlert(const QString& message);
    [[nodiscard]] static QString rowId(AccountRow row);
    void configureBindingCell(AccountBindingCell* cell, AccountRow row) const;

    CancellableSet cancellables_;
    std::unique_ptr<DiffableDataSource> dataSource_;
    TableView* tableView_;
    ActivityIndicatorView* activityIndicator_;
    SettingsItemCell* sizingCell_ = nullptr;
    AccountBindingCell* bindingSizingCell_ = nullptr;
    QHash<QString, bool> bindingStatus_;
    AppleAuthorizationPurpose appleAuthorizationPurpose_ = AppleAuthorizationPurpose::none;
    std::vector<NotificationToken> observers_;
};

} // namespace corvale
