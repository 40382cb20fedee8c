#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace corvale {

// Writes the support e-mail: a plain-text body with what the viewer reported and the diagnostics support needs
// (account, network with the public address, device, operating system, app and storage), and the mailto: URL that
// opens it as a draft in the desktop's mail program. One instance per mail. GUI thread; the storage walk runs on a
// worker thread.
class FeedbackService final : public QObject {
    Q_OBJECT
public:
    static constexpr int echoRequestTimeoutMs = 3000;
    static constexpr int echoTotalTimeoutMs = 8000;
    // Less time than this left of the total is not worth another service: a timer that fires a little early would
    // otherwise start one more request that can only time out.
    static constexpr int echoMinimumAttemptMs = 500;

    struct Report {
        QString issueType;
        QString description;
        std::optional<QString> videoTitle;
        std::optional<int> episodeNumber;
        std::optional<qint64> videoId;
    };

    // `echoServices`: the public-IP services in the order they are asked (the configured ones when absent).
    explicit FeedbackService(std::optional<QStringList> echoServices = std::nullopt, QObject* parent = nullptr);

    [[nodiscard]] QString appName() const { return appName_; }
    [[nodiscard]] QStringList echoServices() const { return echoServices_; }

    // Gathers the facts and delivers the finished body; never fails (a missing fact is written as a fallback).
    void composeSupportEmailBody(const Report& report, std::function<void(QString body)> completion);
    // The services one after another until one answers a dotted IPv4 address: 3 s for each, 8 s for all.
    void fetchPublicIPAddress(std::function<void(std::optional<QString>)> completion);

    // "[<app>] " and the text of "emailSupportRequest".
    [[nodiscard]] QString subject() const;
    // mailto:<address>?subject=…&body=…, every part percent-encoded as a mailto header value; none when the
    // address is not an e-mail address.
    [[nodiscard]] static std::optional<QUrl> mailtoURL(const QString& address, const QString& subject,
                                                       const QString& body);
    [[nodiscard]] static QByteArray encodeMailtoComponent(const QString& text);
    // Hands the URL to the desktop; on refusal calls `onFailure` with "supportEmailCannotOpen" and returns false.
    static bool openEmailURL(const QUrl& url, const std::function<void(const QString&)>& onFailure = {});

    [[nodiscard]] static bool isIPv4Address(const QString& text);
    [[nodiscard]] static QString networkTypeDescription();
    // Bytes of the files under `path` (hidden ones skipped); none when it cannot be listed.
    [[nodiscard]] static std::optional<qint64> folderSize(const QString& path);
    // The caches folder and the downloads folder together.
    [[nodiscard]] static qint64 cacheSize();
    [[nodiscard]] static QStringList configuredEchoServices();

private:
    void askEchoService(int index);
    void finishEcho(std::optional<QString> address);

    QString appName_;
    QStringList echoServices_;
    qint64 echoStartedMs_ = 0;
    std::function<void(std::optional<QString>)> echoCompletion_;
};

} // namespace corvale
