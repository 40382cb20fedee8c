#pragma once

#include "Controllers/VideoDetailViewController.h"
#include "platform/core/Localization.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvale::pagetest {

struct EpisodeRequest {
    qint64 showId = 0;
    std::optional<qint64> episodeId;
    std::optional<int> resolution;
};

inline QList<QVariantMap> makeEpisodes(qint64 showId, int count) {
    QList<QVariantMap> list;
    for (int i = 1; i <= count; ++i)
        list.append({{QStringLiteral("id"), showId * 100 + i}});
    return list;
}

inline QVariantMap poster(int aspect, const QString& path) {
    return {{QStringLiteral("aspect_type"), aspect}, {QStringLiteral("file_path"), path}};
}

inline QVariantMap makeDetail(qint64 showId, const QList<QVariantMap>& episodes,
                              const QString& name = QStringLiteral("Show")) {
    QVariantList list;
    for (const auto& e : episodes)
        list.append(e);
    return {{QStringLiteral("id"), showId},
            {QStringLiteral("name"), name},
            {QStringLiteral("number_of_episodes"), qint64(episodes.size())},
            {QStringLiteral("overview"), QStringLiteral("A story.")},
            {QStringLiteral("episodes"), list}};
}

// A page in a navigation stack of its own, in a phone window, over scripted servers: the show detail answers at
// once with `detail`; episode requests are recorded and never answered (nothing plays).
class VideoDetailPageFixture : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
    }
    void TearDown() override {
        window.reset();
        Animator::setEnabled(true);
    }

    // The scripted servers as a page's dependencies (for a second page pushed over the first).
    VideoDetailViewController::Dependencies dependencies() {
        VideoDetailViewController::Dependencies deps;
        deps.detail.fetchShowDetail = [this](qint64 showId, std::optional<int>) {
            detailRequests << showId;
            if (!detail)
                return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
            return Publisher<QVariantMap>::just(
                {{QStringLiteral("code"), QStringLiteral("100000")}, {QStringLiteral("data"), *detail}});
        };
        deps.detail.isConnected = [] { return true; };
        deps.playback.fetchEpisodeDetail = [this](qint64 showId, std::optional<qint64> episodeId,
                                                  std::optional<int> resolution) {
            requests.push_back({showId, episodeId, resolution});
            return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
        };
        deps.playback.isConnected = [] { return true; };
        if (customizeDependencies)
            customizeDependencies(deps);
        return deps;
    }
    VideoDetailViewController* open(const QVariantMap& videoData,
                                    std::function<void(VideoDetailViewController*)> beforePush = {}) {
        window = std::make_unique<PhoneWindow>();
        root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        // The stack has appeared before the page is pushed, as in the app: the page then appears with its push.
        test::waitFor([this] { return nav->isVisibleOnScreen(); }, 2000);
        auto* page = new VideoDetailViewController(dependencies());
        page->videoData = videoData;
        if (beforePush)
            beforePush(page);
        nav->pushViewController(page, false);
        test::spin(20);
        return page;
    }
    [[nodiscard]] std::vector<std::optional<qint64>> requestedEpisodes() const {
        std::vector<std::optional<qint64>> ids;
        for (const auto& r : requests)
            ids.push_back(r.episodeId);
        return ids;
    }
    [[nodiscard]] AlertController* presentedAlert(VideoDetailViewController* page) const {
        return qobject_cast<AlertController*>(page->presentedViewController());
    }

    std::unique_ptr<PhoneWindow> window;
    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
    std::optional<QVariantMap> detail;
    QList<qint64> detailRequests;
    std::vector<EpisodeRequest> requests;
    // Runs on the page's dependencies before the page is made.
    std::function<void(VideoDetailViewController::Dependencies&)> customizeDependencies;
};

} // namespace corvale::pagetest
