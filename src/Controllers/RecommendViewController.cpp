/*
 * Loads a list of shows page by page into videos_ and builds a page controller for a show only
 * when the pager needs it. A list answer goes through parseRecommendResponse to showFirstPage,
 * which puts page 0 in the pager; after that the pager asks viewControllerBefore and
 * viewControllerAfter for neighbours, and didFinishAnimating moves currentIndex_, starts the new
 * page's stream and drops distant pages. The page cache is keyed by position in videos_, so
 * appending to the list keeps the keys valid, while replacing the list must empty the cache. The
 * pager is made in viewDidLoad, so the appearance and layout handlers check that it exists.
 */
#include "Controllers/RecommendViewController.h"

#include "Controllers/VideoDetailViewController.h"
#include "Models/ModelValue.h"
#include "Networking/APIService.h"
#include "Services/ConfigService.h"
#include "Services/NetworkInfoService.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"

#if __has_include("Controllers/SearchViewController.h")
#include "Controllers/SearchViewController.h"
// Set only when the search screen's header exists. Otherwise the constructor installs no default
// search factory, and a tap on the button does nothing unless the caller passed one in.
#define CORVALE_FEED_HAS_SEARCH 1
#endif

#include <QPointer>

#include <algorithm>
#include <cstdlib>

namespace corvale {

namespace {

constexpr qreal kFeedSearchButtonSize = 44;

} // namespace

RecommendViewController::RecommendViewController(Dependencies dependencies, QWidget* parent)
    : ViewController(parent)
    , deps_(std::move(dependencies))
    , loadingIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::large, this))
    , loadMoreIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::medium, this))
    , searchButton_(new Button(this))
    , emptyStateView_(new EmptyStateView(this)) {
    // Each default fills only a member the caller left empty, so tests can replace one source and
    // keep the others. Calling an empty std::function throws, which is why the defaults go in
    // before any request can start.
    if (!deps_.request) {
        deps_.request = [](const QString& path, const QVariantMap& parameters) {
            return APIService::shared().request(path, HTTPMethod::GET, parameters);
        };
    }
    if (!deps_.fetchRecommendVideos) {
        deps_.fetchRecommendVideos = [](int page, int limit) {
            return APIService::shared().fetchRecommendVideos(page, limit);
        };
    }
    // A configuration without this key counts as false and selects the plain show list in
    // listRequest.
    if (!deps_.useRecommendApi) {
        deps_.useRecommendApi = [] {
            return ConfigService::shared().boolValue(QStringLiteral("corvUseRecommendApi")).value_or(false);
        };
    }
    if (!deps_.makeDetailViewController) {
        deps_.makeDetailViewController = [](const QVariantMap& videoData) -> ViewController* {
            auto* page = new VideoDetailViewController();
            page->videoData = videoData;
            return page;
        };
    }
#ifdef CORVALE_FEED_HAS_SEARCH
    if (!deps_.makeSearchViewController)
        deps_.makeSearchViewController = []() -> ViewController* { return new SearchViewController(); };
#endif
    loadingIndicator_->setColor(SystemColor::white());
    loadMoreIndicator_->setColor(SystemColor::white());
    searchButton_->setImage(Image::systemNamed(QStringLiteral("magnifyingglass"), 20));
    searchButton_->setTintColor(SystemColor::white());
    searchButton_->setAccessibleName(Localization::text("searchPlaceholder"));
    emptyStateView_->hide();
    emptyStateView_->refreshButton()->show();
    // The guarded pointer turns null when the feed is destroyed, so a callback that outlives it
    // does nothing. The other callbacks in this class use the same pattern.
    QPointer<RecommendViewController> weakSelf(this);
    emptyStateView_->onRefreshButtonTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->loadRecommendVideos();
    };
    // A network that comes back after a failed first list loads it at once.
    networkObserver_ = NotificationCenter::defaultCenter().addObserver(
        NetworkInfoService::networkStatusDidChange, this, [this](const Notification& notification) {
            // Only a real boolean true counts: QVariant::toBool would also accept numbers and
            // strings, and an absent key gives an invalid variant. loadFailed_ stays set while a
            // retry runs, but isLoading_ then turns the extra call away.
            const QVariant connected = notification.userInfo.value(QStringLiteral("isConnected"));
            if (loadFailed_ && connected.typeId() == QMetaType::Bool && connected.toBool())
                loadRecommendVideos();
        });
}

RecommendViewController::~RecommendViewController() {
    // Every page lets its media go before it goes.
    for (auto it = cachedViewControllers_.begin(); it != cachedViewControllers_.end(); ++it) {
        // The map holds guarded pointers, so a page that was destroyed elsewhere reads as null
        // here. Deleting a live one also takes it out of its Qt parent, so it is not deleted a
        // second time with the parent's children.
        if (auto* page = it->data()) {
            page->stopPlayback();
            delete page;
        }
    }
    cachedViewControllers_.clear();
}

QMap<int, RecommendVideoPageViewController*> RecommendViewController::cachedViewControllers() const {
    QMap<int, RecommendVideoPageViewController*> pages;
    for (auto it = cachedViewControllers_.cbegin(); it != cachedViewControllers_.cend(); ++it)
        if (it->data())
            pages.insert(it.key(), it->data());
    return pages;
}

RecommendVideoPageViewController* RecommendViewController::cachedPage(int index) const {
    // Null stands both for an index without an entry and for an entry whose page is gone. Callers
    // treat the two alike, and makePage clears the dead entry.
    const auto it = cachedViewControllers_.constFind(index);
    return it == cachedViewControllers_.constEnd() ? nullptr : it->data();
}

// --- lifecycle ---

void RecommendViewController::viewDidLoad() {
    // The pager has to exist before the list is asked for, because showFirstPage uses it without a
    // check.
    setupUI();
    setupPageViewController();
    loadRecommendVideos();
}

void RecommendViewController::setupUI() {
    setBackgroundColor(SystemColor::black());
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
    searchButton_->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.3));
    searchButton_->setCornerRadius(kFeedSearchButtonSize / 2);
    searchButton_->setClipsToBounds(true);
    searchButton_->setFocusPolicy(Qt::StrongFocus);
    // Over the (empty) pager, under the search button and the spinners.
    emptyStateView_->raise();
    searchButton_->raise();
    loadingIndicator_->raise();
    loadMoreIndicator_->raise();
    connect(searchButton_, &Button::clicked, this, &RecommendViewController::searchButtonTapped);
}

void RecommendViewController::setupPageViewController() {
    pageViewController_ = new PageViewController(this);
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    // The pager (and through it the page on screen) appears and disappears exactly with the feed, whether a tab
    // switch hides the feed or a pushed screen covers it.
    pageViewController_->setAppearanceManaged(true);
    pageViewController_->setBackgroundColor(SystemColor::black());
    // A new child widget starts on top of its siblings, so the pager is sent below the views made
    // in the constructor; otherwise it would cover the search button, the spinners and the empty
    // state.
    pageViewController_->lower();
    pageViewController_->show();
    // A layout pass that ran before the pager existed could not size it, so the layout is run
    // again now.
    viewDidLayoutSubviews();
}

void RecommendViewController::viewDidLayoutSubviews() {
    if (pageViewController_)
        pageViewController_->setFrame(bounds());
    const QMarginsF safe = safeAreaInsets();
    // The empty state fills the height between the safe areas: 800 high with insets of 40 and 30
    // gives 730. The lower bound of 0 avoids a negative height while the window is smaller than
    // its insets.
    emptyStateView_->setFrame(QRectF(0, safe.top(), width(), qMax<qreal>(0, height() - safe.top() - safe.bottom())));
    // Measured from the right edge: at a width of 400 the button starts at 400 - 16 - 44 = 340.
    searchButton_->setFrame(
        QRectF(width() - 16 - kFeedSearchButtonSize, safe.top() + 16, kFeedSearchButtonSize, kFeedSearchButtonSize));
    const QSize big = loadingIndicator_->sizeHint();
    loadingIndicator_->setFrame(
        QRectF((width() - big.width()) / 2, (height() - big.height()) / 2, big.width(), big.height()));
    const QSize small = loadMoreIndicator_->sizeHint();
    loadMoreIndicator_->setFrame(QRectF((width() - small.width()) / 2, height() - safe.bottom() - 20 - small.height(),
                                        small.width(), small.height()));
}

void RecommendViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(false);
    // A first page still waiting is built before the pager's transition begins, so that it is
    // already in the pager when the appearance is passed on. Without a waiting list this returns
    // at once.
    showFirstPage();
    if (pageViewController_)
        pageViewController_->beginAppearanceTransition(true, animated);
    if (currentIndex_ >= 0 && currentIndex_ < videos_.size())
        if (auto* page = cachedPage(currentIndex_))
            page->playerView()->play();
}

void RecommendViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Closes the transition begun in viewWillAppear. Begin and end calls must stay paired, here
    // and in the two disappearance handlers.
    if (pageViewController_)
        pageViewController_->endAppearanceTransition();
}

void RecommendViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // No range check is needed, since cachedPage gives null for an index it does not know.
    if (auto* page = cachedPage(currentIndex_))
        page->playerView()->pause();
    if (pageViewController_)
        pageViewController_->beginAppearanceTransition(false, animated);
}

void RecommendViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (pageViewController_)
        pageViewController_->endAppearanceTransition();
}

void RecommendViewController::didReceiveMemoryWarning() {
    releaseOffscreenPages();
}

void RecommendViewController::searchButtonTapped() {
    auto* navigation = navigationController();
    if (!navigation || !deps_.makeSearchViewController)
        return;
    if (auto* search = deps_.makeSearchViewController())
        navigation->pushViewController(search, true);
}

// --- the list ---

Publisher<QVariantMap> RecommendViewController::listRequest(int page) const {
    // The switch is read at every request: a configuration update changes the source of the next page.
    if (deps_.useRecommendApi())
        return deps_.fetchRecommendVideos(page, pageSize);
    // Both sources take the same page number and page size, and their answers go through the same
    // parser, so either must deliver data.list and data.count.
    return deps_.request(
        QStringLiteral("/qorn/show/list"),
        {{QStringLiteral("page"), page}, {QStringLiteral("limit"), pageSize}, {QStringLiteral("content_type"), 5}});
}

// Reached from the first load, the refresh button, the retry timer and the network observer. The
// isLoading_ check lets only one of them run a request at a time; the others are dropped, not
// queued.
void RecommendViewController::loadRecommendVideos() {
    if (isLoading_)
        return;
    isLoading_ = true;
    loadingIndicator_->startAnimating();
    hideEmptyState();
    QPointer<RecommendViewController> weakSelf(this);
    // The completion handler relies on the value having been handled before it: if videos_ is
    // still empty after a success, the list was empty or could not be read, and both show the "no
    // videos" message.
    listRequest(currentPage_)
        .sink(
            [weakSelf](Completion completion) {
                if (!weakSelf)
                    return;
                weakSelf->isLoading_ = false;
                weakSelf->loadingIndicator_->stopAnimating();
                if (completion.isFailure()) {
                    const QString reason = completion.error->localizedDescription();
                    Log::line(QStringLiteral("❌ 推荐视频加载失败: ") + reason);
                    // Shows already in the feed stay; an empty feed says why and tries again.
                    if (weakSelf->videos_.isEmpty())
                        weakSelf->showLoadFailure(reason);
                } else if (weakSelf->videos_.isEmpty()) {
                    weakSelf->showNoVideos();
                }
            },
            [weakSelf](const QVariantMap& response) {
                if (weakSelf)
                    weakSelf->parseRecommendResponse(response, true);
            })
        .store(cancellables_);
}

void RecommendViewController::loadMoreRecommendVideos() {
    // viewControllerAfter may call this repeatedly near the end of the feed. These checks keep it
    // to one request at a time, none while the first list loads and none once the full count is
    // reached.
    if (isLoadingMore_ || !hasMoreData_ || isLoading_)
        return;
    isLoadingMore_ = true;
    loadMoreIndicator_->startAnimating();
    // Counted up before the request and taken back on failure: if page 3 fails, the counter
    // returns to 2 and the next call asks for 3 again. That holds because isLoadingMore_ keeps a
    // second call from moving the counter in between.
    ++currentPage_;
    QPointer<RecommendViewController> weakSelf(this);
    listRequest(currentPage_)
        .sink(
            [weakSelf](Completion completion) {
                if (!weakSelf)
                    return;
                weakSelf->isLoadingMore_ = false;
                weakSelf->loadMoreIndicator_->stopAnimating();
                if (completion.isFailure()) {
                    Log::line(QStringLiteral("❌ 加载更多推荐视频失败: ") + completion.error->localizedDescription());
                    // The same list page is asked for again the next time the feed nears its end.
                    --weakSelf->currentPage_;
                }
            },
            [weakSelf](const QVariantMap& response) {
                if (weakSelf)
                    weakSelf->parseRecommendResponse(response, false);
            })
        .store(cancellables_);
}

void RecommendViewController::parseRecommendResponse(const QVariantMap& response, bool isRefresh) {
    const auto data = ModelValue::dictionary(response.value(QStringLiteral("data")));
    const auto list = data ? ModelValue::dictionaryList(data->value(QStringLiteral("list"))) : std::nullopt;
    // An answer without a readable list leaves the shows, the count and the cache as they were.
    if (!data || !list) {
        Log::line(QStringLiteral("❌ 无法解析推荐视频列表"));
        return;
    }
    // Any readable first list ends the failure state and its pending retry, even an empty one. For
    // an empty list the completion handler then shows the "no videos" message.
    if (isRefresh) {
        loadFailed_ = false;
        retry_.reset();
        if (!list->isEmpty())
            hideEmptyState();
    }
    const QVariant count = data->value(QStringLiteral("count"));
    // A count that is absent, a string or not a whole number becomes 0, which makes hasMoreData_
    // false and ends paging after the shows at hand.
    totalCount_ = count.typeId() == QMetaType::QString ? 0 : int(ModelValue::wholeNumber(count).value_or(0));
    // A replaced list gives every index a new show, so the old pages must go. An appended list
    // leaves earlier indices alone, and their pages stay.
    if (isRefresh) {
        videos_ = *list;
        resetPageCache();
    } else {
        videos_.append(*list);
    }
    // With a count of 25 and 10 shows per page, 10 and 20 still leave more to load, and 25 < 25
    // ends it.
    hasMoreData_ = videos_.size() < totalCount_;

    QPointer<RecommendViewController> weakSelf(this);
    if (isRefresh) {
        // Either the deferred call below or viewWillAppear may come first. Whichever does builds
        // the page and clears this flag, and the other finds nothing to do.
        firstPageWaiting_ = true;
        const auto show = [weakSelf] {
            if (weakSelf)
                weakSelf->showFirstPage();
        };
        // A feed out of sight builds its first page (a player view, the show's detail asked for and laid out) once
        // the start's first screen shows its content, which it would otherwise hold up; it builds at once when it
        // comes on screen before that.
        if (isVisibleOnScreen())
            MainQueue::async(this, show);
        else
            FirstFrame::whenContentShown(this, show);
    } else if (pageViewController_ && !pageViewController_->pageAfter()) {
        // The viewer stands on the last page: the next one exists now.
        pageViewController_->reloadNeighbours();
    }
}

void RecommendViewController::showFirstPage() {
    if (!firstPageWaiting_ || videos_.isEmpty())
        return;
    firstPageWaiting_ = false;
    currentIndex_ = 0;
    auto* first = makePage(0);
    if (!first)
        return;
    // The page goes into the pager before its stream is asked for, as playback depends on the page
    // being on screen.
    pageViewController_->setViewControllers({first}, PageViewController::NavigationDirection::forward, false);
    first->loadVideoIfNeeded();
}

void RecommendViewController::showLoadFailure(const QString& reason) {
    emptyStateView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("exclamationmark.triangle.fill"), 60));
    emptyStateView_->messageLabel()->setText(reason);
    emptyStateView_->show();
    emptyStateView_->setNeedsLayout();
    loadFailed_ = true;
    QPointer<RecommendViewController> weakSelf(this);
    // The state is checked again when the timer fires, because the refresh button or a returning
    // network may have brought a list meanwhile. If this load fails too, its completion handler
    // comes back to showLoadFailure and schedules the next attempt.
    retry_.schedule(this, [weakSelf] {
        if (weakSelf && weakSelf->loadFailed_ && weakSelf->videos_.isEmpty()) {
            Log::line(QStringLiteral("🔄 [RecommendViewController] 推荐视频加载失败，重新加载"));
            weakSelf->loadRecommendVideos();
        }
    });
}

void RecommendViewController::showNoVideos() {
    // An empty list is a valid answer, so automatic loading stops: the retry is cancelled, and the
    // network observer ignores the feed while loadFailed_ is false. The refresh button still
    // works.
    loadFailed_ = false;
    retry_.reset();
    emptyStateView_->iconImageView()->setImage(Image::systemNamed(QStringLiteral("film.stack.fill"), 60));
    emptyStateView_->messageLabel()->setText(Localization::text("categoryNoVideosFound"));
    emptyStateView_->show();
    emptyStateView_->setNeedsLayout();
}

void RecommendViewController::hideEmptyState() {
    emptyStateView_->hide();
}

// --- opening a show ---

void RecommendViewController::openVideoDetail(const QVariantMap& show) {
    const QVariant id = show.value(QStringLiteral("id"));
    // The id must be a whole number and not text: 42 opens the show, while the string "42" does
    // nothing.
    if (!ModelValue::wholeNumber(id) || id.typeId() == QMetaType::QString)
        return;
    auto* navigation = navigationController();
    if (!navigation)
        return;
    if (auto* page = deps_.makeDetailViewController(show))
        navigation->pushViewController(page, true);
}

// --- the pages ---

RecommendVideoPageViewController* RecommendViewController::makePage(int index) {
    if (index < 0 || index >= videos_.size())
        return nullptr;
    // Handing out the same object for an index keeps the pager and the cache in step, which
    // indexOfPage needs to find a page by its pointer.
    if (auto* cached = cachedPage(index))
        return cached;
    // An entry may remain for a page that has already been destroyed. It is removed so that it
    // does not count towards the limit below.
    cachedViewControllers_.remove(index);
    if (!cachedViewControllers_.isEmpty() && cachedViewControllers_.size() >= maxCachedViewControllers)
        trimPageCache(index);
    // Created without a parent, and the cache's guarded pointer does not own it, so evict and the
    // destructor are where the feed frees its pages.
    auto* page = new RecommendVideoPageViewController(deps_.page);
    page->videoData = videos_[index];
    page->configure(videos_[index]);
    QPointer<RecommendViewController> weakSelf(this);
    page->onPlayButtonTap = [weakSelf](const QVariantMap& show) {
        if (weakSelf)
            weakSelf->openVideoDetail(show);
    };
    cachedViewControllers_.insert(index, page);
    return page;
}

// Media stops at once, but the object is deleted only when control returns to the event loop,
// since eviction can happen inside a pager callback that still uses the page. Once its entry is
// gone, indexOfPage no longer finds the page, and the pager gets no neighbours for it.
void RecommendViewController::evict(int index) {
    const auto it = cachedViewControllers_.find(index);
    if (it == cachedViewControllers_.end())
        return;
    if (auto* page = it->data()) {
        page->stopPlayback();
        page->deleteLater();
    }
    cachedViewControllers_.erase(it);
}

// Makes room for one new page by dropping those farthest from it. With 3, 4 and 5 cached and 6
// wanted, the distances are 3, 2 and 1; the excess is 3 - 2 = 1, so page 3 goes and two remain
// beside the new one. Between pages equally far away, the choice is unspecified.
void RecommendViewController::trimPageCache(int index) {
    QList<std::pair<int, int>> distances; // (distance, index)
    for (auto it = cachedViewControllers_.cbegin(); it != cachedViewControllers_.cend(); ++it)
        distances.append({std::abs(it.key() - index), it.key()});
    std::sort(distances.begin(), distances.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const int excess = int(distances.size()) - (maxCachedViewControllers - 1);
    for (int i = 0; i < excess; ++i)
        evict(distances[i].second);
}

void RecommendViewController::releaseOffscreenPages() {
    const auto keep = [this](int index) {
        // Keeps the current page and its direct neighbours: 3, 4 and 5 around 4, but only 0 and 1
        // at the start of the feed.
        return index >= currentIndex_ - 1 && index <= currentIndex_ + 1 && index >= 0 && index < videos_.size();
    };
    // Works on a copy of the keys, because evict erases from the map and would invalidate an
    // iterator over it. resetPageCache does the same.
    const QList<int> indices = cachedViewControllers_.keys();
    for (const int index : indices)
        if (!keep(index))
            evict(index);
}

void RecommendViewController::resetPageCache() {
    const QList<int> indices = cachedViewControllers_.keys();
    for (const int index : indices)
        evict(index);
}

std::optional<int> RecommendViewController::indexOfPage(const ViewController* page) const {
    for (auto it = cachedViewControllers_.cbegin(); it != cachedViewControllers_.cend(); ++it)
        if (page && it->data() == page)
            return it.key();
    return std::nullopt;
}

ViewController* RecommendViewController::viewControllerBefore(PageViewController*, ViewController* controller) {
    const auto index = indexOfPage(controller);
    if (!index || *index <= 0)
        return nullptr;
    return makePage(*index - 1);
}

ViewController* RecommendViewController::viewControllerAfter(PageViewController*, ViewController* controller) {
    const auto index = indexOfPage(controller);
    if (!index)
        return nullptr;
    // Asks for more shows while up to two are still ahead: with 10 loaded, from index 7 on. A list
    // of fewer than three shows gives a negative limit, so its first page already qualifies.
    if (*index >= videos_.size() - 3 && hasMoreData_)
        loadMoreRecommendVideos();
    if (*index + 1 < videos_.size())
        return makePage(*index + 1);
    // The pager treats null as the end of the feed. When more shows arrive while the viewer stands
    // there, parseRecommendResponse has it ask again.
    return nullptr;
}

void RecommendViewController::didFinishAnimating(PageViewController* pager, bool, const QList<ViewController*>&,
                                                 bool completed) {
    // A swipe that springs back leaves the current page and its playback untouched.
    if (!completed)
        return;
    const auto shown = pager->viewControllers();
    const auto index = shown.isEmpty() ? std::nullopt : indexOfPage(shown.first());
    if (!index)
        return;
    // The old page is handled before currentIndex_ is overwritten. Going from 4 to 5 only pauses
    // page 4, which stays ready for a swipe back; a jump from 4 to 7 also stops its playback.
    if (currentIndex_ >= 0 && currentIndex_ < videos_.size()) {
        if (auto* old = cachedPage(currentIndex_)) {
            old->playerView()->pause();
            if (std::abs(currentIndex_ - *index) > 1)
                old->stopPlayback();
        }
    }
    currentIndex_ = *index;
    if (auto* page = cachedPage(currentIndex_))
        page->loadVideoIfNeeded();
    // Must follow the update of currentIndex_, since the pages to keep are counted from it. After
    // a move from 4 to 5, page 3 is dropped.
    releaseOffscreenPages();
}

} // namespace corvale
