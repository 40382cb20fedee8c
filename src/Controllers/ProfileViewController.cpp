/*
 * Shows the user's card above a menu of app actions, both inside one outer scroll view. The card
 * and the menu are drawn from the state held by UserService at the moment of a refresh, so nothing
 * about the session is stored here. Login, logout and user-info notifications, and each appearance
 * of the screen, queue a refresh that sets the card, reloads the menu and lays everything out
 * again. The menu list is rebuilt on every call, and row counts, cells, heights and taps all read
 * that same list. A tap is resolved by the row's title and then pushes a screen, asks for a rating
 * or opens the share sheet.
 */
#include "Controllers/ProfileViewController.h"

#include "Controllers/AccountSettingsViewController.h"
#include "Controllers/ContactSupportViewController.h"
#include "Controllers/LibraryScreens.h"
#include "Controllers/LoginViewController.h"
#include "Controllers/MessageAlert.h"
#include "Controllers/SettingsViewController.h"
#include "Services/AppNotificationNames.h"
#include "Services/AppRatingService.h"
#include "Services/ConfigService.h"
#include "Services/KeychainService.h"
#include "Services/UserService.h"
#include "Views/Base/UIColor.h"
#include "Views/Base/ValidationUtils.h"
#include "Views/ProfileMenuCell.h"
#include "platform/core/Localization.h"
#include "platform/core/MainQueue.h"
#include "platform/core/URLOpener.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Toast.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace corvale {

namespace {

// Both spacings stay zero because the table's height is computed as row height times row count,
// with scrolling turned off. Extra spacing would push the last row out of the frame, where it
// could not be reached.
CollectionViewFlowLayout profileMenuLayout() {
    CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    return layout;
}

// Needs both a user and a token: a user record without a token does not count as signed in here.
// Decides whether the account row is listed and whether the card is hidden on leaving.
bool profileSignedIn() {
    auto& users = UserService::shared();
    return users.currentUser().has_value() && users.userToken().has_value();
}

} // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// scrollView_, userInfoCard_ and the container views serve as parents for later ones, so their
// declarations must stay ahead of their children's.
ProfileViewController::ProfileViewController(QWidget* parent)
    : ViewController(parent)
    , scrollView_(new ScrollView(this))
    , userInfoCard_(new View(scrollView_->contentView()))
    , avatarContainerView_(new View(userInfoCard_))
    , avatarImageView_(new ImageView(avatarContainerView_))
    , avatarLabel_(new Label(avatarContainerView_))
    , infoContainerView_(new View(userInfoCard_))
    , emailLabel_(new Label(infoContainerView_))
    , userIdLabel_(new Label(infoContainerView_))
    , loginAvatarContainer_(new View(userInfoCard_))
    , loginAvatarIcon_(new ImageView(loginAvatarContainer_))
    , welcomeLabel_(new Label(infoContainerView_))
    , loginButton_(new Button(infoContainerView_))
    , tableView_(new CollectionView(profileMenuLayout(), scrollView_->contentView())) {
    emailLabel_->setObjectName(QStringLiteral("profileEmailLabel"));
    loginButton_->setObjectName(QStringLiteral("profileLoginButton"));
    userInfoCard_->setBackgroundColor(UIColor::appCardBackground());
    userInfoCard_->setCornerRadius(24);
    userInfoCard_->setShadow({QColor::fromRgbF(0, 0, 0, 0.1), QPointF(0, 4), 16, 0.15});
    avatarContainerView_->setBackgroundColor(UIColor::appPrimary().withAlpha(0.2));
    avatarContainerView_->setCornerRadius(35);
    avatarContainerView_->setBorder(2, UIColor::appPrimary().withAlpha(0.3));
    avatarImageView_->setBackgroundColor(UIColor::appPrimaryTint());
    // The image lies 2 inside the 70 wide container, clear of its border: 70 - 2 * 2 = 66 wide,
    // and half of that is this radius. Change the border, the radii and the frames in
    // viewDidLayoutSubviews together.
    avatarImageView_->setCornerRadius(33);
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setContentMode(ImageView::ContentMode::center);
    avatarLabel_->setFont(Font::system(24, Font::Weight::bold));
    avatarLabel_->setTextColor(UIColor::appPrimary());
    avatarLabel_->setAlignment(Qt::AlignCenter);
    emailLabel_->setFont(Font::system(15));
    emailLabel_->setTextColor(SystemColor::secondaryLabel());
    userIdLabel_->setFont(Font::system(13));
    userIdLabel_->setTextColor(SystemColor::tertiaryLabel());
    loginAvatarContainer_->setBackgroundColor(UIColor::appPrimaryTint());
    loginAvatarContainer_->setCornerRadius(35);
    loginAvatarContainer_->setClipsToBounds(true);
    loginAvatarIcon_->setImage(Image::systemNamed(QStringLiteral("person.circle.fill"), 50));
    loginAvatarIcon_->setTintColor(UIColor::appPrimary());
    loginAvatarIcon_->setContentMode(ImageView::ContentMode::aspectFit);
    loginAvatarIcon_->setAccessibleName(Localization::text("profileWelcome"));
    welcomeLabel_->setFont(Font::system(20, Font::Weight::bold));
    welcomeLabel_->setTextColor(SystemColor::label());
    welcomeLabel_->setText(Localization::text("profileWelcome"));
    welcomeLabel_->hide();
    loginButton_->setTitle(Localization::text("authLoginRegister"));
    loginButton_->setTitleColor(QColor(Qt::white));
    loginButton_->setTitleFont(Font::system(16, Font::Weight::semibold));
    loginButton_->setBackgroundColor(UIColor::appPrimary());
    loginButton_->setCornerRadius(12);
    // The table is given its full height and the outer scroll view moves card and menu as one, so
    // the table must not scroll by itself.
    tableView_->setScrollEnabled(false);
    tableView_->setShowsVerticalScrollIndicator(false);
}

ProfileViewController::~ProfileViewController() = default;

void ProfileViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    observeUserNotifications();
}

// The cell class, data source and delegate are set before the closing refresh, because that
// refresh reloads the table. It is called directly, not queued, so the card already matches the
// session when loading ends.
void ProfileViewController::setupUI() {
    setTitle(Localization::text("profileTitle"));
    setBackgroundColor(UIColor::appBackground());
    connect(loginButton_, &Button::clicked, this, &ProfileViewController::loginButtonTapped);
    tableView_->registerCell<ProfileMenuCell>(ProfileMenuCell::reuseIdentifier);
    tableView_->setDataSource(this);
    tableView_->setCollectionDelegate(this);
    refreshUserCard();
}

void ProfileViewController::observeUserNotifications() {
    // The three events share one reaction. The notification's content is ignored because the
    // refresh reads UserService again, so repeated events lead to the same result.
    for (const QString& name : {AppNotificationNames::userDidLogin, AppNotificationNames::userDidLogout,
                                AppNotificationNames::userInfoDidUpdate})
        observers_.push_back(NotificationCenter::defaultCenter().addObserver(
            name, this, [this](const Notification&) { updateUserInfo(); }, true));
    // Signed out, the card shrinks to the welcome line: an offset scrolled for the longer signed-in menu would hold
    // it under the bar.
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        AppNotificationNames::userDidLogout, this,
        [this](const Notification&) { scrollView_->setContentOffset(QPointF(0, 0)); }, true));
}

void ProfileViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(false);
    // Undoes the zero alpha that viewWillDisappear sets when signed out; without this the screen
    // would come back invisible. The card hidden there returns a little later, with the queued
    // refresh.
    setAlpha(1);
    updateUserInfo();
}

// Signed out, the card and the whole view are made invisible on leaving. viewWillAppear and
// refreshUserCard restore them, so both halves must be kept in step.
void ProfileViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (!profileSignedIn()) {
        userInfoCard_->hide();
        setAlpha(0);
    }
}

// Defers the refresh to the main queue, so it runs after the caller has finished and shows the
// state of that later moment. If the screen is destroyed in between, the QPointer is null and the
// refresh is skipped.
void ProfileViewController::updateUserInfo() {
    QPointer<ProfileViewController> self(this);
    MainQueue::async(this, [self] {
        if (self)
            self->refreshUserCard();
    });
}

// Switches the card between its two faces, which share the same space: avatar, e-mail and id with
// a user, icon, welcome line and login button without. The old user's texts stay in the hidden
// labels until the next user overwrites them.
void ProfileViewController::refreshUserCard() {
    const auto user = UserService::shared().currentUser();
    const bool hasUser = user.has_value();
    avatarContainerView_->setVisible(hasUser);
    emailLabel_->setVisible(hasUser);
    userIdLabel_->setVisible(hasUser);
    loginAvatarContainer_->setVisible(!hasUser);
    welcomeLabel_->setVisible(!hasUser);
    loginButton_->setVisible(!hasUser);
    if (user) {
        // The avatar shows the first letter in upper case: "anna" gives "A". An empty display name
        // leaves it blank.
        avatarLabel_->setText(user->displayName().left(1).toUpper());
        emailLabel_->setText(ValidationUtils::maskEmail(user->email));
        userIdLabel_->setText(Localization::text("profileUserId").arg(user->id));
        avatarImageView_->setAccessibleName(user->displayName());
    }
    userInfoCard_->show();
    tableView_->reloadData();
    // Layout has to run again because the table's height and the scrollable size depend on the
    // number of rows, which changes with the session even when the window's size does not.
    viewDidLayoutSubviews();
}

// Places everything from the current bounds and row count, so it can be run at any time. The
// card's frame is set first, since the text column and the table are positioned from it.
void ProfileViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const QRectF area = bounds().adjusted(0, safeAreaInsets().top(), 0, -safeAreaInsets().bottom());
    scrollView_->setFrame(area);
    const qreal width = area.width();
    const qreal cardHeight = 120;
    userInfoCard_->setFrame(QRectF(20, 20, qMax<qreal>(0, width - 40), cardHeight));
    const qreal cardWidth = userInfoCard_->frame().width();
    avatarContainerView_->setFrame(QRectF(20, (cardHeight - 70) / 2, 70, 70));
    avatarImageView_->setFrame(QRectF(2, 2, 66, 66));
    avatarLabel_->setFrame(QRectF(2, 2, 66, 66));
    loginAvatarContainer_->setFrame(avatarContainerView_->frame());
    loginAvatarIcon_->setFrame(QRectF(10, 10, 50, 50));
    // The text column starts at 106, which is the avatar's left edge 20 plus its width 70 plus a
    // gap of 16, and ends 20 before the card's edge. With an area 400 wide the card is 360 and
    // this column 234; narrow windows are held at zero.
    const qreal infoWidth = qMax<qreal>(0, cardWidth - 106 - 20);
    infoContainerView_->setFrame(QRectF(106, 20, infoWidth, cardHeight - 40));
    // The column is 80 high, so its centre is 40: the e-mail takes 20 to 40 and the id 46 to 64.
    // The welcome line and button use the same column, 0 to 24 and 32 to 76.
    const qreal centre = (cardHeight - 40) / 2;
    emailLabel_->setFrame(QRectF(0, centre - 10 - 10, infoWidth, 20));
    userIdLabel_->setFrame(QRectF(0, centre + 6, infoWidth, 18));
    welcomeLabel_->setFrame(QRectF(0, 0, infoWidth, 24));
    loginButton_->setFrame(QRectF(0, 24 + 8, infoWidth, 44));
    // Eight rows with the account row, seven without. The table starts at 160, below the card that
    // ends at 140, and the content size adds 20 under the last row.
    const qreal tableHeight = rowHeight * qreal(menuItems().size());
    tableView_->setFrame(QRectF(0, userInfoCard_->frame().bottom() + 20, width, tableHeight));
    scrollView_->setContentSize(QSizeF(width, tableView_->frame().bottom() + 20));
}

// Returns title and symbol pairs in display order. The account row comes first and only when
// signed in, so the other rows shift: favorites is row 1 then and row 0 otherwise. Don't store row
// numbers across a change of session.
std::vector<ProfileViewController::MenuItem> ProfileViewController::menuItems() const {
    std::vector<MenuItem> items;
    if (profileSignedIn())
        items.emplace_back(Localization::text("accountSettings"), QStringLiteral("person.circle.fill"));
    const std::pair<const char*, const char*> fixed[] = {
        {"profileFavorites", "heart.fill"},
        {"profileHistory", "clock.fill"},
        {"profileDownloads", "arrow.down.circle.fill"},
        {"profileRateApp", "star.fill"},
        {"profileShareApp", "square.and.arrow.up.fill"},
        {"profileContactSupport", "envelope.fill"},
        {"profileSettings", "gearshape.fill"},
    };
    for (const auto& [key, symbol] : fixed)
        items.emplace_back(Localization::text(key), QString::fromLatin1(symbol));
    return items;
}

int ProfileViewController::numberOfItems(CollectionView*, int) {
    return int(menuItems().size());
}

CollectionViewCell* ProfileViewController::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    auto* cell =
        static_cast<ProfileMenuCell*>(collectionView->dequeueReusableCell(ProfileMenuCell::reuseIdentifier, path));
    const auto items = menuItems();
    // The list may have become shorter since the table asked for its row count, for instance after
    // a logout. A row past the end gets its cell back without being configured instead of reading
    // outside the vector.
    if (path.item >= 0 && size_t(path.item) < items.size())
        cell->configure(items[size_t(path.item)].first, items[size_t(path.item)].second);
    return cell;
}

// Each cell is as wide as the table, which gives one row per line and keeps the total equal to the
// height set in viewDidLayoutSubviews.
std::optional<QSizeF> ProfileViewController::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    return QSizeF(collectionView->width(), rowHeight);
}

void ProfileViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    selectRow(path.item);
}

// Checks the row against the menu as it is now, so a stale or negative row does nothing. Titles
// must differ within a language, since the first match wins, and a new menu entry needs its own
// branch here or tapping it has no effect.
void ProfileViewController::selectRow(int row) {
    const auto items = menuItems();
    if (row < 0 || size_t(row) >= items.size())
        return;
    // Rows carry no identifier of their own: the title says which one was tapped.
    const QString title = items[size_t(row)].first;
    if (title == Localization::text("accountSettings"))
        push(new AccountSettingsViewController);
    else if (title == Localization::text("profileFavorites"))
        push(makeFavoritesViewController());
    else if (title == Localization::text("profileHistory"))
        push(makeHistoryViewController());
    else if (title == Localization::text("profileDownloads"))
        push(makeDownloadsViewController());
    else if (title == Localization::text("profileRateApp"))
        rateApp();
    else if (title == Localization::text("profileShareApp"))
        shareApp();
    else if (title == Localization::text("profileContactSupport"))
        push(new ContactSupportViewController);
    else if (title == Localization::text("profileSettings"))
        push(new SettingsViewController);
}

// Takes over the controller, which callers create just for this call. Outside a navigation
// controller nobody would own it, so it is deleted; don't use the pointer afterwards.
void ProfileViewController::push(ViewController* controller) {
    if (auto* nav = navigationController())
        nav->pushViewController(controller, true);
    else
        delete controller;
}

// The login screen gets its own navigation controller and reports nothing back here. The card
// changes through the observed notifications or the refresh on the next appearance.
void ProfileViewController::loginButtonTapped() {
    auto* nav = new NavigationController(new LoginViewController);
    nav->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    present(nav, true);
}

// Until the stored flag says the app was rated, a tap requests a review and stops there. Later
// taps open the store page, or show an alert when no usable address is configured.
void ProfileViewController::rateApp() {
    if (!KeychainService::hasRatedApp()) {
        AppRatingService::requestReview();
        return;
    }
    const QUrl url = ConfigService::shared().appStoreURL();
    if (url.isValid() && !url.isEmpty())
        URLOpener::open(url);
    else
        presentMessageAlert(this, Localization::text("profileRateNoStore"));
}

void ProfileViewController::shareApp() {
    const QVariantMap& config = ConfigService::shared().cachedConfig();
    const QVariant configuredName = config.value(QStringLiteral("corvAppName"));
    QString appName;
    // The name is taken from the configuration, then from the application's display name, then
    // from the fixed text. A missing key gives an invalid QVariant and a number has another type,
    // so both fall through to the next source.
    if (configuredName.typeId() == QMetaType::QString)
        appName = configuredName.toString();
    else if (!QGuiApplication::applicationDisplayName().isEmpty())
        appName = QGuiApplication::applicationDisplayName();
    else
        appName = QStringLiteral("Corvale");
    const QString storeAddress = ConfigService::shared().appStoreURL().toString();
    // Passing both values in one arg call replaces them in a single pass, so a name that itself
    // contains "%2" is not filled with the address.
    QString text = Localization::text("profileShareAppMessage").arg(appName, storeAddress);
    // A message ending in "Corvale: " loses the space, then the colon, and ends in "Corvale". The
    // check for empty text keeps back() from being called on nothing.
    if (storeAddress.isEmpty()) {
        // The address closes the message: without one, its lead-in (": ", "：") would dangle at the end.
        while (!text.isEmpty() && (text.back().isSpace() || text.back().isPunct()))
            text.chop(1);
    }
    // The desktop has no share sheet: the sheet offers the text to copy, which any other program can take.
    auto* sheet = new AlertController(Localization::text("profileShareApp"), text, AlertController::Style::actionSheet);
    // The copy action runs later, when the screen may be gone. The text is captured by value, so
    // copying still works then; only the toast needs the screen and is skipped.
    QPointer<ProfileViewController> self(this);
    sheet->addAction({Localization::text("profileShareCopy"), AlertController::Action::Style::normal, [self, text] {
                          QGuiApplication::clipboard()->setText(text);
                          if (self)
                              Toast::show(self, Localization::text("profileShareCopied"));
                      }});
    sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(sheet, true);
}

} // namespace corvale
