#include "Services/FeedbackService.h"

#include "Services/ByteCountFormatter.h"
#include "Services/CredentialRules.h"
#include "Services/KeychainService.h"
#include "Services/NetworkInfoService.h"
#include "Services/UserService.h"
#include "platform/core/AppConfig.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HTTPSession.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/URLOpener.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFutureWatcher>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>

namespace corvale {

namespace {

const QString kMailLineEnd = QStringLiteral("\r\n");

QString feedbackText(const char* key) {
    return Localization::text(key);
}

} // namespace

FeedbackService::FeedbackService(std::optional<QStringList> echoServices, QObject* parent)
    : QObject(parent)
    , appName_(QStringLiteral("Corvale"))
    , echoServices_(echoServices ? *echoServices : configuredEchoServices()) {}

QStringList FeedbackService::configuredEchoServices() {
    return AppConfig::string(QStringLiteral("support/echoServices"))
        .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

QString FeedbackService::subject() const {
    return QStringLiteral("[") + appName_ + QStringLiteral("] ") + feedbackText("emailSupportRequest");
}

QByteArray FeedbackService::encodeMailtoComponent(const QString& text) {
    // Unreserved characters and the sub-delimiters a mailto header value may carry stay; "&", "=", "?", "/", "#",
    // "%", spaces, line breaks and everything outside ASCII are escaped.
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("!$'()*+,;:@"));
}

std::optional<QUrl> FeedbackService::mailtoURL(const QString& address, const QString& subject, const QString& body) {
    if (!CredentialRules::isValidEmail(address))
        return std::nullopt;
    const QByteArray encoded = "mailto:" + encodeMailtoComponent(address) +
                               "?subject=" + encodeMailtoComponent(subject) + "&body=" + encodeMailtoComponent(body);
    QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool FeedbackService::openEmailURL(const QUrl& url, const std::function<void(const QString&)>& onFailure) {
    if (URLOpener::canOpen(url) && URLOpener::open(url))
        return true;
    if (onFailure)
        onFailure(feedbackText("supportEmailCannotOpen"));
    return false;
}

bool FeedbackService::isIPv4Address(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$)"));
    return pattern.match(text).hasMatch();
}

QString FeedbackService::networkTypeDescription() {
    const auto& network = NetworkInfoService::shared();
    if (!network.isConnected())
        return feedbackText("emailNone");
    if (network.connectionType() == NetworkTransport::cellular)
        return feedbackText("emailMobile");
    return feedbackText("emailWifi");
}

std::optional<qint64> FeedbackService::folderSize(const QString& path) {
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return std::nullopt;
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

qint64 FeedbackService::cacheSize() {
    return folderSize(AppPaths::cachesDirectory()).value_or(0) +
           folderSize(QDir(AppPaths::documentsDirectory()).filePath(QStringLiteral("Downloads"))).value_or(0);
}

void FeedbackService::fetchPublicIPAddress(std::function<void(std::optional<QString>)> completion) {
    echoCompletion_ = std::move(completion);
    echoStartedMs_ = QDateTime::currentMSecsSinceEpoch();
    askEchoService(0);
}

void FeedbackService::finishEcho(std::optional<QString> address) {
    if (!address)
        Log::line(QStringLiteral("⚠️ [FeedbackService] 所有服务均未返回公网 IP"));
    if (auto completion = std::exchange(echoCompletion_, nullptr))
        completion(std::move(address));
}

void FeedbackService::askEchoService(int index) {
    const qint64 left = echoTotalTimeoutMs - (QDateTime::currentMSecsSinceEpoch() - echoStartedMs_);
    if (index >= echoServices_.size() || left < echoMinimumAttemptMs)
        return finishEcho(std::nullopt);
    const QUrl url(echoServices_[index], QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return askEchoService(index + 1);
    HTTPRequest request(url);
    request.validatesStatus = false;
    request.timeoutInterval = qMin<qint64>(echoRequestTimeoutMs, left) / 1000.0;
    request.resourceTimeout = request.timeoutInterval;
    QPointer<FeedbackService> self(this);
    HTTPSession::shared().dataTask(request, this, [self, index, url](HTTPResult result) {
        if (!self)
            return;
        if (!result.isSuccess() || !result.response) {
            Log::line(QStringLiteral("❌ [FeedbackService] 获取公网 IP 失败 %1: %2")
                          .arg(url.toString(), result.error ? result.error->localizedDescription() : QString()));
            return self->askEchoService(index + 1);
        }
        const auto& response = *result.response;
        const QString text = QString::fromUtf8(response.body).trimmed();
        const bool utf8 = text.toUtf8() == response.body.trimmed();
        if (response.statusCode == 200 && utf8 && isIPv4Address(text)) {
            Log::line(QStringLiteral("✅ [FeedbackService] 公网 IP %1 来自 %2").arg(text, url.toString()));
            return self->finishEcho(text);
        }
        self->askEchoService(index + 1);
    });
}

void FeedbackService::composeSupportEmailBody(const Report& report, std::function<void(QString)> completion) {
    const QString networkType = networkTypeDescription();
    QPointer<FeedbackService> self(this);
    fetchPublicIPAddress([self, report, networkType,
                          completion = std::move(completion)](std::optional<QString> publicIP) mutable {
        if (!self)
            return;
        // The storage walk visits every cached file: off the GUI thread.
        auto* watcher = new QFutureWatcher<qint64>(self);
        QObject::connect(
            watcher, &QFutureWatcher<qint64>::finished, self,
            [self, watcher, report, networkType, publicIP, completion = std::move(completion)] {
                watcher->deleteLater();
                const qint64 bytes = watcher->result();
                const auto t = [](const char* key) { return feedbackText(key); };
                const QString unknown = t("commonUnknown");
                QString version = QCoreApplication::applicationVersion();
                if (version.isEmpty())
                    version = unknown;
                // A desktop build carries one version; it stands for the build as well.
                const QString build = version;
                QStringList lines;
                lines << self->appName_ + QStringLiteral(" - ") + t("emailSupportRequest") << QString();
                lines << QStringLiteral("📋 ") + t("emailIssueType") << QStringLiteral("   ") + report.issueType
                      << QString();
                lines << QStringLiteral("📝 ") + t("emailIssueDescription") << QStringLiteral("   ") + report.description
                      << QString();
                if (report.videoTitle || report.videoId) {
                    lines << QStringLiteral("🎬 ") + t("emailVideoInfo");
                    if (report.videoTitle)
                        lines << QStringLiteral("   ") + t("emailVideoTitle") + QStringLiteral(":     ") +
                                     *report.videoTitle;
                    if (report.episodeNumber)
                        lines << QStringLiteral("   ") + t("emailEpisodeNumber") + QStringLiteral(":   ") +
                                     QString::number(*report.episodeNumber);
                    if (report.videoId)
                        lines << QStringLiteral("   Video ID:   ") + QString::number(*report.videoId);
                    lines << QString();
                }
                lines << QStringLiteral("👤 ") + t("emailUserInfo");
                auto& users = UserService::shared();
                const auto user = users.currentUser();
                if (user && users.userToken()) {
                    lines << QStringLiteral("   ") + t("emailUserId") + QStringLiteral(":     ") +
                                 QString::number(user->id);
                    lines << QStringLiteral("   ") + t("emailUsername") + QStringLiteral(":   ") + user->displayName();
                    lines << QStringLiteral("   ") + t("emailEmail") + QStringLiteral(":      ") + user->email;
                } else {
                    lines << QStringLiteral("   ") + t("emailUserNotLoggedIn");
                }
                lines << QString();
                lines << QStringLiteral("🌐 ") + t("emailNetworkInfo");
                lines << QStringLiteral("   ") + t("emailNetworkType") + QStringLiteral(":    ") + networkType;
                lines << QStringLiteral("   ") + t("emailCarrier") + QStringLiteral(":        ") + unknown;
                lines << QStringLiteral("   ") + t("emailPublicIP") + QStringLiteral(":       ") +
                             publicIP.value_or(t("emailUnableToFetch"));
                lines << QString();
                lines << QStringLiteral("📱 ") + t("emailDeviceInfo");
                lines << QStringLiteral("   App Version:           ") + version + QStringLiteral(" (") + build +
                             QLatin1Char(')');
                lines << QStringLiteral("   ") + t("emailDeviceModel") + QStringLiteral(":    ") +
                             QSysInfo::currentCpuArchitecture();
                // The operating system the app really runs on, with its kernel.
                lines << QStringLiteral("   ") + t("emailSystemVersion") + QStringLiteral(":   ") +
                             QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                             QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')');
                lines << QStringLiteral("   ") + t("emailDeviceName") + QStringLiteral(":      ") +
                             QSysInfo::machineHostName();
                const QString deviceId = KeychainService::getOrCreateDeviceId();
                if (!deviceId.isEmpty())
                    lines << QStringLiteral("   ") + t("emailDeviceId") + QStringLiteral(":       ") +
                                 deviceId.toUpper();
                // The language the app speaks, which the viewer chose: the process's own locale may be unset ("C").
                const QLocale spoken = Localization::locale();
                lines << QStringLiteral("   ") + t("emailLanguage") + QStringLiteral(":       ") +
                             QLocale::languageToString(spoken.language()) + QStringLiteral(" (") + spoken.name() +
                             QLatin1Char(')');
                lines << QStringLiteral("   ") + t("emailTimezone") + QStringLiteral(":       ") +
                             QString::fromUtf8(QTimeZone::systemTimeZoneId());
                lines << QString();
                lines << QStringLiteral("   ") + t("emailCacheSize") + QStringLiteral(":       ") +
                             ByteCountFormatter::fileSize(bytes);
                completion(lines.join(kMailLineEnd) + kMailLineEnd);
            });
        watcher->setFuture(QtConcurrent::run([] { return cacheSize(); }));
    });
}

} // namespace corvale
