#pragma once

#include "Controllers/LoadRetry.h"
#include "Controllers/RecommendVideoPageViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Publisher.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class ActivityIndicatorView;
class Button;
class EmptyStateView;

// The recommendation tab: a vertical feed of short dramas, one show per screen, loaded ten at a time. Each screen
// previews the show's first episode; only the screen that shows loads and plays, and at most three screens (and so
// three players) live at once: the feed lets go of the others, and their media with them. A first list that fails
// or is empty leaves no black screen: the empty state says why and offers a retry, and after a failure the feed
// tries again by itself (and when the network returns) until a list arrives. GUI thread only.
class RecommendViewController final : public ViewController,
                                      public PageViewControllerDataSource,
                                      public PageViewControllerDelegate {
    Q_OBJECT
public:
    // What the feed reaches outside itself; unset members get the app's shared services and screens.
    struct Dependencies {
        std::function<Publisher<QVariantMap>(const QString& path, const QVariantMap& parameters)> request;
        std::function<Publisher<QVariantMap>(int page, int limit)> fetchRecommendVideos;
        std::function<bool()> useRecommendApi;
        RecommendVideoPageViewController::Dependencies page;
        std::function<ViewController*()> makeSearchViewController;
        std::function<ViewController*(const QVariantMap& videoData)> makeDetailViewController;
    };

    static constexpr int pageSize = 10;
    static constexpr int maxCachedViewControllers = 3;

    explicit RecommendViewController(Dependencies dependencies = {}, QWidget* parent = nullptr);
    ~RecommendViewController() override;

    // State, for tests.
    [[nodiscard]] const QList<QVariantMap>& videos() const { return videos_; }
    [[nodiscard]] int currentPage() const { return currentPage_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] bool isLoadingMore() const { return isLoadingMore_; }
    [[nodiscard]] bool hasMoreData() const { return hasMoreData_; }
    [[nodiscard]] int totalCount() const { return totalCount_; }
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    // The live pages by index.
    [[nodiscard]] QMap<int, RecommendVideoPageViewController*> cachedViewControllers() const;
    [[nodiscard]] PageViewController* pageViewController() const { return pageViewController_; }
    [[nodiscard]] Button* searchButton() const { return searchButton_; }
    [[nodiscard]] ActivityIndicatorView* loadingIndicator() const { return loadingIndicator_; }
    [[nodiscard]] ActivityIndicatorView* loadMoreIndicator() const { return loadMoreIndicator_; }
    [[nodiscard]] EmptyStateView* emptyStateView() const { return emptyStateView_; }
    // Whether the empty state says that the first list failed (rather than that it was empty).
    [[nodiscard]] bool showsLoadFailure() const { return loadFailed_; }

    void searchButtonTapped();
    void didReceiveMemoryWarning();
    [[nodiscard]] std::optional<int> indexOfPage(const ViewController* page) const;

    // The pager's side.
    ViewController* viewControllerBefore(PageViewController* pager, ViewController* controller) override;
    ViewController* viewControllerAfter(PageViewController* pager, ViewController* controller) override;
    void didFinishAnimating(PageViewController* pager, bool finished, const QList<ViewController*>& previous,
                            bool completed) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void setupPageViewController();
    void loadRecommendVideos();
    void loadMoreRecommendVideos();
    [[nodiscard]] Publisher<QVariantMap> listRequest(int page) const;
    void parseRecommendResponse(const QVariantMap& response, bool isRefresh);
    // The first page of a list just loaded, unless it is built already.
    void showFirstPage();
    void showLoadFailure(const QString& reason);
    void showNoVideos();
    void hideEmptyState();
    void openVideoDetail(const QVariantMap& show);
    RecommendVideoPageViewController* makePage(int index);
    void trimPageCache(int index);
    void releaseOffscreenPages();
    void resetPageCache();
    void evict(int index);
    [[nodiscard]] RecommendVideoPageViewController* cachedPage(int index) const;

    Dependencies deps_;
    QList<QVariantMap> videos_;
    CancellableSet cancellables_;
    int currentPage_ = 1;
    bool isLoading_ = false;
    bool isLoadingMore_ = false;
    bool hasMoreData_ = true;
    int totalCount_ = 0;
    PageViewController* pageViewController_ = nullptr;
    int currentIndex_ = 0;
    QMap<int, QPointer<RecommendVideoPageViewController>> cachedViewControllers_;
    ActivityIndicatorView* loadingIndicator_;
    ActivityIndicatorView* loadMoreIndicator_;
    Button* searchButton_;
    EmptyStateView* emptyStateView_;
    bool loadFailed_ = false;
    // A list loaded whose first page is not built yet.
    bool firstPageWaiting_ = false;
    LoadRetry retry_;
    NotificationToken networkObserver_;
};

} // namespace corvale
