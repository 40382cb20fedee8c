// The content side of the home screen: cache first, then the server; refreshes that never overlap; paging.
#include "Controllers/FeaturedViewController.h"

#include "Networking/APIResponseCode.h"
#include "Networking/APIService.h"
#include "Services/CacheService.h"
#include "Services/ConfigService.h"
#include "Services/FeedResponse.h"
#include "Services/NetworkInfoService.h"
#include "Views/Base/EmptyStateView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/media/PlaybackClock.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshControl.h"

#include <utility>

namespace corvale {

namespace {

QList<QVariantMap> toMaps(const QVariantList& list) {
    QList<QVariantMap> maps;
    maps.reserve(list.size());
    for (const QVariant& entry : list) {
        maps << entry.toMap();
    }
    return maps;
}

QList<ShowItem> toShowItems(const QList<QVariantMap>& shows) {
    QList<ShowItem> items;
    items.reserve(shows.size());
    for (const QVariantMap& show : shows) {
        items << ShowItem::fromDictionary(show);
    }
    return items;
}

// The field ids a channel's grid asks for (and is cached under): its id, unless it is the default channel or
// filters by content type.
QList<qint64> gridFieldIds(const std::optional<ChannelData>& channel) {
    if (channel && channel->id != 0 && !channel->contentType) {
        return {channel->id};
    }
    return {};
}

bool sameChannel(const std::optional<ChannelData>& a, const std::optional<ChannelData>& b) {
    return a.has_value() == b.has_value() && (!a || a->id == b->id);
}

} // namespace

void FeaturedViewController::setupObservers() {
    auto& center = NotificationCenter::defaultCenter();
    networkObserver_ = center.addObserver(NetworkInfoService::networkStatusDidChange, this,
                                          [this](const Notification& n) { handleNetworkStatusChanged(n); });
    regionObserver_ = center.addObserver(NetworkInfoService::regionDidChange, this,
                                         [this](const Notification&) { handleRegionChanged(); });
    configObserver_ = center.addObserver(ConfigService::configDidUpdate, this,
                                         [this](const Notification&) { handleConfigUpdated(); });
}

void FeaturedViewController::handleNetworkStatusChanged(const Notification& notification) {
    const QVariant connected = notification.userInfo.value(QStringLiteral("isConnected"));
    if (connected.typeId() != QMetaType::Bool) {
        return;
    }
    if (!hasHandledInitialNetworkChange_) {
        hasHandledInitialNetworkChange_ = true;
        return;
    }
    if (connected.toBool()) {
        refreshFromAPI();
    }
}

void FeaturedViewController::handleRegionChanged() {
    refreshFromAPI();
}

void FeaturedViewController::handleConfigUpdated() {
    cachedVStatus_ = deps_.latestVStatus();
    // Review mode decides whether today's shows and their header show; nothing a cell shows comes from the
    // configuration, so the cells on screen stay as they are (a banner the viewer was on stays, no picture is asked
    // for again) and only move to their places.
    collectionView_->reloadData(true);
    refreshFromAPI();
}

void FeaturedViewController::loadRecentHistory() {
    QList<LocalHistoryVideo> recent;
    for (const LocalHistoryVideo& entry : deps_.loadHistory()) {
        if (recent.size() + 0 >= recentHistoryLimit) {
            break;
        }
        recent << entry;
    }
    recent.erase(std::remove_if(recent.begin(), recent.end(),
                                [](const LocalHistoryVideo& entry) { return entry.watchProgress > 0.99; }),
                 recent.end());
    MainQueue::async(this, [this, recent] {
        recentHistory_ = recent;
        // The row's presence changes the sections' insets and headers, so the whole list lays out again.
        collectionView_->reloadData();
        updateEmptyState();
    });
}

void FeaturedViewController::loadCachedData() {
    QList<QVariantMap> cachedBanners = toMaps(deps_.cache->cachedBanners().value_or(QVariantList()));
    QList<QVariantMap> cachedAssigned;
    std::optional<QVariantList> cachedGrid;
    const std::optional<ChannelData> channel = selectedChannel_;
    bool hasMore = true;
    if (channel && channel->id != 0 && channel->contentType) {
        cachedGrid = QVariantList();
    } else if (channel && channel->id != 0) {
        cachedGrid = deps_.cache->cachedCategoryVideos(1, std::nullopt, {channel->id});
    } else {
        if (!isReviewMode()) {
            cachedAssigned = toMaps(deps_.cache->cachedAssignedVideos().value_or(QVariantList()));
        }
        cachedGrid = deps_.cache->cachedCategoryVideos(1, std::nullopt, {});
    }
    QList<QVariantMap> grid;
    if (cachedGrid && !cachedGrid->isEmpty()) {
        grid = toMaps(*cachedGrid);
        hasMore = grid.size() >= pageSize;
    }
    // Shown once the window's first picture is out: a full grid laid out and painted would hold up the first
    // picture of a start, which shows the screen loading instead.
    const int answersBefore = serverAnswersShown_;
    FirstFrame::whenPainted(this, [this, cachedBanners, cachedAssigned, grid, hasMore, channel, answersBefore] {
        // A channel switched again before this turn shows that channel's cache instead; an answer of the server
        // shown meanwhile is newer than the cache.
        if (!sameChannel(channel, selectedChannel_) || serverAnswersShown_ != answersBefore) {
            return;
        }
        banners_ = cachedBanners;
        assignedVideos_ = cachedAssigned;
        assignedItems_ = toShowItems(assignedVideos_);
        categoryVideos_ = grid;
        categoryItems_ = toShowItems(categoryVideos_);
        hasLoadedAssignedVideos_ = true;
        currentPage_ = 1;
        hasMoreData_ = hasMore;
        if (!categoryVideos_.isEmpty() || !assignedVideos_.isEmpty()) {
            hasContentAnswer_ = true;
        }
        collectionView_->reloadData();
        updateEmptyState();
        reportContentShown();
    });
}

void FeaturedViewController::reportContentShown() {
    if (!FirstFrame::isContentPending() || (categoryVideos_.isEmpty() && assignedVideos_.isEmpty())) {
        return;
    }
    // The cells laid out just now asked for their pictures.
    if (!ImageLoader::hasShared()) {
        FirstFrame::markContentShown();
        return;
    }
    ImageLoader::shared().whenIdle(this, [] { FirstFrame::markContentShown(); });
}

void FeaturedViewController::refreshFromAPI() {
    if (isRefreshingFromAPI_) {
        needsRefreshFromAPI_ = true;
        return;
    }
    isRefreshingFromAPI_ = true;
    hasStartedRefresh_ = true;
    needsRefreshFromAPI_ = false;
    bannersSubscription_.cancel();
    assignedVideosSubscription_.cancel();
    categoryVideosSubscription_.cancel();
    // Every next page asked for before this refresh is stale now.
    ++currentLoadMoreRequestId_;
    loadMoreSubscription_.cancel();
    isLoadingMore_ = false;
    isFirstPageLoadedSuccessfully_ = false;
    completedAPILoads_ = 0;
    totalAPILoads_ = 2;
    const bool withAssigned = isDefaultChannel() && !isReviewMode();
    if (withAssigned) {
        totalAPILoads_ = 3;
    }
    loadBanners();
    if (withAssigned) {
        loadAssignedVideos();
    }
    loadCategoryVideos(selectedChannel_ ? std::optional<qint64>(selectedChannel_->id) : std::nullopt,
                       selectedChannel_ ? selectedChannel_->contentType : std::nullopt);
}

void FeaturedViewController::loadBanners() {
    QPointer<FeaturedViewController> weakSelf(this);
    bannersSubscription_ = deps_.fetchBanners(1, bannerLimit)
                               .sink(
                                   [weakSelf](Completion) {
                                       if (weakSelf) {
                                           weakSelf->handleAPILoadCompleted();
                                       }
                                   },
                                   [weakSelf](QVariantMap response) {
                                       if (!weakSelf || !APIResponseCode::isSuccess(response)) {
                                           return;
                                       }
                                       const auto list = FeedResponse::list(response);
                                       if (!list || list->isEmpty()) {
                                           return;
                                       }
                                       weakSelf->deps_.cache->saveBanners(*list);
                                       if (weakSelf->needsRefreshFromAPI_) {
                                           return;
                                       }
                                       const QList<QVariantMap> banners = toMaps(*list);
                                       weakSelf->holdLists([&banners](HeldLists& held) { held.banners = banners; });
                                   });
}

void FeaturedViewController::loadAssignedVideos() {
    QPointer<FeaturedViewController> weakSelf(this);
    assignedVideosSubscription_ =
        deps_.fetchAssignedVideos(1, assignedVideoLimit)
            .sink(
                [weakSelf](Completion) {
                    if (!weakSelf) {
                        return;
                    }
                    weakSelf->refreshControl_->endRefreshing();
                    // Before the grid's first answer is shown the screen is still loading.
                    if (weakSelf->hasContentAnswer_ && !weakSelf->held_.grid) {
                        weakSelf->loadingIndicator_->stopAnimating();
                    }
                    weakSelf->handleAPILoadCompleted();
                },
                [weakSelf](QVariantMap response) {
                    if (!weakSelf || !APIResponseCode::isSuccess(response)) {
                        return;
                    }
                    const auto list = FeedResponse::list(response);
                    if (!list || list->isEmpty()) {
                        return;
                    }
                    QVariantList shows = FeedResponse::deduplicateShows(*list);
                    while (shows.size() > assignedVideoLimit) {
                        shows.removeLast();
                    }
                    weakSelf->deps_.cache->saveAssignedVideos(shows);
                    weakSelf->hasLoadedAssignedVideos_ = true;
                    if (weakSelf->needsRefreshFromAPI_) {
                        return;
                    }
                    const QList<QVariantMap> assigned = toMaps(shows);
                    weakSelf->holdLists([&assigned](HeldLists& held) { held.assigned = assigned; });
                });
}

QVariantMap FeaturedViewController::gridParameters(int page, const std::optional<ChannelData>& channel) const {
    QVariantMap parameters{{QStringLiteral("page"), page}, {QStringLiteral("limit"), pageSize}};
    if (channel && channel->contentType) {
        parameters.insert(QStringLiteral("content_type"), *channel->contentType);
    } else if (channel && channel->id != 0) {
        parameters.insert(QStringLiteral("field_ids"), QVariantList{channel->id});
    }
    return parameters;
}

void FeaturedViewController::loadCategoryVideos(std::optional<qint64> channelId, std::optional<qint64> contentType) {
    currentPage_ = 1;
    hasMoreData_ = true;
    isLoadingMore_ = false;
    QPointer<FeaturedViewController> weakSelf(this);
    MainQueue::async(this, [weakSelf] {
        weakSelf->loadingIndicator_->startAnimating();
        weakSelf->emptyStateView_->hide();
    });
    std::optional<ChannelData> channel;
    if (channelId) {
        channel = ChannelData{*channelId, QString(), *channelId == 0, contentType};
    }
    // The result belongs to this channel and this load: a switch or a newer load makes it stale.
    const int requestId = ++currentGridRequestId_;
    const auto isCurrent = [weakSelf, requestId, channel] {
        return weakSelf && weakSelf->currentGridRequestId_ == requestId &&
               sameChannel(channel, weakSelf->selectedChannel_);
    };
    categoryVideosSubscription_ =
        deps_.request(showListPath, gridParameters(1, channel))
            .sink(
                [weakSelf, isCurrent](Completion completion) {
                    if (!weakSelf) {
                        return;
                    }
                    const bool current = isCurrent();
                    if (current) {
                        weakSelf->isLoadingMore_ = false;
                        weakSelf->hasContentAnswer_ = true;
                    }
                    // A held grid stops the loading indicator when it is shown.
                    if (!weakSelf->held_.grid) {
                        weakSelf->loadingIndicator_->stopAnimating();
                    }
                    weakSelf->loadMoreIndicator_->stopAnimating();
                    weakSelf->refreshControl_->endRefreshing();
                    const bool holdsShows = weakSelf->held_.grid && !weakSelf->held_.grid->isEmpty();
                    if (current && completion.error && weakSelf->categoryVideos_.isEmpty() && !holdsShows) {
                        const QString reason = completion.error->localizedDescription();
                        MainQueue::async(weakSelf, [weakSelf, reason] {
                            // With no grid to come, what this refresh brought shows now, and the failure over it.
                            weakSelf->landHeldLists();
                            weakSelf->showLoadFailure(reason);
                            weakSelf->emptyStateView_->show();
                        });
                    }
                    weakSelf->handleAPILoadCompleted();
                },
                [weakSelf, isCurrent, channel](QVariantMap response) {
                    if (!isCurrent()) {
                        return;
                    }
                    FeaturedViewController* self = weakSelf;
                    if (response.isEmpty() || !APIResponseCode::isSuccess(response)) {
                        self->hasMoreData_ = false;
                        return;
                    }
                    const auto list = FeedResponse::list(response);
                    if (!list) {
                        self->isFirstPageLoadedSuccessfully_ = false;
                        self->hasMoreData_ = false;
                        self->holdLists([&channel](HeldLists& held) {
                            held.grid = QList<QVariantMap>();
                            held.gridChannel = channel;
                        });
                        return;
                    }
                    self->clearLoadFailure();
                    const QVariantList shows = FeedResponse::deduplicateShows(*list);
                    if (!channel || !channel->contentType) {
                        self->deps_.cache->saveCategoryVideos(shows, 1, std::nullopt, gridFieldIds(channel));
                    }
                    self->isFirstPageLoadedSuccessfully_ = true;
                    self->hasMoreData_ = list->size() >= pageSize;
                    if (self->hasMoreData_) {
                        self->currentPage_ = 2;
                    }
                    const QList<QVariantMap> grid = toMaps(shows);
                    self->holdLists([&grid, &channel](HeldLists& held) {
                        held.grid = grid;
                        held.gridChannel = channel;
                    });
                });
}

void FeaturedViewController::showLoadFailure(const QString& reason) {
    emptyStateView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("exclamationmark.triangle.fill"), 60));
    emptyStateView_->messageLabel()->setText(reason);
    emptyStateView_->setNeedsLayout();
    loadFailed_ = true;
    QPointer<FeaturedViewController> weakSelf(this);
    retry_.schedule(this, [weakSelf] {
        if (weakSelf && weakSelf->loadFailed_) {
            Log::line(QStringLiteral("🔄 [FeaturedViewController] 首页加载失败，重新加载"));
            weakSelf->refreshFromAPI();
        }
    });
}

void FeaturedViewController::clearLoadFailure() {
    retry_.reset();
    if (!loadFailed_) {
        return;
    }
    loadFailed_ = false;
    emptyStateView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("film.stack.fill"), 60));
    emptyStateView_->messageLabel()->setText(Localization::text("categoryNoVideosFound"));
    emptyStateView_->setNeedsLayout();
}

void FeaturedViewController::handleAPILoadCompleted() {
    ++completedAPILoads_;
    if (completedAPILoads_ < totalAPILoads_) {
        return;
    }
    completedAPILoads_ = 0;
    QPointer<FeaturedViewController> weakSelf(this);
    // The refresh ends on the next turn, after the answers it posted have reached the lists; a refresh asked for
    // meanwhile starts then (not here: this call may come from inside a subscription that refresh cancels).
    MainQueue::async(this, [weakSelf] {
        weakSelf->isRefreshingFromAPI_ = false;
        if (weakSelf->needsRefreshFromAPI_) {
            weakSelf->refreshFromAPI();
            return;
        }
        if (!weakSelf->landHeldLists()) {
            weakSelf->collectionView_->reloadData();
        }
    });
}

void FeaturedViewController::holdLists(const std::function<void(HeldLists&)>& update) {
    update(held_);
    if (heldGraceTimer_) {
        return;
    }
    QPointer<FeaturedViewController> weakSelf(this);
    heldGraceTimer_ = PlaybackClock::shared().schedule(heldListsGraceMs, false, this, [weakSelf] {
        if (weakSelf) {
            weakSelf->landHeldLists();
        }
    });
}

bool FeaturedViewController::landHeldLists() {
    HeldLists held = std::exchange(held_, {});
    if (auto timer = std::exchange(heldGraceTimer_, nullptr)) {
        timer->invalidate();
    }
    // A grid of a channel the viewer has left meanwhile is not shown.
    if (held.grid && !sameChannel(held.gridChannel, selectedChannel_)) {
        held.grid.reset();
    }
    if (!held.banners && !held.assigned && !held.grid) {
        return false;
    }
    // Lists equal to those on screen (a start's refresh mostly brings back what the cache showed) leave the cells
    // as they are: filled again, every cover would be asked for again and the carousel would go back to its first
    // banner under the viewer's eyes.
    bool changed = false;
    if (held.banners) {
        ++serverAnswersShown_;
        changed = changed || *held.banners != banners_;
        banners_ = *held.banners;
        const QList<ChannelData> before = channels_;
        buildChannels(false);
        if (channels_ != before || channelButtons_.size() != channels_.size()) {
            buildChannelButtons();
        }
    }
    if (held.assigned) {
        ++serverAnswersShown_;
        if (*held.assigned != assignedVideos_) {
            changed = true;
            assignedVideos_ = *held.assigned;
            assignedItems_ = toShowItems(assignedVideos_);
        }
    }
    if (held.grid) {
        ++serverAnswersShown_;
        if (*held.grid != categoryVideos_) {
            changed = true;
            categoryVideos_ = *held.grid;
            categoryItems_ = toShowItems(categoryVideos_);
        }
        if (hasContentAnswer_) {
            loadingIndicator_->stopAnimating();
        }
    }
    collectionView_->reloadData(!changed);
    updateEmptyState();
    reportContentShown();
    return true;
}

void FeaturedViewController::scrollViewDidScroll(ScrollView* scrollView) {
    if (scrollView != collectionView_) {
        return;
    }
    const qreal bottom = collectionView_->contentOffset().y() + collectionView_->height();
    if (bottom <= collectionView_->contentSize().height() - loadMoreDistance) {
        return;
    }
    // Page 2 follows page 1 onto the screen.
    if (isLoadingMore_ || !hasMoreData_ || !isFirstPageLoadedSuccessfully_ || held_.grid) {
        return;
    }
    if (isDefaultChannel() && !hasLoadedAssignedVideos_) {
        return;
    }
    loadCategoryVideosForMore();
}

void FeaturedViewController::loadCategoryVideosForMore() {
    if (isLoadingMore_ || !hasMoreData_) {
        return;
    }
    isLoadingMore_ = true;
    loadMoreIndicator_->startAnimating();
    const int requestId = ++currentLoadMoreRequestId_;
    const int page = currentPage_;
    const std::optional<ChannelData> channel = selectedChannel_;
    QPointer<FeaturedViewController> weakSelf(this);
    const auto isCurrent = [weakSelf, requestId, channel] {
        return weakSelf && weakSelf->currentLoadMoreRequestId_ == requestId &&
               sameChannel(channel, weakSelf->selectedChannel_);
    };
    loadMoreSubscription_ =
        deps_.request(showListPath, gridParameters(page, channel))
            .sink(
                [weakSelf, isCurrent](Completion completion) {
                    if (!weakSelf) {
                        return;
                    }
                    if (isCurrent()) {
                        weakSelf->isLoadingMore_ = false;
                        weakSelf->loadMoreIndicator_->stopAnimating();
                    }
                    if (completion.error) {
                        Log::line(QStringLiteral("FeaturedViewController: loadCategoryVideosForMore - 请求失败: ") +
                                  completion.error->localizedDescription());
                    }
                },
                [weakSelf, isCurrent](QVariantMap response) {
                    if (!isCurrent()) {
                        return;
                    }
                    FeaturedViewController* self = weakSelf;
                    if (response.isEmpty() || !APIResponseCode::isSuccess(response)) {
                        return;
                    }
                    const auto list = FeedResponse::list(response);
                    if (!list || list->isEmpty()) {
                        self->hasMoreData_ = false;
                        return;
                    }
                    const QList<QVariantMap> shows = toMaps(FeedResponse::deduplicateShows(*list));
                    // The range starts at the count just before this append, whatever was inserted before it.
                    const int before = int(self->categoryVideos_.size());
                    self->categoryVideos_ << shows;
                    self->categoryItems_ << toShowItems(shows);
                    self->appendCategoryVideos(before, int(self->categoryVideos_.size()));
                    self->hasMoreData_ = list->size() >= pageSize;
                    if (self->hasMoreData_) {
                        ++self->currentPage_;
                    }
                });
}

void FeaturedViewController::appendCategoryVideos(int from, int to) {
    if (from < to) {
        // Cells on screen keep their place and content; only the new items are laid out and filled.
        collectionView_->reloadData(true);
    }
    updateEmptyState();
}

} // namespace corvale
