#pragma once

#include "Controllers/SearchScreenContract.h"
#include "Models/ShowItem.h"
#include "platform/core/Publisher.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QStringList>

#include <functional>

class QLineEdit;

namespace corvale {

class ActivityIndicatorView;
class Button;
class CollectionView;
class Label;
class ScrollView;
class StackView;

// The search page: its own bar (back, the keyword field with a clear button, search), then, before a search, the
// viewer's history (newest first) and the hot keywords of the remote configuration; after one, the matching shows
// in a two-column grid that pages as the page scrolls, or a no-results line. Only the newest search counts: a new
// search cancels the running one, and an answer for another keyword, or one that arrives after the text was
// cleared, is dropped. GUI thread only.
class SearchViewController final : public SearchScreenContract,
                                   public CollectionViewDataSource,
                                   public CollectionViewDelegate {
    Q_OBJECT
public:
    // What the page reaches outside itself; unset members get the app's shared services.
    struct Dependencies {
        std::function<Publisher<QVariantMap>(const QString& keyword, int page, int limit)> searchShows;
        std::function<QVariantMap()> remoteConfig;
        std::function<ViewController*(const QVariantMap& videoData)> makeVideoDetail;
    };

    static constexpr int pageSize = 20;
    static constexpr qreal rowHeight = 56;
    static constexpr qreal searchBarHeight = 56;
    static constexpr qreal loadMoreDistance = 200;
    static inline const QString hotKeywordsKey = QStringLiteral("corvHotSearchKeywords");

    explicit SearchViewController(Dependencies dependencies = {}, QWidget* parent = nullptr);
    ~SearchViewController() override;

    // Puts the trimmed keyword into the field and searches it; a blank keyword leaves the page as it is.
    void searchKeyword(const QString& keyword) override;
    // The hot keywords in a configuration value: a text holding a JSON array; the non-blank texts, trimmed.
    [[nodiscard]] static QStringList parseHotKeywords(const QVariant& value);

    void performSearch(const QString& keyword);
    void resetToIdleState();
    void loadSearchHistory();
    void deleteHistoryEntry(int index);
    void showClearHistoryAlert();
    void clearButtonTapped();
    void backButtonTapped();

    // State, for tests.
    [[nodiscard]] const QStringList& searchHistory() const { return searchHistory_; }
    [[nodiscard]] const QStringList& hotSearches() const { return hotSearches_; }
    [[nodiscard]] const QList<ShowItem>& searchResults() const { return searchResults_; }
    [[nodiscard]] QString currentKeyword() const { return currentKeyword_; }
    [[nodiscard]] int currentPage() const { return currentPage_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] bool isLoadingMore() const { return isLoadingMore_; }
    [[nodiscard]] bool hasMoreData() const { return hasMoreData_; }

    // Views.
    [[nodiscard]] QLineEdit* searchTextField() const { return searchTextField_; }
    [[nodiscard]] Button* backButton() const { return backButton_; }
    [[nodiscard]] Button* clearButton() const { return clearButton_; }
    [[nodiscard]] Button* searchButton() const { return searchButton_; }
    [[nodiscard]] ScrollView* scrollView() const { return scrollView_; }
    [[nodiscard]] View* historyContainer() const { return historyContainer_; }
    [[nodiscard]] View* hotSearchContainer() const { return hotSearchContainer_; }
    [[nodiscard]] CollectionView* historyTableView() const { return historyTableView_; }
    [[nodiscard]] CollectionView* hotSearchTableView() const { return hotSearchTableView_; }
    [[nodiscard]] Button* clearHistoryButton() const { return clearHistoryButton_; }
    [[nodiscard]] CollectionView* resultsCollectionView() const { return resultsCollectionView_; }
    [[nodiscard]] Label* emptyLabel() const { return emptyLabel_; }
    [[nodiscard]] ActivityIndicatorView* loadingIndicator() const { return loadingIndicator_; }
    [[nodiscard]] ActivityIndicatorView* loadMoreIndicator() const { return loadMoreIndicator_; }

    // Data source and delegate of the two tables and the grid.
    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QMarginsF> insetForSection(CollectionView* collectionView, int section) override;
    void scrollViewDidScroll(ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUI();
    void loadHotSearches();
    void updateHotSearchSection();
    void updateClearButtonVisibility();
    void updateTableHeights();
    void layoutContent();
    void requestSearchResults(bool firstPage);
    void handleSearchResponse(const QVariantMap& response, bool firstPage);
    void showEmptyState();
    void openVideoDetail(int index);
    void textChanged(const QString& text);

    Dependencies deps_;
    AnyCancellable searchSubscription_;
    QStringList searchHistory_;
    QStringList hotSearches_;
    QList<ShowItem> searchResults_;
    QString currentKeyword_;
    int currentPage_ = 1;
    bool isLoading_ = false;
    bool isLoadingMore_ = false;
    bool hasMoreData_ = true;

    View* searchBar_ = nullptr;
    Button* backButton_ = nullptr;
    Button* clearButton_ = nullptr;
    QLineEdit* searchTextField_ = nullptr;
    Button* searchButton_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    View* hotSearchContainer_ = nullptr;
    Label* hotSearchTitleLabel_ = nullptr;
    CollectionView* hotSearchTableView_ = nullptr;
    View* historyContainer_ = nullptr;
    Label* historyTitleLabel_ = nullptr;
    Button* clearHistoryButton_ = nullptr;
    CollectionView* historyTableView_ = nullptr;
    CollectionView* resultsCollectionView_ = nullptr;
    ActivityIndicatorView* loadingIndicator_ = nullptr;
    ActivityIndicatorView* loadMoreIndicator_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

} // namespace corvale
