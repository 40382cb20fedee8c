#pragma once

#include "Services/FirebaseSyncService.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Publisher.h"
#include "platform/ui/TabBarController.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace corvale {

class AlertController;
class NetworkInfoService;
class RegionBlockViewController;

// The window's root: the tabs (home, the optional recommendation feed, categories, profile), rebuilt when the
// viewer switches the recommendation tab; the region block over everything while the region is blocked; the sync
// prompts after a sign-in, a conflict and a rejected session; and the rating prompt two seconds after it loads.
// GUI thread only.
class MainTabBarController final : public TabBarController {
    Q_OBJECT
public:
    static constexpr int ratingPromptDelayMs = 2000;
    static constexpr int syncAlertDelayMs = 500;
    static constexpr int syncConflictDelayMs = 800;

    // `network` is the service whose blocked flag the region block follows (the shared one when null).
    explicit MainTabBarController(NetworkInfoService* network = nullptr, QWidget* parent = nullptr);
    ~MainTabBarController() override;

    // The tags of the current tabs, in order (home 0, recommendations 1, categories 2, profile 3; without the
    // recommendation tab: 0, 1, 2).
    [[nodiscard]] QList<int> tabTags() const { return tags_; }
    [[nodiscard]] RegionBlockViewController* regionBlockViewController() const;

    void setupTabs();
    void handleShowRecommendTabChanged();

    // Sync prompts.
    void setupSyncObservers();
    void removeSyncObservers();
    void checkPendingSyncAlert();
    void showEnableSyncAlert(bool hasLocalData);
    void showLogoutDataChoiceAlert();
    void showSyncConflictAlert();
    void resolveSyncConflict(FirebaseSyncService::SyncStrategy strategy);

    // Region block.
    void observeRegionBlock();
    void presentRegionBlock();

    // Rating prompt.
    void scheduleRatingPromptCheck();
    void showRatingAlert();

signals:
    // A sync prompt's outcome has run to its end (after the full sync, when one ran).
    void syncPromptSettled();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void applyBlockedFlag(bool blocked);
    void presentAlert(AlertController* alert);
    // Presents over the topmost presented screen; waits for the window while the tab bar is not yet on screen.
    void presentOnTop(ViewController* controller);
    void runFullSync(FirebaseSyncService::SyncStrategy strategy, const QString& failureLog);

    QPointer<NetworkInfoService> network_;
    NotificationToken syncAlertObserver_;
    NotificationToken logoutDataChoiceObserver_;
    NotificationToken recommendTabObserver_;
    QPointer<RegionBlockViewController> regionBlockViewController_;
    QMetaObject::Connection regionBlockConnection_;
    bool dismissingRegionBlock_ = false;
    bool pendingRegionBlock_ = false;
    QList<int> tags_;
    // The navigation stack of each kind of tab (home, recommendations, categories, profile), kept across rebuilds.
    QList<QPointer<ViewController>> tabStacks_{nullptr, nullptr, nullptr, nullptr};
    QList<std::function<void()>> pendingPresentations_;
    CancellableSet syncCancellables_;
};

} // namespace corvale
