#include "Services/Downloads/DownloadEnvironment.h"

#include "platform/core/Log.h"

namespace corvale {

DownloadEnvironment DownloadEnvironment::makeDefault() {
    DownloadEnvironment env;
    env.fetchEpisodeDownload = [](qint64, qint64, int) {
        return Publisher<QVariantMap>::fail(
            Error::make(QStringLiteral("DownloadEnvironment"), -1, QStringLiteral("content server unavailable")));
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
    return code;
}

} // namespace corvale
