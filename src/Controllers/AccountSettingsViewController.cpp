/*
 * Shows the signed-in account as a table and carries out what its rows offer: binding an e-mail or
 * Apple sign-in, changing the password, the sync switch, signing out and deleting the account. The
 * rows come from a snapshot that applySnapshot() rebuilds from the binding status, so a change of
 * status shows only after that call. Bindings are marked locally as soon as they succeed, then
 * refreshUser() replaces them with what the server reports. Asynchronous callbacks hold the screen
 * through a QPointer and do nothing to it once it is destroyed. Both ways of ending the session go
 * through signOut().
 */
#include "Controllers/AccountSettingsViewController.h"

#include "Controllers/ChangePasswordViewController.h"
#include "Controllers/EmailBindViewController.h"
#include "Controllers/MessageAlert.h"
#include "Networking/APIService.h"
#include "Services/AppNotificationNames.h"
#include "Services/CredentialRules.h"
#include "Services/FirebaseSyncService.h"
#include "Services/UserService.h"
#include "Views/AccountSettingsCells.h"
#include "Views/Base/SettingsItemCell.h"
#include "Views/Base/ValidationUtils.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/PlatformSignIn.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/DiffableDataSource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace corvale {

namespace {

// Both halves are required: a stored user without a token, or a token without a user, counts as
// signed out, and then neither the profile is fetched nor sync started.
bool accountSignedIn() {
    auto& users = UserService::shared();
    return users.currentUser().has_value() && users.userToken().has_value();
}

// Asks the given user's own sign-in list and not the screen's bindingStatus_, which may have been
// filled from an earlier copy. A user without a list has no type at all.
bool hasAuthType(const UserInfo& user, qint64 type) {
    if (!user.auths)
        return false;
    for (const auto& auth : *user.auths)
        if (auth.authType == type)
            return true;
    return false;
}

} // namespace

AccountSettingsViewController::AccountSettingsViewController(QWidget* parent)
    : ViewController(parent)
    , tableView_(new TableView(TableView::Style::insetGrouped, this))
    , activityIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::medium, this)) {
    // With this set, stopAnimating() is all the callbacks need to call; nothing else here hides
    // the spinner.
    activityIndicator_->setHidesWhenStopped(true);
}

// Defaulted in this file, where DiffableDataSource is a complete type, because destroying the
// object held by dataSource_ needs its definition.
AccountSettingsViewController::~AccountSettingsViewController() = default;

// The enum's number as text is the row's identity in the snapshot. Wherever a row is read back,
// toInt() and a cast to AccountRow undo this, so the two directions must stay in step.
QString AccountSettingsViewController::rowId(AccountRow row) {
    return QString::number(int(row));
}

// The order matters: setupUI() creates the data source that applySnapshot() needs, and the binding
// status has to be known before the snapshot decides whether the password row is shown. The cached
// user fills the table at once; fresh data follows from viewWillAppear().
void AccountSettingsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    // A sign-out from elsewhere (an expired session, a sign-in on another device) leaves no account to show.
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        AppNotificationNames::userDidLogout, this, [this](const Notification&) { leaveAfterSignOut(); }, true));
    if (const auto user = UserService::shared().currentUser())
        updateBindingStatus(*user);
    applySnapshot();
}

// Runs again when a pushed screen is left, so a change made there is picked up by the new fetch.
void AccountSettingsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(true);
    refreshUser();
}

void AccountSettingsViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The table starts below the top safe area but reaches the bottom edge, as only the top inset
    // is taken off.
    tableView_->setFrame(bounds().adjusted(0, safeAreaInsets().top(), 0, 0));
    const QSizeF spinner = activityIndicator_->sizeHint();
    // Centred on the whole screen: at a width of 400 a spinner 20 wide starts at 190. It is raised
    // afterwards so that the table, its sibling, does not cover it.
    activityIndicator_->setFrame(
        QRectF(QPointF((width() - spinner.width()) / 2, (height() - spinner.height()) / 2), spinner));
    activityIndicator_->raise();
}

void AccountSettingsViewController::setupUI() {
    setTitle(Localization::text("accountSettings"));
    setBackgroundColor(SystemColor::systemBackground());
    // The identifiers registered here must match the cell types the data source's callback casts
    // to; its static_cast would not notice a mismatch.
    tableView_->registerCell<AccountUserInfoCell>(AccountUserInfoCell::reuseIdentifier);
    tableView_->registerCell<AccountBindingCell>(AccountBindingCell::reuseIdentifier);
    tableView_->registerCell<AccountActionCell>(AccountActionCell::reuseIdentifier);
    tableView_->registerCell<SettingsItemCell>(QStringLiteral("DefaultCell"));
    // Two hidden cells serve only to measure. They are configured with the same content as the
    // visible ones, so a row's height follows its real text.
    sizingCell_ = new SettingsItemCell(this);
    sizingCell_->hide();
    bindingSizingCell_ = new AccountBindingCell(this);
    bindingSizingCell_->hide();
    QPointer<AccountSettingsViewController> self(this);
    // Shared by measuring and display, which keeps both in agreement. It reads the stored switch
    // value at each call, and a setting that was never stored shows as off. It captures nothing,
    // so it does not depend on the screen being alive.
    const auto syncModel = [] {
        SettingsItemCell::ViewModel model;
        model.iconBackgroundColor = DynamicColor::clear();
        model.title = Localization::text("settingsSyncData");
        model.subtitle = Localization::text("settingsSyncDataDescription");
        model.showsSwitch = true;
        model.switchValue = UserDefaults::standard().boolean(syncDataEnabledKey).value_or(false);
        return model;
    };
    tableView_->heightForRow = [self, syncModel](const IndexPath& path, qreal width) -> qreal {
        // This callback is installed before dataSource_ is created below, so a height asked for in
        // between gets the default of 56.
        if (!self || !self->dataSource_)
            return 56;
        const auto row = AccountRow(self->dataSource_->snapshot().itemIdentifier(path).toInt());
        switch (row) {
        case AccountRow::userInfo:
            return 140;
        case AccountRow::changePassword:
        case AccountRow::logout:
        case AccountRow::deleteAccount:
            return AccountActionCell::rowHeight;
        case AccountRow::emailBinding:
        case AccountRow::appleBinding:
            // The shared measuring cell is overwritten for each binding row, so its height must be
            // read right after it is configured.
            self->configureBindingCell(self->bindingSizingCell_, row);
            return self->bindingSizingCell_->preferredHeight(width);
        case AccountRow::syncToggle:
            // The empty handler keeps the measuring cell from ever changing the sync setting.
            self->sizingCell_->configure(syncModel(), {});
            return self->sizingCell_->preferredHeight(width);
        }
        return 56;
    };
    tableView_->onSelectRow = [self](const IndexPath& path) {
        if (self && self->dataSource_)
            self->selectRow(AccountRow(self->dataSource_->snapshot().itemIdentifier(path).toInt()));
    };
    // The callback turns an item's identity into a filled cell. Every branch sets the whole
    // content again, since a dequeued cell may have served another row before.
    dataSource_ = std::make_unique<DiffableDataSource>(
        tableView_,
        [self, syncModel](CollectionView* view, const IndexPath& path, const QString& item) -> CollectionViewCell* {
            const auto row = AccountRow(item.toInt());
            CollectionViewCell* cell = nullptr;
            const auto& blue = SystemColor::systemBlue();
            switch (row) {
            case AccountRow::userInfo: {
                auto* header = static_cast<AccountUserInfoCell*>(
                    view->dequeueReusableCell(AccountUserInfoCell::reuseIdentifier, path));
                // Without a current user, as after a sign-out while the screen is still up, the
                // header is returned without being configured.
                if (const auto user = UserService::shared().currentUser())
                    header->configure(*user);
                return header; // the card stands on the table's background, not in a group
            }
            case AccountRow::syncToggle: {
                auto* sync =
                    static_cast<SettingsItemCell*>(view->dequeueReusableCell(QStringLiteral("DefaultCell"), path));
                // The handler reaches the screen through the guarded pointer, so a switch that
                // outlives the screen changes nothing.
                sync->configure(syncModel(), [self](bool on) {
                    if (self)
                        self->syncSwitchChanged(on);
                });
                cell = sync;
                break;
            }
            case AccountRow::emailBinding:
            case AccountRow::appleBinding: {
                auto* binding = static_cast<AccountBindingCell*>(
                    view->dequeueReusableCell(AccountBindingCell::reuseIdentifier, path));
                if (self)
                    self->configureBindingCell(binding, row);
                cell = binding;
                break;
            }
            case AccountRow::changePassword:
            case AccountRow::logout:
            case AccountRow::deleteAccount: {
                auto* action = static_cast<AccountActionCell*>(
                    view->dequeueReusableCell(AccountActionCell::reuseIdentifier, path));
                // Three rows share one cell type and differ only in title, symbol and colour;
                // selectRow() gives them their separate actions.
                if (row == AccountRow::changePassword)
                    action->configure(Localization::text("accountChangePassword"), QStringLiteral("lock.fill"), blue);
                else if (row == AccountRow::logout)
                    action->configure(Localization::text("authLogout"), QStringLiteral("arrow.right.square.fill"),
                                      SystemColor::systemOrange());
                else
                    action->configure(Localization::text("accountDeleteAccount"), QStringLiteral("trash.fill"),
                                      SystemColor::systemRed());
                cell = action;
                break;
            }
            }
            // Grouped rows get their decoration according to their position, which is why the path
            // is passed along with the cell.
            if (self)
                self->tableView_->decorateCell(cell, path);
            return cell;
        });
    // The table is given a plain pointer while dataSource_ keeps ownership, so the data source has
    // to remain in place as long as the table may ask it for cells.
    tableView_->setDataSource(dataSource_.get());
}

// Fills both the visible cells and the hidden measuring cell, so a change here affects the row
// heights too. Any row other than emailBinding is treated as the Apple one; callers pass only
// these two.
void AccountSettingsViewController::configureBindingCell(AccountBindingCell* cell, AccountRow row) const {
    const auto& blue = SystemColor::systemBlue();
    if (row == AccountRow::emailBinding) {
        const auto email = boundEmail();
        // The address is shown masked, and an empty one is passed as no value at all, so the cell
        // is not given an empty text to show.
        cell->configure(QStringLiteral("envelope.fill"), Localization::text("accountEmailBinding"),
                        email && !email->isEmpty() ? std::optional<QString>(ValidationUtils::maskEmail(*email))
                                                   : std::nullopt,
                        isBound(QStringLiteral("email")), blue);
    } else {
        cell->configure(QStringLiteral("applelogo"), Localization::text("accountAppleBinding"), std::nullopt,
                        isBound(QStringLiteral("apple")), blue);
    }
}

// Reads the rows back from the applied snapshot, in display order, so the list reflects what the
// table was last given. Before setupUI() has made the data source it is empty.
QList<AccountSettingsViewController::AccountRow> AccountSettingsViewController::rows() const {
    QList<AccountRow> out;
    if (!dataSource_)
        return out;
    for (const auto& id : dataSource_->snapshot().itemIdentifiers())
        out << AccountRow(id.toInt());
    return out;
}

// Builds the full list anew each time and lets the data source work out the difference. The
// sections are appended before their items, as each item names the section it goes into.
void AccountSettingsViewController::applySnapshot() {
    if (!dataSource_)
        return;
    DiffableSnapshot snapshot;
    snapshot.appendSections(
        {QStringLiteral("userInfo"), QStringLiteral("sync"), QStringLiteral("binding"), QStringLiteral("actions")});
    snapshot.appendItems({rowId(AccountRow::userInfo)}, QStringLiteral("userInfo"));
    snapshot.appendItems({rowId(AccountRow::syncToggle)}, QStringLiteral("sync"));
    snapshot.appendItems({rowId(AccountRow::emailBinding), rowId(AccountRow::appleBinding)}, QStringLiteral("binding"));
    // Changing the password makes sense only with an e-mail sign-in: with one bound the section
    // holds three rows, otherwise just sign-out and deletion.
    QStringList actions;
    if (isBound(QStringLiteral("email")))
        actions << rowId(AccountRow::changePassword);
    actions << rowId(AccountRow::logout) << rowId(AccountRow::deleteAccount);
    snapshot.appendItems(actions, QStringLiteral("actions"));
    // A row that keeps its identity must not keep a stale look: every visible row is filled again.
    snapshot.reconfigureItems(snapshot.itemIdentifiers());
    dataSource_->apply(snapshot);
    // A row can keep its identity and still need another height, for instance when the bound
    // address appears under the e-mail title, so the layout is computed again.
    tableView_->invalidateLayout();
}

// Starts from an empty map so that a binding the server no longer lists disappears. Only true is
// ever stored: an unbound sign-in is a missing key and not a false value. A user without a sign-in
// list therefore ends with nothing bound, and types other than the three below are ignored.
void AccountSettingsViewController::updateBindingStatus(const UserInfo& user) {
    bindingStatus_.clear();
    if (!user.auths)
        return;
    for (const auto& auth : *user.auths) {
        if (auth.authType == 4)
            bindingStatus_.insert(QStringLiteral("email"), true);
        else if (auth.authType == 2)
            bindingStatus_.insert(QStringLiteral("google"), true);
        else if (auth.authType == 1)
            bindingStatus_.insert(QStringLiteral("apple"), true);
    }
}

// Picks the best address known for the e-mail sign-in, or none when the account has no such
// sign-in, even if the profile carries an address. The result may still be masked or empty, so
// callers check for emptiness.
std::optional<QString> AccountSettingsViewController::boundEmail() {
    const auto user = UserService::shared().currentUser();
    if (!user || !user->auths)
        return std::nullopt;
    std::optional<AuthData> emailAuth;
    for (const auto& auth : *user->auths)
        if (auth.authType == 4) {
            // The first e-mail entry wins; later ones are not looked at.
            emailAuth = auth;
            break;
        }
    if (!emailAuth)
        return std::nullopt;
    const QString profileEmail = user->email;
    const auto authEmail = emailAuth->authEmail;
    // An asterisk marks an address as masked, so a profile address without one is complete and
    // takes precedence.
    if (!profileEmail.isEmpty() && !profileEmail.contains(QLatin1Char('*')))
        return profileEmail;
    // With no profile address the sign-in's own is returned as it is, whether missing, empty or
    // masked.
    if (profileEmail.isEmpty())
        return authEmail;
    // The profile carries a masked copy: the sign-in's own address is the real one when it is clean.
    if (authEmail && !authEmail->isEmpty() && !authEmail->contains(QLatin1Char('*')))
        return authEmail;
    // Both copies are masked, or the sign-in has none: a profile of a***@example.com is then
    // returned in that form, which is still good for display.
    return profileEmail;
}

// Brings the account up to date from the server. Signed out, it returns before the spinner starts,
// as no completion would come to stop it. A failed fetch only stops the spinner: the rows keep
// showing what was known before and no alert interrupts the user.
void AccountSettingsViewController::refreshUser() {
    if (!accountSignedIn())
        return;
    activityIndicator_->startAnimating();
    QPointer<AccountSettingsViewController> self(this);
    UserService::shared()
        .fetchUserInfo()
        .sink(
            [self](const Completion&) {
                if (self)
                    self->activityIndicator_->stopAnimating();
            },
            [self](const UserInfo& user) {
                if (!self)
                    return;
                // Status first, then snapshot: the snapshot's password row depends on the status
                // just read.
                self->updateBindingStatus(user);
                self->applySnapshot();
            })
        .store(cancellables_);
}

void AccountSettingsViewController::selectRow(AccountRow row) {
    switch (row) {
    case AccountRow::emailBinding:
        handleEmailBindingTap();
        break;
    case AccountRow::appleBinding:
        // A bound Apple sign-in is not offered for unbinding here; tapping its row does nothing.
        if (!isBound(QStringLiteral("apple")))
            startAppleAuthorization(AppleAuthorizationPurpose::appleBinding);
        break;
    case AccountRow::changePassword:
        openChangePassword();
        break;
    case AccountRow::logout:
        confirmLogout();
        break;
    case AccountRow::deleteAccount:
        confirmDeleteAccount();
        break;
    case AccountRow::userInfo:
    // Neither row acts on a tap: the card is only for reading, and the sync row works through its
    // switch.
    case AccountRow::syncToggle:
        break;
    }
}

// The choice is stored before anything else, so it holds even when no account is signed in; then
// switching on starts nothing yet. Switching off stops the sync without asking about the account.
void AccountSettingsViewController::syncSwitchChanged(bool on) {
    UserDefaults::standard().set(syncDataEnabledKey, on);
    if (!on) {
        FirebaseSyncService::shared().stopSync();
        Log::line(QStringLiteral("ℹ️ [AccountSettings] 多设备同步已停止"));
        return;
    }
    if (accountSignedIn())
        FirebaseSyncService::shared().startSync();
}

// Binding an e-mail requires proof of an existing sign-in, and the order of the checks decides the
// outcome. Types 1 and 4 together give the already-bound alert; type 1 alone, or with type 2, asks
// for Apple authorization; an empty list ends at the last alert.
void AccountSettingsViewController::handleEmailBindingTap() {
    const auto user = UserService::shared().currentUser();
    if (!user || !user->auths)
        return showAlert(Localization::text("accountBindRequireSocial"));
    // Either source is enough: bindingStatus_ is marked right after a binding succeeds, when the
    // stored user may not list it yet.
    if (isBound(QStringLiteral("email")) || hasAuthType(*user, 4))
        return showAlert(Localization::text("accountEmailAlreadyBound"));
    if (hasAuthType(*user, 1))
        return startAppleAuthorization(AppleAuthorizationPurpose::emailBinding);
    if (hasAuthType(*user, 2))
        return; // an account signed in with Google only has no re-authorization here
    showAlert(Localization::text("accountBindRequireSocial"));
}

// One authorization request serves two flows, and the purpose tells the callback which of them to
// continue. The spinner started here must be stopped on each way out, except for the Apple
// binding, where it runs on through the server request.
void AccountSettingsViewController::startAppleAuthorization(AppleAuthorizationPurpose purpose) {
    appleAuthorizationPurpose_ = purpose;
    activityIndicator_->startAnimating();
    QPointer<AccountSettingsViewController> self(this);
    PlatformSignIn::shared().requestAuthorization([self](PlatformSignIn::Result result) {
        if (!self)
            return;
        // The purpose is taken and reset in one step, ahead of the error checks, so a failed
        // attempt leaves none behind for the next callback.
        const auto purpose = std::exchange(self->appleAuthorizationPurpose_, AppleAuthorizationPurpose::none);
        if (const auto* error = std::get_if<Error>(&result)) {
            self->activityIndicator_->stopAnimating();
            self->showAlert(Localization::text("accountAppleBinding") + QStringLiteral(": ") +
                            error->localizedDescription());
            return;
        }
        const QByteArray bytes = std::get<QByteArray>(result);
        const QString token = QString::fromUtf8(bytes);
        // Decoding replaces invalid UTF-8 with a substitute character, so encoding the text again
        // reveals it: a byte 0xFF comes back as the three bytes EF BF BD and the comparison fails.
        // Such a token, or an empty one, is never sent on.
        if (bytes.isEmpty() || token.toUtf8() != bytes) {
            self->activityIndicator_->stopAnimating();
            self->showAlert(Localization::text("accountAppleBindingInvalidResponse"));
            return;
        }
        switch (purpose) {
        case AppleAuthorizationPurpose::none:
            self->activityIndicator_->stopAnimating();
            break;
        case AppleAuthorizationPurpose::emailBinding:
            self->activityIndicator_->stopAnimating();
            // The token goes to the e-mail screen, which is opened with it; nothing is sent to the
            // server from here.
            self->openEmailBinding(token);
            break;
        case AppleAuthorizationPurpose::appleBinding:
            self->bindAppleID(token);
            break;
        }
    });
}

// Sends the Apple token to the server to attach it to the current account. It relies on
// startAppleAuthorization() having started the spinner and stops it on completion, whether the
// request succeeded or failed.
void AccountSettingsViewController::bindAppleID(const QString& identityToken) {
    QPointer<AccountSettingsViewController> self(this);
    APIService::shared()
        .request(QStringLiteral("/qorn/user/bind/auth"), HTTPMethod::POST,
                 {{QStringLiteral("auth_type"), 1}, {QStringLiteral("auth_token"), identityToken}})
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                self->activityIndicator_->stopAnimating();
                if (completion.isFailure())
                    self->showAlert(Localization::text("accountBindFailed") + QStringLiteral(": ") +
                                    completion.error->localizedDescription());
            },
            [self](const QVariantMap&) {
                if (!self)
                    return;
                self->showAlert(Localization::text("accountBindSuccess"));
                // The row shows as bound at once, without waiting for the fetch that follows. That
                // fetch then rebuilds the whole status from the server's list.
                self->bindingStatus_.insert(QStringLiteral("apple"), true);
                self->applySnapshot();
                self->refreshUser();
            })
        .store(cancellables_);
}

// Without a navigation controller nothing is opened, and the check comes before the screen is
// created, so none is left without an owner.
void AccountSettingsViewController::openEmailBinding(const QString& identityToken) {
    auto* nav = navigationController();
    if (!nav)
        return;
    auto* screen = new EmailBindViewController(identityToken);
    QPointer<AccountSettingsViewController> self(this);
    // The pushed screen reports back through this callback. Only a successful binding changes
    // anything; then the password row appears as well, as it depends on the e-mail status.
    screen->completion = [self](bool bound) {
        if (!self || !bound)
            return;
        self->bindingStatus_.insert(QStringLiteral("email"), true);
        self->applySnapshot();
        self->refreshUser();
    };
    nav->pushViewController(screen, true);
}

// The password screen is built around an address, so a missing or empty one is answered with an
// alert instead. The row is normally shown only with an e-mail bound, but the address itself can
// still be absent.
void AccountSettingsViewController::openChangePassword() {
    const auto email = boundEmail();
    if (!email || email->isEmpty())
        return showAlert(Localization::text("accountChangePasswordNoEmail"));
    Log::line(QStringLiteral("ℹ️ [AccountSettings] 打开修改密码"));
    if (auto* nav = navigationController())
        nav->pushViewController(new ChangePasswordViewController(*email), true);
}

// The shared end of signing out and of deleting the account; keepLocalData carries the user's
// choice from the alert. The navigation controller is looked up only after the logout, which may
// already have taken this screen off the stack through leaveAfterSignOut().
void AccountSettingsViewController::signOut(bool keepLocalData) {
    UserService::shared().logout(keepLocalData, false);
    if (auto* nav = navigationController())
        nav->popToRootViewController(true);
}

void AccountSettingsViewController::leaveAfterSignOut() {
    auto* nav = navigationController();
    if (!nav)
        return;
    // Everything from this screen up (the password change, the e-mail binding) belongs to the old account; the
    // profile tab under it follows the sign-out by itself. Already popped (the screen's own sign-out): nothing.
    if (nav->viewControllers().indexOf(this) > 0)
        nav->popToRootViewController(true);
}

// Asks two things in one alert: whether to sign out, and what becomes of the local data. Cancel
// has an empty handler and leaves everything as it was.
void AccountSettingsViewController::confirmLogout() {
    auto* alert = new AlertController(Localization::text("authLogout"),
                                      Localization::text("authLogoutConfirm") + QStringLiteral("\n\n") +
                                          Localization::text("syncSignOutDataChoiceMessage"),
                                      AlertController::Style::alert);
    QPointer<AccountSettingsViewController> self(this);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    alert->addAction({Localization::text("syncKeepLocalData"), AlertController::Action::Style::normal, [self] {
                          if (self)
                              self->signOut(true);
                      }});
    alert->addAction({Localization::text("syncClearLocalData"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->signOut(false);
                      }});
    present(alert, true);
}

// Only asks for confirmation. The choice about local data comes later, in
// showDeleteAccountSuccess(), once the server has accepted the deletion.
void AccountSettingsViewController::confirmDeleteAccount() {
    auto* alert = new AlertController(Localization::text("accountDeleteAccount"),
                                      Localization::text("accountDeleteAccountDesc"), AlertController::Style::alert);
    QPointer<AccountSettingsViewController> self(this);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    alert->addAction({Localization::text("commonConfirm"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->deleteAccount();
                      }});
    present(alert, true);
}

void AccountSettingsViewController::deleteAccount() {
    // The account is gone only when the server says so; until then nothing is claimed and nobody is signed out.
    activityIndicator_->startAnimating();
    QPointer<AccountSettingsViewController> self(this);
    APIService::shared()
        .request(QStringLiteral("/qorn/user/delete"), HTTPMethod::POST)
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                self->activityIndicator_->stopAnimating();
                // The error is read only after isFailure() has said there is one.
                if (completion.isFailure())
                    self->showAlert(Localization::text("accountDeleteAccountFailed") + QStringLiteral(": ") +
                                    CredentialRules::errorMessage(*completion.error));
            },
            [self](const QVariantMap&) {
                if (self)
                    self->showDeleteAccountSuccess();
            })
        .store(cancellables_);
}

// There is no cancel action, and both buttons lead to signOut(), differing only in whether the
// local data is kept. The session therefore stays open until one of them is pressed.
void AccountSettingsViewController::showDeleteAccountSuccess() {
    // The account no longer exists, so staying signed in is no choice: only what happens to the local data is.
    auto* alert = new AlertController(Localization::text("commonSuccess"),
                                      Localization::text("accountDeleteAccountSuccess") + QStringLiteral("\n\n") +
                                          Localization::text("syncSignOutDataChoiceMessage"),
                                      AlertController::Style::alert);
    QPointer<AccountSettingsViewController> self(this);
    alert->addAction({Localization::text("syncKeepLocalData"), AlertController::Action::Style::normal, [self] {
                          if (self)
                              self->signOut(true);
                      }});
    alert->addAction({Localization::text("syncClearLocalData"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->signOut(false);
                      }});
    present(alert, true);
}

void AccountSettingsViewController::showAlert(const QString& message) {
    presentMessageAlert(this, message);
}

} // namespace corvale
