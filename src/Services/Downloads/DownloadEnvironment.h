#pragma once

#include "Services/Downloads/DownloadHTTPClient.h"
#include "platform/core/Publisher.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace corvale {

// What the download queue and the download service use of the rest of the app: the content server, the
// silent-audio keep-alive, the download-complete notice, the network state and HTTP. The default wires the app's
// services; tests hand in their own.
struct DownloadEnvironment {
    // The episode's current download data (the decoded envelope), on the main queue.
    std::function<Publisher<QVariantMap>(qint64 showId, qint64 episodeId, int resolution)> fetchEpisodeDownload;
    std::function<void()> startKeepAlive;
    std::function<void()> stopKeepAlive;
    std::function<bool()> isKeepAlivePlaying;
    std::function<void(const QString& title, qint64 episodeNumber)> sendDownloadCompleteNotification;
    // Whether the device is on Wi-Fi (or another network that is not cellular) now, and as it changes: the publisher
    // delivers the current value first.
    std::function<bool()> isWiFi;
    std::function<Publisher<bool>()> isWiFiPublisher;
    std::shared_ptr<DownloadHTTPClient> http;
    int subtitleRetryDelayMs = 2000;

    [[nodiscard]] static DownloadEnvironment makeDefault();
    // The display name of a subtitle language code, for the subtitle files kept with a download.
    [[nodiscard]] static QString languageName(const QString& code);
};

} // namespace corvale
