#pragma once

#include "platform/core/Publisher.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

// Loads a show's detail for its show page: from the content server, or from the copy cached under
// "show_detail_<id>" when the page asks for it or the device is offline (the copy then also stands in for a failed
// request). Reports only through its four callbacks, on the main thread; it never touches a view. A new load
// supersedes the one still running, so a late answer for a show the page has left is never delivered.
// Main thread only.
class VideoDetailDataManager final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoDetailDataManager)
public:
    struct Dependencies {
        std::function<Publisher<QVariantMap>(qint64 showId, std::optional<int> resolution)> fetchShowDetail;
        std::function<bool()> isConnected;
        std::function<std::optional<QVariantMap>(qint64 showId)> cachedShowDetail;
    };
    // The app's server client, network state and detail cache; unset members of `dependencies` get these.
    [[nodiscard]] static Dependencies standardDependencies();

    explicit VideoDetailDataManager(Dependencies dependencies = {}, QObject* parent = nullptr);
    ~VideoDetailDataManager() override;

    std::function<void(const QVariantMap& detail)> onDataLoaded;
    std::function<void(const QList<QVariantMap>& episodes)> onEpisodesLoaded;
    std::function<void(const QString& message)> onLoadFailed;
    std::function<void(bool loading)> onLoadingStateChanged;

    void loadShowDetail(qint64 videoId, int resolution, bool preferCache);

private:
    void handleDetailResponse(const QVariantMap& response, qint64 videoId, bool preferCache);
    bool useCachedDetail(qint64 videoId, const QString& tag);
    void deliverDetail(const QVariantMap& detail);
    void fail(const QString& message);
    void setLoading(bool loading);
    void retireRunningLoad();

    Dependencies deps_;
    CancellableSet cancellables_;
    // The load whose answers still count; an answer of an earlier one is dropped.
    quint64 generation_ = 0;
    bool loadInFlight_ = false;
};

} // namespace corvale
