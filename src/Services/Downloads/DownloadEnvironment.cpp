#include "Services/Downloads/DownloadEnvironment.h"

#include "Models/SubtitleLanguageNames.h"
#include "Networking/APIService.h"

namespace corvale {

DownloadEnvironment DownloadEnvironment::makeDefault() {
    DownloadEnvironment env;
    env.fetchEpisodeDownload = [](qint64 showId, qint64 episodeId, int resolution) {
        return APIService::shared().fetchEpisodeDownload(showId, episodeId, resolution);
    };
    env.startKeepAlive = [] {};
    env.stopKeepAlive = [] {};
    env.isKeepAlivePlaying = [] { return false; };
    env.sendDownloadCompleteNotification = [](const QString&, qint64) {};
    env.isWiFi = [] { return true; };
    env.isWiFiPublisher = [] { return Publisher<bool>::just(true); };
    env.http = DownloadHTTPClient::makeDefault();
    return env;
}

QString DownloadEnvironment::languageName(const QString& code) {
    return subtitleLanguageName(code);
}

} // namespace corvale
