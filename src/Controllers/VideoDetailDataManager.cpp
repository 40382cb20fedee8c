/*
 * Turns one show request into callbacks, with either the cache or the server as its source.
 * loadShowDetail retires the load before it, takes a new generation number and captures it in both
 * subscription handlers, which do nothing once generation_ has moved on. Details from either
 * source go through deliverDetail, which reports the show first and its episodes second; errors go
 * through fail. A cached copy can be used before the request, and again after it has failed.
 */
#include "Controllers/VideoDetailDataManager.h"

#include "Models/ModelValue.h"
#include "Networking/APIResponseCode.h"
#include "Networking/APIService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Services/NetworkInfoService.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <memory>

namespace corvale {

VideoDetailDataManager::Dependencies VideoDetailDataManager::standardDependencies() {
    Dependencies deps;
    deps.fetchShowDetail = [](qint64 showId, std::optional<int> resolution) {
        return APIService::shared().fetchShowDetail(showId, resolution);
    };
    deps.isConnected = [] { return NetworkInfoService::shared().isConnected(); };
    deps.cachedShowDetail = [](qint64 showId) { return VideoDownloadManager::cachedShowDetail(showId); };
    return deps;
}

VideoDetailDataManager::VideoDetailDataManager(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // Each unset member is filled on its own, so a caller can replace just isConnected and keep
    // the standard fetch and cache; later calls then need no null checks.
    const auto standard = standardDependencies();
    if (!deps_.fetchShowDetail)
        deps_.fetchShowDetail = standard.fetchShowDetail;
    if (!deps_.isConnected)
        deps_.isConnected = standard.isConnected;
    if (!deps_.cachedShowDetail)
        deps_.cachedShowDetail = standard.cachedShowDetail;
}

VideoDetailDataManager::~VideoDetailDataManager() = default;

void VideoDetailDataManager::loadShowDetail(qint64 videoId, int resolution, bool preferCache) {
    retireRunningLoad();
    // With load 1 running, a second call makes this 2, so a late answer that captured 1 fails the
    // comparison and is dropped.
    const quint64 generation = ++generation_;

    // A cache hit ends the load here, without a request and without a loading report of its own.
    if (preferCache && useCachedDetail(videoId, QStringLiteral("[VideoDetailDataManager]")))
        return;

    setLoading(true);
    // Being offline with no copy still leads to the request, whose failure then supplies the error
    // message.
    if (!deps_.isConnected()) {
        if (auto cached = deps_.cachedShowDetail(videoId)) {
            setLoading(false);
            deliverDetail(*cached);
            return;
        }
    }

    auto cancellable =
        deps_.fetchShowDetail(videoId, resolution)
            .sink(
                [this, generation, videoId, preferCache](const Completion& completion) {
                    // This check must precede setLoading: the completion of a superseded load
                    // would otherwise switch off the loading state of the newer one.
                    if (generation != generation_)
                        return;
                    setLoading(false);
                    if (completion.isFinished())
                        return;
                    const QString message = completion.error->localizedDescription();
                    // Online and without preferCache, the server's error is reported even when a
                    // cached copy exists. The connection is read afresh because it may have
                    // changed since the request began.
                    if (!preferCache && deps_.isConnected()) {
                        fail(message);
                        return;
                    }
                    if (!useCachedDetail(videoId, QStringLiteral("[VideoDetailDataManager] API failure fallback")))
                        fail(message);
                },
                [this, generation, videoId, preferCache](const QVariantMap& response) {
                    if (generation != generation_)
                        return;
                    handleDetailResponse(response, videoId, preferCache);
                });
    cancellable.store(cancellables_);
}

void VideoDetailDataManager::handleDetailResponse(const QVariantMap& response, qint64 videoId, bool preferCache) {
    if (APIResponseCode::isSuccess(response)) {
        // A success code without a dictionary under "data" fails with the common error and does
        // not try the cache.
        if (const auto data = ModelValue::dictionary(response.value(QStringLiteral("data"))))
            deliverDetail(*data);
        else
            fail(Localization::text("commonError"));
        return;
    }
    const QString message =
        ModelValue::text(response.value(QStringLiteral("msg"))).value_or(Localization::text("commonError"));
    if ((preferCache || !deps_.isConnected()) &&
        useCachedDetail(videoId, QStringLiteral("[VideoDetailDataManager] API code fallback")))
        return;
    fail(message);
}

bool VideoDetailDataManager::useCachedDetail(qint64 videoId, const QString& tag) {
    const auto cached = deps_.cachedShowDetail(videoId);
    if (!cached)
        return false;
    Log::line(QStringLiteral("✅ ") + tag + QStringLiteral(" 使用缓存剧详情: videoId=") + QString::number(videoId));
    deliverDetail(*cached);
    return true;
}

void VideoDetailDataManager::deliverDetail(const QVariantMap& detail) {
    const quint64 generation = generation_;
    if (onDataLoaded)
        onDataLoaded(detail);
    // The page may have started another show's load from its detail handler: the episodes belong to this one.
    if (generation != generation_)
        return;
    if (const auto episodes = ModelValue::dictionaryList(detail.value(QStringLiteral("episodes")));
        episodes && onEpisodesLoaded)
        onEpisodesLoaded(*episodes);
}

void VideoDetailDataManager::fail(const QString& message) {
    if (onLoadFailed)
        onLoadFailed(message);
}

void VideoDetailDataManager::setLoading(bool loading) {
    // Stored before the callback, so a handler that starts another load finds this one in flight
    // and retires it.
    loadInFlight_ = loading;
    if (onLoadingStateChanged)
        onLoadingStateChanged(loading);
}

void VideoDetailDataManager::retireRunningLoad() {
    // The generation check will silence the old load's completion, so its loading state has to be
    // ended here.
    if (loadInFlight_)
        setLoading(false);
    if (cancellables_.empty())
        return;
    // A load may be superseded from inside one of its own handlers: the subscriptions are cancelled on the next
    // turn, and the generation check drops whatever they deliver meanwhile.
    auto retired = std::make_shared<CancellableSet>(std::move(cancellables_));
    cancellables_.clear();
    MainQueue::async([retired] { retired->clear(); });
}

} // namespace corvale
