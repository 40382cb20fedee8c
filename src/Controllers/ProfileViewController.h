#pragma once

#include "platform/core/NotificationCenter.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <utility>
#include <vector>

namespace corvale {

class Button;
class CollectionView;
class ImageView;
class Label;
class ScrollView;

// The profile tab: a user card (avatar letter, masked e-mail and id when signed in; a welcome line and a sign-in
// button when not) above a menu that leads to the account settings, the library screens, rating, sharing, support
// and the settings. Follows sign-in, sign-out and profile updates. GUI thread only.
class ProfileViewController final : public ViewController,
                                    private CollectionViewDataSource,
                                    private CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal rowHeight = 68;
    using MenuItem = std::pair<QString, QString>; // (title, symbol)

    explicit ProfileViewController(QWidget* parent = nullptr);
    ~ProfileViewController() override;

    // The menu as it stands now (it follows the sign-in state).
    [[nodiscard]] std::vector<MenuItem> menuItems() const;
    [[nodiscard]] View* userInfoCard() const { return userInfoCard_; }
    [[nodiscard]] View* avatarContainerView() const { return avatarContainerView_; }
    [[nodiscard]] Label* avatarLabel() const { return avatarLabel_; }
    [[nodiscard]] Label* emailLabel() const { return emailLabel_; }
    [[nodiscard]] Label* userIdLabel() const { return userIdLabel_; }
    [[nodiscard]] View* loginAvatarContainer() const { return loginAvatarContainer_; }
    [[nodiscard]] Label* welcomeLabel() const { return welcomeLabel_; }
    [[nodiscard]] Button* loginButton() const { return loginButton_; }
    [[nodiscard]] CollectionView* tableView() const { return tableView_; }
    [[nodiscard]] ScrollView* scrollView() const { return scrollView_; }

    void loginButtonTapped();
    // Runs the menu row's action (a tap on row `row`).
    void selectRow(int row);
    void shareApp();
    void rateApp();
    // Schedules the card's refresh on the next turn of the main queue.
    void updateUserInfo();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void observeUserNotifications();
    void refreshUserCard();
    void push(ViewController* controller);

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;

    ScrollView* scrollView_;
    View* userInfoCard_;
    View* avatarContainerView_;
    ImageView* avatarImageView_;
    Label* avatarLabel_;
    View* infoContainerView_;
    Label* emailLabel_;
    Label* userIdLabel_;
    View* loginAvatarContainer_;
    ImageView* loginAvatarIcon_;
    Label* welcomeLabel_;
    Button* loginButton_;
    CollectionView* tableView_;
    std::vector<NotificationToken> observers_;
};

} // namespace corvale
