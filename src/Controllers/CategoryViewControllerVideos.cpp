#include "Controllers/CategoryViewController.h"

#include "Models/ModelValue.h"
#include "Services/CacheService.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "platform/core/Log.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/DiffableDataSource.h"
#include "platform/ui/Screen.h"

#include <QPointer>

#include <cmath>

// The grid of the category tab: the show requests, their pages and cache, and opening a show.

namespace corvale {

namespace {

QList<ShowItem> categoryShowItems(const QList<QVariantMap>& list) {
    QList<ShowItem> items;
    items.reserve(list.size());
    for (const auto& dictionary : list)
        items.append(ShowItem::fromDictionary(dictionary));
    return uniqueByShowId(items);
}

QList<ShowItem> categoryShowItems(const QVariantList& list) {
    QList<QVariantMap> dictionaries;
    for (const auto& entry : list)
        dictionaries.append(entry.toMap());
    return categoryShowItems(dictionaries);
}

} // namespace

CategoryViewController::VideoQuery CategoryViewController::currentQuery() const {
    VideoQuery query;
    query.page = currentPage_;
    query.sortId = selectedSortId_;
    query.fieldIds = selectedCategoryItems_.values();
    query.contentType = selectedContentType_;
    return query;
}

void CategoryViewController::loadVideos(bool reset) {
    if (!reset && (isLoading_ || isLoadingMore_))
        return;
    if (reset) {
        // The running request asked for the filters of before: its answer would fill the grid with the wrong
        // shows, so it goes, and the new filters are asked for at once.
        videoRequest_.cancel();
        // Loading before the grid empties: the emptied grid reports a scroll, which must not ask for a next page.
        isLoading_ = true;
        isLoadingMore_ = false;
        loadMoreIndicator_->stopAnimating();
        currentPage_ = 1;
        videos_.clear();
        hasMoreData_ = true;
        applySnapshot();
        emptyStateView_->hide();
    } else {
        isLoadingMore_ = true;
        loadMoreIndicator_->startAnimating();
    }
    updateLoadingIndicator();

    const VideoQuery query = currentQuery();
    if (reset) {
        if (const auto cached = deps_.cache->cachedCategoryVideos(1, query.sortId, query.fieldIds, query.contentType)) {
            videos_ = categoryShowItems(*cached);
            applySnapshot();
        }
    }

    QVariantMap parameters{{QStringLiteral("page"), query.page}, {QStringLiteral("limit"), pageSize}};
    for (const auto& option : std::as_const(sortOptions_)) {
        if (!query.sortId || option.id != *query.sortId)
            continue;
        if (option.type)
            parameters.insert(QStringLiteral("type"), *option.type);
        if (option.sortMethod && !option.sortMethod->isEmpty())
            parameters.insert(QStringLiteral("sort_method"), *option.sortMethod);
        break;
    }
    if (!query.fieldIds.isEmpty()) {
        QVariantList ids;
        for (const qint64 id : query.fieldIds)
            ids.append(id);
        parameters.insert(QStringLiteral("field_ids"), ids);
    }
    if (query.contentType)
        parameters.insert(QStringLiteral("content_type"), *query.contentType);

    QPointer<CategoryViewController> weakSelf(this);
    videoRequest_ = deps_.request(QStringLiteral("/qorn/show/list"), parameters)
                        .sink(
                            [weakSelf, reset, query](Completion completion) {
                                if (!weakSelf)
                                    return;
                                weakSelf->isLoading_ = false;
                                weakSelf->isLoadingMore_ = false;
                                weakSelf->updateLoadingIndicator();
                                weakSelf->loadMoreIndicator_->stopAnimating();
                                if (!completion.isFailure())
                                    return;
                                Log::line(QStringLiteral("❌ [CategoryViewController] 视频列表加载失败: ") +
                                          completion.error->localizedDescription());
                                // The failed page is asked for again at the next approach to the end.
                                if (!reset && weakSelf->currentPage_ == query.page)
                                    weakSelf->currentPage_ = query.page - 1;
                                if (weakSelf->videos_.isEmpty())
                                    weakSelf->emptyStateView_->show();
                            },
                            [weakSelf, reset, query](const QVariantMap& response) {
                                if (weakSelf)
                                    weakSelf->parseVideoList(response, reset, query);
                            });
}

void CategoryViewController::parseVideoList(const QVariantMap& response, bool reset, const VideoQuery& query) {
    const auto data = ModelValue::dictionary(response.value(QStringLiteral("data")));
    if (!data)
        return;
    const auto list = ModelValue::dictionaryList(data->value(QStringLiteral("list")));
    if (!list)
        return;
    QVariantList raw;
    for (const auto& entry : *list)
        raw.append(entry);
    deps_.cache->saveCategoryVideos(raw, query.page, query.sortId, query.fieldIds, query.contentType);

    const QList<ShowItem> page = categoryShowItems(*list);
    if (reset) {
        videos_ = page;
    } else {
        QSet<qint64> listed;
        for (const auto& show : std::as_const(videos_))
            listed.insert(show.showId);
        for (const auto& show : page)
            if (!listed.contains(show.showId))
                videos_.append(show);
    }
    hasMoreData_ = page.size() >= pageSize;
    applySnapshot();
    emptyStateView_->setVisible(videos_.isEmpty());
}

void CategoryViewController::loadVideosFromCache() {
    const VideoQuery query = currentQuery();
    const auto cached = deps_.cache->cachedCategoryVideos(1, query.sortId, query.fieldIds, query.contentType);
    if (cached && !cached->isEmpty()) {
        videos_ = categoryShowItems(*cached);
        applySnapshot();
        return;
    }
    loadVideos(true);
}

void CategoryViewController::handleRegionChanged() {
    loadVideos(true);
}

void CategoryViewController::scrollViewDidScroll(ScrollView* scrollView) {
    if (scrollView != collectionView_)
        return;
    const qreal contentHeight = collectionView_->contentSize().height();
    const qreal visibleBottom = collectionView_->contentOffset().y() + collectionView_->height();
    // A next page follows shows already listed; an empty grid is reloaded from page 1 instead.
    if (contentHeight - nextPageDistance < visibleBottom && !isLoading_ && !isLoadingMore_ && hasMoreData_ &&
        !videos_.isEmpty()) {
        ++currentPage_;
        loadVideos(false);
    }
}

void CategoryViewController::didSelectItem(CollectionView* collectionView, const IndexPath& path) {
    if (collectionView != collectionView_ || !dataSource_)
        return;
    const QString id = dataSource_->itemIdentifier(path);
    bool ok = false;
    const qint64 showId = id.mid(QStringLiteral("video-").size()).toLongLong(&ok);
    if (ok)
        openShow(showId);
}

std::optional<QSizeF> CategoryViewController::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    const qreal w = collectionView->width() > 0 ? collectionView->width() : Screen::bounds().width() - 32;
    const qreal itemWidth = std::floor((w - 12) / 2);
    return QSizeF(itemWidth, itemWidth * VideoGridCollectionViewCell::coverRatio + 40);
}

} // namespace corvale
