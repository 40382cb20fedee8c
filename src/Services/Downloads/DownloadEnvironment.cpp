#include "Services/Downloads/DownloadEnvironment.h"

#include "Models/SubtitleLanguageNames.h"
#include "Networking/APIService.h"
#include "Services/IOSBackgroundAudioService.h"
#include "Services/NetworkInfoService.h"
#include "Services/NotificationService.h"

namespace corvale {

DownloadEnvironment DownloadEnvironment::makeDefault() {
    DownloadEnvironment env;
    env.fetchEpisodeDownload = [](qint64 showId, qint64 episodeId, int resolution) {
        return APIService::shared().fetchEpisodeDownload(showId, episodeId, resolution);
    };
    env.startKeepAlive = [] { IOSBackgroundAudioService::shared().start(); };
    env.stopKeepAlive = [] { IOSBackgroundAudioService::shared().stop(); };
    env.isKeepAlivePlaying = [] { return IOSBackgroundAudioService::shared().isPlaying(); };
    env.sendDownloadCompleteNotification = [](const QString& title, qint64 episodeNumber) {
        NotificationService::shared().sendDownloadCompleteNotification(title, static_cast<int>(episodeNumber));
    };
    env.isWiFi = [] { return NetworkInfoService::shared().isWiFi(); };
    // The current value first, then every value the service sets.
    env.isWiFiPublisher = [] {
        return Publisher<bool>([](Subscriber<bool> subscriber) {
            auto& service = NetworkInfoService::shared();
            subscriber.send(service.isWiFi());
            const auto connection = QObject::connect(&service, &NetworkInfoService::isWiFiChanged, &service,
                                                     [subscriber](bool value) { subscriber.send(value); });
            return std::function<void()>([connection] { QObject::disconnect(connection); });
        });
    };
    env.http = DownloadHTTPClient::makeDefault();
    return env;
}

QString DownloadEnvironment::languageName(const QString& code) {
    return subtitleLanguageName(code);
}

} // namespace corvale
