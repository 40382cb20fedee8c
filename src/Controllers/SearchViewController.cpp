#include "Controllers/SearchViewController.h"

#include "Controllers/VideoDetailViewController.h"
#include "Networking/APIService.h"
#include "Services/ConfigService.h"
#include "Services/FeedResponse.h"
#include "Services/SearchHistoryManager.h"
#include "Views/Base/UIColor.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "Views/HotSearchCell.h"
#include "Views/SearchHistoryItemCell.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

#include <cmath>

namespace corvale {

namespace {

constexpr qreal kSearchBackSize = 40;
constexpr qreal kSearchFieldHeight = 44;
constexpr qreal kSearchFieldLeftInset = 20;
constexpr qreal kSearchClearArea = 46;
constexpr qreal kSearchClearSize = 30;
constexpr qreal kSectionHeaderTop = 20;
constexpr qreal kSectionHeaderHeight = 32;
constexpr qreal kSectionTableGap = 12;
constexpr qreal kSectionBottom = 8;
constexpr qreal kGridInset = 16;
constexpr qreal kGridItemSpacing = 8;
constexpr qreal kGridLineSpacing = 16;

DynamicColor pageBackground() {
    return {DynamicColor::white(0.97), DynamicColor::white(0.08)};
}

DynamicColor fieldBackground() {
    return {DynamicColor::white(0.95), QColor::fromRgbF(1, 1, 1, 0.12)};
}

CollectionView* makeSuggestionTable(QWidget* parent) {
    CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    auto* table = new CollectionView(layout, parent);
    table->setBackgroundColor(DynamicColor::clear());
    table->setScrollEnabled(false);
    table->setShowsVerticalScrollIndicator(false);
    table->setShowsHorizontalScrollIndicator(false);
    return table;
}

Label* makeSectionTitle(const char* key, QWidget* parent) {
    auto* label = new Label(parent);
    label->setText(Localization::text(key));
    label->setFont(Font::system(18, Font::Weight::semibold));
    label->setTextColor(SystemColor::label());
    return label;
}

qreal sectionHeight(int rows) {
    return kSectionHeaderTop + kSectionHeaderHeight + kSectionTableGap + rows * SearchViewController::rowHeight +
           kSectionBottom;
}

} // namespace

SearchViewController::SearchViewController(Dependencies dependencies, QWidget* parent)
    : SearchScreenContract(parent)
    , deps_(std::move(dependencies)) {
    if (!deps_.searchShows) {
        deps_.searchShows = [](const QString& keyword, int page, int limit) {
            return APIService::shared().searchShows(keyword, page, limit);
        };
    }
    if (!deps_.remoteConfig) {
        deps_.remoteConfig = [] { return ConfigService::shared().cachedConfig(); };
    }
    if (!deps_.makeVideoDetail) {
        deps_.makeVideoDetail = [](const QVariantMap& videoData) -> ViewController* {
            auto* page = new VideoDetailViewController;
            page->videoData = videoData;
            return page;
        };
    }

    searchBar_ = new View(this);
    backButton_ = new Button(searchBar_);
    searchTextField_ = new QLineEdit(searchBar_);
    clearButton_ = new Button(searchTextField_);
    searchButton_ = new Button(searchBar_);
    scrollView_ = new ScrollView(this);
    View* content = scrollView_->contentView();
    historyContainer_ = new View(content);
    historyTitleLabel_ = makeSectionTitle("searchHistory", historyContainer_);
    clearHistoryButton_ = new Button(historyContainer_);
    historyTableView_ = makeSuggestionTable(historyContainer_);
    hotSearchContainer_ = new View(content);
    hotSearchTitleLabel_ = makeSectionTitle("searchHotSearch", hotSearchContainer_);
    hotSearchTableView_ = makeSuggestionTable(hotSearchContainer_);
    CollectionViewFlowLayout grid;
    grid.minimumInteritemSpacing = kGridItemSpacing;
    grid.minimumLineSpacing = kGridLineSpacing;
    grid.sectionInset = QMarginsF(kGridInset, kGridInset, kGridInset, kGridInset);
    resultsCollectionView_ = new CollectionView(grid, content);
    loadMoreIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::medium, content);
    loadingIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::large, this);
    emptyLabel_ = new Label(this);
    backButton_->setObjectName(QStringLiteral("searchBackButton"));
    searchTextField_->setObjectName(QStringLiteral("searchField"));
    resultsCollectionView_->setObjectName(QStringLiteral("searchResults"));
}

SearchViewController::~SearchViewController() {
    for (CollectionView* view : {historyTableView_, hotSearchTableView_, resultsCollectionView_}) {
        view->setDataSource(nullptr);
        view->setCollectionDelegate(nullptr);
    }
    scrollView_->setDelegate(nullptr);
}

void SearchViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    loadHotSearches();
    loadSearchHistory();
    if (auto* nav = navigationController()) {
        nav->setNavigationBarHidden(true, false);
    }
}

void SearchViewController::setupUI() {
    setBackgroundColor(pageBackground());
    searchBar_->setBackgroundColor(pageBackground());

    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    backButton_->setImage(Image::systemNamed(
        rightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), 22, Font::Weight::medium));
    backButton_->setTintColor(SystemColor::white());
    backButton_->setContentInsets(QMarginsF(8, 8, 8, 8));
    backButton_->setAccessibleName(Localization::text("commonBack"));
    connect(backButton_, &Button::clicked, this, [this] { backButtonTapped(); });

    searchTextField_->setFrame(false);
    searchTextField_->setFont(Font::system(16));
    searchTextField_->setPlaceholderText(Localization::text("searchPlaceholder"));
    searchTextField_->setAccessibleName(Localization::text("searchPlaceholder"));
    searchTextField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    searchTextField_->setProperty("cornerRadius", kSearchFieldHeight / 2);
    searchTextField_->installEventFilter(this);
    const QColor background = fieldBackground().resolved();
    const QColor text = SystemColor::label().resolved();
    const QColor placeholder = SystemColor::secondaryLabel().resolved();
    searchTextField_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: %3px; "
                       "padding-left: %4px; padding-right: %5px; }")
            .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb))
            .arg(kSearchFieldHeight / 2)
            .arg(kSearchFieldLeftInset)
            .arg(kSearchClearArea));
    QPalette palette = searchTextField_->palette();
    palette.setColor(QPalette::PlaceholderText, placeholder);
    searchTextField_->setPalette(palette);
    connect(searchTextField_, &QLineEdit::returnPressed, this, [this] { performSearch(searchTextField_->text()); });
    connect(searchTextField_, &QLineEdit::textChanged, this, [this](const QString& value) { textChanged(value); });

    clearButton_->setImage(Image::systemNamed(QStringLiteral("xmark.circle.fill"), 14, Font::Weight::medium));
    clearButton_->setTintColor(SystemColor::systemGray());
    clearButton_->setContentInsets(QMarginsF());
    clearButton_->setAccessibleName(Localization::text("commonDelete"));
    clearButton_->hide();
    connect(clearButton_, &Button::clicked, this, [this] { clearButtonTapped(); });

    searchButton_->setTitle(Localization::text("searchAction"));
    searchButton_->setTitleColor(SystemColor::white());
    searchButton_->setTitleFont(Font::system(16, Font::Weight::semibold));
    searchButton_->setContentInsets(QMarginsF(16, 8, 16, 8));
    searchButton_->setCornerRadius(16);
    searchButton_->setBackgroundColor(UIColor::appPrimary());
    connect(searchButton_, &Button::clicked, this, [this] { performSearch(searchTextField_->text()); });

    scrollView_->setShowsVerticalScrollIndicator(true);
    scrollView_->setAlwaysBounceVertical(true);
    scrollView_->setDelegate(this);

    for (View* container : {historyContainer_, hotSearchContainer_}) {
        container->setBackgroundColor(pageBackground());
    }
    clearHistoryButton_->setImage(Image::systemNamed(QStringLiteral("trash")));
    clearHistoryButton_->setTintColor(SystemColor::secondaryLabel());
    clearHistoryButton_->setAccessibleName(Localization::text("searchClearHistory"));
    connect(clearHistoryButton_, &Button::clicked, this, [this] { showClearHistoryAlert(); });
    historyTableView_->registerCell<SearchHistoryItemCell>(QStringLiteral("HistoryCell"));
    hotSearchTableView_->registerCell<HotSearchCell>(QStringLiteral("HotSearchCell"));
    resultsCollectionView_->registerCell<VideoGridCollectionViewCell>(QStringLiteral("VideoGridCell"));
    resultsCollectionView_->setBackgroundColor(DynamicColor::clear());
    resultsCollectionView_->setScrollEnabled(false);
    resultsCollectionView_->setShowsVerticalScrollIndicator(false);
    for (CollectionView* view : {historyTableView_, hotSearchTableView_, resultsCollectionView_}) {
        view->setDataSource(this);
        view->setCollectionDelegate(this);
        view->show();
    }

    emptyLabel_->setText(Localization::text("searchNoResults"));
    emptyLabel_->setFont(Font::system(15));
    emptyLabel_->setTextColor(SystemColor::systemGray());
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setNumberOfLines(0);
    emptyLabel_->hide();

    for (QWidget* w : {static_cast<QWidget*>(searchBar_), static_cast<QWidget*>(backButton_),
                       static_cast<QWidget*>(searchTextField_), static_cast<QWidget*>(searchButton_),
                       static_cast<QWidget*>(scrollView_), static_cast<QWidget*>(historyTitleLabel_),
                       static_cast<QWidget*>(clearHistoryButton_), static_cast<QWidget*>(hotSearchTitleLabel_)}) {
        w->show();
    }
    historyContainer_->hide();
    hotSearchContainer_->hide();
    loadingIndicator_->raise();
    emptyLabel_->raise();
}

void SearchViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->setTabBarHidden(true);
    }
    if (auto* nav = navigationController()) {
        nav->setNavigationBarHidden(true, animated);
    }
    QPointer<SearchViewController> weakSelf(this);
    MainQueue::async(this, [weakSelf] { weakSelf->updateTableHeights(); });
}

void SearchViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->setTabBarHidden(false);
    }
}

void SearchViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const qreal top = safeAreaInsets().top();
    const qreal w = width();
    searchBar_->setFrame(QRectF(0, top, w, searchBarHeight));
    const qreal midY = searchBarHeight / 2;
    backButton_->setFrame(QRectF(16, midY - kSearchBackSize / 2, kSearchBackSize, kSearchBackSize));
    const QSize searchSize = searchButton_->sizeHint();
    const qreal searchLeft = w - 16 - searchSize.width();
    searchButton_->setFrame(
        QRectF(searchLeft, midY - searchSize.height() / 2, searchSize.width(), searchSize.height()));
    const qreal fieldLeft = 16 + kSearchBackSize + 8;
    const qreal fieldWidth = qMax<qreal>(0, searchLeft - 8 - fieldLeft);
    // The field is a plain widget, placed by geometry: mirrored here as the kit's views mirror their frames.
    QRectF field(fieldLeft, midY - kSearchFieldHeight / 2, fieldWidth, kSearchFieldHeight);
    if (searchBar_->isRightToLeft())
        field.moveLeft(w - field.right());
    searchTextField_->setGeometry(View::pixelAligned(field));
    clearButton_->setFrame(QRectF(fieldWidth - 8 - kSearchClearSize, (kSearchFieldHeight - kSearchClearSize) / 2,
                                  kSearchClearSize, kSearchClearSize));
    const qreal scrollTop = top + searchBarHeight;
    scrollView_->setFrame(QRectF(0, scrollTop, w, qMax<qreal>(0, height() - scrollTop)));
    const QSize large = loadingIndicator_->sizeHint();
    loadingIndicator_->setFrame(
        QRectF((w - large.width()) / 2, (height() - large.height()) / 2, large.width(), large.height()));
    const qreal labelHeight = emptyLabel_->sizeThatFits(w - 40).height();
    emptyLabel_->setFrame(QRectF(20, (height() - labelHeight) / 2, w - 40, labelHeight));
    layoutContent();
}

// The page's single scroll view holds the history, the hot keywords, the grid and the paging spinner, each as tall
// as its whole content.
void SearchViewController::layoutContent() {
    const qreal w = scrollView_->width();
    qreal y = 0;
    const auto placeSection = [&](View* container, Label* title, CollectionView* table, int rows) {
        if (container->isHidden()) {
            return;
        }
        const qreal h = sectionHeight(rows);
        container->setFrame(QRectF(0, y, w, h));
        title->setFrame(QRectF(20, kSectionHeaderTop, w - 40 - 44, kSectionHeaderHeight));
        table->setFrame(QRectF(0, kSectionHeaderTop + kSectionHeaderHeight + kSectionTableGap, w, rows * rowHeight));
        y += h;
    };
    placeSection(historyContainer_, historyTitleLabel_, historyTableView_, int(searchHistory_.size()));
    clearHistoryButton_->setFrame(QRectF(w - 20 - 44, kSectionHeaderTop - 6, 44, 44));
    placeSection(hotSearchContainer_, hotSearchTitleLabel_, hotSearchTableView_, int(hotSearches_.size()));
    if (!resultsCollectionView_->isHidden()) {
        const int rows = int(searchResults_.size() + 1) / 2;
        const qreal itemWidth = (w - 2 * kGridInset - 12) * 0.5;
        const qreal itemHeight = itemWidth * VideoGridCollectionViewCell::coverRatio + 40;
        const qreal gridHeight = rows == 0 ? 0 : 2 * kGridInset + rows * itemHeight + (rows - 1) * kGridLineSpacing;
        resultsCollectionView_->setFrame(QRectF(0, y, w, gridHeight));
        y += gridHeight;
    }
    if (loadMoreIndicator_->isAnimating()) {
        const QSize small = loadMoreIndicator_->sizeHint();
        loadMoreIndicator_->setFrame(QRectF((w - small.width()) / 2, y + 8, small.width(), small.height()));
        y += small.height() + 16;
    }
    scrollView_->contentView()->resize(int(w), int(std::ceil(y)));
    scrollView_->setContentSize(QSizeF(w, y));
}

bool SearchViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchTextField_ && event->type() == QEvent::FocusIn) {
        // Beginning to edit: the clear button follows the text; with no search on screen the suggestions return.
        clearButton_->setHidden(searchTextField_->text().isEmpty());
        if (currentKeyword_.isEmpty()) {
            hotSearchContainer_->setHidden(hotSearches_.isEmpty());
            historyContainer_->show();
            loadSearchHistory();
        }
    }
    return ViewController::eventFilter(watched, event);
}

// ---- Suggestions ----

QStringList SearchViewController::parseHotKeywords(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return {};
    }
    QStringList keywords;
    for (const QJsonValue& element : document.array()) {
        if (!element.isString()) {
            continue;
        }
        const QString keyword = element.toString().trimmed();
        if (!keyword.isEmpty()) {
            keywords << keyword;
        }
    }
    return keywords;
}

void SearchViewController::loadHotSearches() {
    hotSearches_ = parseHotKeywords(deps_.remoteConfig().value(hotKeywordsKey));
    updateHotSearchSection();
}

void SearchViewController::updateHotSearchSection() {
    hotSearchContainer_->setHidden(hotSearches_.isEmpty());
    hotSearchTableView_->reloadData();
    updateTableHeights();
}

void SearchViewController::loadSearchHistory() {
    searchHistory_ = SearchHistoryManager::shared().history();
    historyContainer_->setHidden(searchHistory_.isEmpty() || !currentKeyword_.isEmpty());
    historyTableView_->reloadData();
    updateTableHeights();
}

void SearchViewController::updateTableHeights() {
    layoutContent();
}

void SearchViewController::deleteHistoryEntry(int index) {
    if (index < 0 || index >= searchHistory_.size()) {
        return;
    }
    SearchHistoryManager::shared().removeSearch(searchHistory_[index]);
    loadSearchHistory();
}

void SearchViewController::showClearHistoryAlert() {
    auto* alert = new AlertController(Localization::text("searchClearHistory"),
                                      Localization::text("searchClearHistoryConfirm"), AlertController::Style::alert);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    QPointer<SearchViewController> weakSelf(this);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::destructive, [weakSelf] {
                          if (!weakSelf) {
                              return;
                          }
                          SearchHistoryManager::shared().clearHistory();
                          weakSelf->loadSearchHistory();
                      }});
    present(alert, true);
}

// ---- Editing ----

void SearchViewController::textChanged(const QString& text) {
    updateClearButtonVisibility();
    if (text.isEmpty()) {
        resetToIdleState();
    }
}

void SearchViewController::updateClearButtonVisibility() {
    clearButton_->setHidden(searchTextField_->text().isEmpty());
}

void SearchViewController::clearButtonTapped() {
    searchTextField_->clear();
    clearButton_->hide();
    resetToIdleState();
    searchTextField_->setFocus();
}

void SearchViewController::resetToIdleState() {
    // The running search is over: its answer must not bring results back to an empty field.
    searchSubscription_.cancel();
    isLoading_ = false;
    isLoadingMore_ = false;
    loadingIndicator_->stopAnimating();
    loadMoreIndicator_->stopAnimating();
    currentKeyword_.clear();
    searchResults_.clear();
    resultsCollectionView_->reloadData();
    resultsCollectionView_->hide();
    emptyLabel_->hide();
    hotSearchContainer_->setHidden(hotSearches_.isEmpty());
    historyContainer_->show();
    loadSearchHistory();
}

void SearchViewController::backButtonTapped() {
    searchTextField_->clearFocus();
    if (auto* nav = navigationController()) {
        nav->popViewController(true);
    }
}

// ---- Searching ----

void SearchViewController::searchKeyword(const QString& keyword) {
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    searchTextField_->setText(trimmed);
    performSearch(trimmed);
}

void SearchViewController::performSearch(const QString& keyword) {
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    searchTextField_->clearFocus();
    SearchHistoryManager::shared().addSearch(trimmed);
    // A new search supersedes the running one, whatever page it was loading.
    searchSubscription_.cancel();
    isLoading_ = false;
    isLoadingMore_ = false;
    loadMoreIndicator_->stopAnimating();
    currentKeyword_ = trimmed;
    currentPage_ = 1;
    searchResults_.clear();
    hasMoreData_ = true;
    loadSearchHistory();
    emptyLabel_->hide();
    resultsCollectionView_->show();
    hotSearchContainer_->hide();
    historyContainer_->hide();
    layoutContent();
    requestSearchResults(true);
}

void SearchViewController::requestSearchResults(bool firstPage) {
    if (currentKeyword_.isEmpty() || isLoading_ || isLoadingMore_) {
        return;
    }
    if (firstPage) {
        isLoading_ = true;
        loadingIndicator_->startAnimating();
    } else {
        isLoadingMore_ = true;
        loadMoreIndicator_->startAnimating();
        layoutContent();
    }
    const QString keyword = currentKeyword_;
    const int page = currentPage_;
    QPointer<SearchViewController> weakSelf(this);
    // Each answer carries the keyword it was asked for; one for an earlier keyword is not this search's.
    const auto isCurrent = [weakSelf, keyword] {
        return weakSelf && !weakSelf->currentKeyword_.isEmpty() && weakSelf->currentKeyword_ == keyword;
    };
    searchSubscription_ =
        deps_.searchShows(keyword, page, pageSize)
            .sink(
                [weakSelf, isCurrent, firstPage, page](Completion completion) {
                    if (!isCurrent()) {
                        return;
                    }
                    weakSelf->isLoading_ = false;
                    weakSelf->isLoadingMore_ = false;
                    weakSelf->loadingIndicator_->stopAnimating();
                    weakSelf->loadMoreIndicator_->stopAnimating();
                    if (completion.error) {
                        Log::line(QStringLiteral("❌ [Search] 搜索失败: ") + completion.error->localizedDescription());
                        // The failed page is asked for again by the next scroll to the end.
                        if (!firstPage && weakSelf->currentPage_ == page) {
                            weakSelf->currentPage_ = page - 1;
                        }
                        weakSelf->showEmptyState();
                    }
                    weakSelf->layoutContent();
                },
                [weakSelf, isCurrent, firstPage](QVariantMap response) {
                    if (!isCurrent()) {
                        return;
                    }
                    weakSelf->handleSearchResponse(response, firstPage);
                });
}

void SearchViewController::handleSearchResponse(const QVariantMap& response, bool firstPage) {
    const auto list = FeedResponse::list(response);
    if (!list) {
        showEmptyState();
        return;
    }
    QList<ShowItem> page;
    page.reserve(list->size());
    for (const QVariant& entry : *list) {
        page << ShowItem::fromDictionary(entry.toMap());
    }
    page = FeedResponse::uniqueByShowId(page);
    if (firstPage) {
        searchResults_ = page;
    } else {
        searchResults_ << page;
    }
    hasMoreData_ = list->size() >= pageSize;
    if (searchResults_.isEmpty()) {
        showEmptyState();
        return;
    }
    emptyLabel_->hide();
    resultsCollectionView_->show();
    hotSearchContainer_->hide();
    historyContainer_->hide();
    layoutContent();
    if (firstPage) {
        resultsCollectionView_->reloadData();
    } else {
        // Cards on screen stay as they are; the new page is laid out below them.
        resultsCollectionView_->reloadData(true);
    }
}

void SearchViewController::showEmptyState() {
    if (!searchResults_.isEmpty()) {
        return;
    }
    emptyLabel_->show();
    resultsCollectionView_->hide();
    if (!currentKeyword_.isEmpty()) {
        hotSearchContainer_->hide();
        historyContainer_->hide();
    } else {
        hotSearchContainer_->setHidden(hotSearches_.isEmpty());
        historyContainer_->show();
        loadSearchHistory();
    }
    layoutContent();
}

void SearchViewController::scrollViewDidScroll(ScrollView* scrollView) {
    if (scrollView != scrollView_) {
        return;
    }
    const qreal bottom = scrollView_->contentOffset().y() + scrollView_->height();
    if (bottom <= scrollView_->contentSize().height() - loadMoreDistance) {
        return;
    }
    if (isLoading_ || isLoadingMore_ || !hasMoreData_ || searchResults_.isEmpty()) {
        return;
    }
    ++currentPage_;
    requestSearchResults(false);
}

void SearchViewController::openVideoDetail(int index) {
    if (index < 0 || index >= searchResults_.size()) {
        return;
    }
    const qint64 showId = searchResults_[index].showId;
    if (showId < 1) {
        return;
    }
    if (auto* nav = navigationController()) {
        nav->pushViewController(deps_.makeVideoDetail({{QStringLiteral("id"), showId}}), true);
    }
}

// ---- Tables and grid ----

int SearchViewController::numberOfItems(CollectionView* collectionView, int) {
    if (collectionView == hotSearchTableView_) {
        return int(hotSearches_.size());
    }
    if (collectionView == historyTableView_) {
        return int(searchHistory_.size());
    }
    if (collectionView == resultsCollectionView_) {
        return int(searchResults_.size());
    }
    return 0;
}

CollectionViewCell* SearchViewController::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    if (collectionView == hotSearchTableView_) {
        auto* cell =
            static_cast<HotSearchCell*>(collectionView->dequeueReusableCell(QStringLiteral("HotSearchCell"), path));
        if (path.item < hotSearches_.size()) {
            cell->configure(path.item + 1, hotSearches_[path.item]);
        }
        return cell;
    }
    if (collectionView == historyTableView_) {
        auto* cell = static_cast<SearchHistoryItemCell*>(
            collectionView->dequeueReusableCell(QStringLiteral("HistoryCell"), path));
        if (path.item < searchHistory_.size()) {
            cell->configure(searchHistory_[path.item]);
        }
        QPointer<SearchViewController> weakSelf(this);
        const int index = path.item;
        cell->deleteAction = [weakSelf, index] {
            if (weakSelf) {
                weakSelf->deleteHistoryEntry(index);
            }
        };
        return cell;
    }
    auto* cell = static_cast<VideoGridCollectionViewCell*>(
        collectionView->dequeueReusableCell(QStringLiteral("VideoGridCell"), path));
    if (path.item < searchResults_.size()) {
        cell->configure(searchResults_[path.item]);
    }
    return cell;
}

void SearchViewController::didSelectItem(CollectionView* collectionView, const IndexPath& path) {
    if (collectionView == resultsCollectionView_) {
        openVideoDetail(path.item);
        return;
    }
    const QStringList& source = collectionView == hotSearchTableView_ ? hotSearches_ : searchHistory_;
    if (path.item < 0 || path.item >= source.size()) {
        return;
    }
    const QString keyword = source[path.item];
    searchTextField_->setText(keyword);
    clearButton_->setHidden(keyword.isEmpty());
    performSearch(keyword);
}

std::optional<QSizeF> SearchViewController::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    if (collectionView == resultsCollectionView_) {
        const qreal w = (collectionView->width() - 2 * kGridInset - 12) * 0.5;
        return QSizeF(w, w * VideoGridCollectionViewCell::coverRatio + 40);
    }
    return QSizeF(collectionView->width(), rowHeight);
}

std::optional<QMarginsF> SearchViewController::insetForSection(CollectionView* collectionView, int) {
    if (collectionView == resultsCollectionView_) {
        return QMarginsF(kGridInset, kGridInset, kGridInset, kGridInset);
    }
    return QMarginsF();
}

} // namespace corvale
