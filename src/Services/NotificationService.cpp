#include "Services/NotificationService.h"

#include "Services/ConfigService.h"
#include "platform/core/LocalNotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"

#include <QLocale>
#include <QPointer>

#include <chrono>
#include <memory>
#include <mutex>

namespace corvale {

namespace {

const QString kTag = QStringLiteral("[NotificationService] ");

// Seconds since 1970 with the microseconds, in the shortest decimal form that reads back as the same number.
QString timestampText() {
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return QString::number(static_cast<double>(micros) / 1e6, 'f', QLocale::FloatingPointShortest);
}

} // namespace

NotificationService& NotificationService::shared() {
    return SharedSlot<NotificationService>::get([] {
        return std::make_unique<NotificationService>(LocalNotificationCenter::current(), [] {
            return ConfigService::shared().intValue(QStringLiteral("corvNotificationInterval"));
        });
    });
}

NotificationService::NotificationService(LocalNotificationCenter& center,
                                         std::function<std::optional<qint64>()> intervalMinutes, QObject* parent)
    : QObject(parent)
    , center_(center)
    , intervalMinutes_(std::move(intervalMinutes)) {
    center_.requestAuthorization([](bool granted, std::optional<Error> error) {
        if (granted)
            Log::line(QStringLiteral("✅ ") + kTag + QStringLiteral("通知权限已授予"));
        else
            Log::line(QStringLiteral("❌ ") + kTag + QStringLiteral("通知权限被拒绝: ") +
                      (error ? error->localizedDescription() : QStringLiteral("未知错误")));
    });
}

void NotificationService::clearContinueWatchingReminders() {
    center_.removePendingRequests({continueWatchingNotificationId});
    center_.removeDeliveredNotifications({continueWatchingNotificationId});
    Log::line(QStringLiteral("🗑️ ") + kTag + QStringLiteral("已清除继续观看提醒"));
}

void NotificationService::clearDeliveredContinueWatchingReminders() {
    center_.removeDeliveredNotifications({continueWatchingNotificationId});
    Log::line(QStringLiteral("🗑️ ") + kTag + QStringLiteral("已清除已送达的继续观看提醒"));
}

void NotificationService::scheduleContinueWatchingReminder(const QString& showTitle) {
    clearContinueWatchingReminders();
    NotificationRequest request;
    request.identifier = continueWatchingNotificationId;
    request.content.title = qtTrId("notificationContinueWatchingTitle");
    request.content.body = qtTrId("notificationContinueWatchingBodySimple").arg(showTitle);
    const qint64 configured =
        intervalMinutes_ ? intervalMinutes_().value_or(defaultIntervalMinutes) : defaultIntervalMinutes;
    // A repeating reminder needs at least one minute; a smaller configured value is raised to that.
    const qint64 minutes = std::max<qint64>(configured, 1);
    request.interval = static_cast<double>(minutes) * 60.0;
    request.repeats = true;
    QPointer<NotificationService> self(this);
    center_.add(request, [self, minutes, configured](std::optional<Error> error) {
        if (error) {
            Log::line(QStringLiteral("❌ 添加继续观看提醒失败: ") + error->localizedDescription());
            return;
        }
        if (self)
            Log::line(QStringLiteral("✅ ") + kTag + QStringLiteral("继续观看提醒已设置，间隔: ") +
                      describeInterval(minutes) + QStringLiteral(" (配置值: %1分钟)").arg(configured));
    });
}

QString NotificationService::describeInterval(qint64 minutes) {
    if (minutes < 60)
        return QStringLiteral("%1分钟").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1小时").arg(minutes / 60);
    return QStringLiteral("%1小时%2分钟").arg(minutes / 60).arg(minutes % 60);
}

void NotificationService::sendDownloadCompleteNotification(const QString& showTitle, int episodeNumber) {
    const auto episodeLabel = qtTrId("videoDetailEpisodeTitle").arg(episodeNumber);
    NotificationRequest request;
    request.content.title = qtTrId("notificationDownloadCompleteTitle");
    request.content.body = qtTrId("notificationDownloadCompleteBody").arg(showTitle, episodeLabel);
    // Two notices within the same microsecond would share an identifier and the second would replace the first.
    auto identifier = downloadCompleteNotificationIdPrefix + timestampText();
    {
        std::lock_guard lock(idMutex_);
        if (identifier == lastDownloadId_)
            identifier += QStringLiteral("_1");
        lastDownloadId_ = identifier;
    }
    request.identifier = identifier;
    request.interval = 0.1;
    request.repeats = false;
    const auto summary = showTitle + QStringLiteral(" - ") + episodeLabel;
    center_.add(request, [summary](std::optional<Error> error) {
        if (error)
            Log::line(QStringLiteral("❌ ") + kTag + QStringLiteral("添加下载完成通知失败: ") +
                      error->localizedDescription());
        else
            Log::line(QStringLiteral("✅ ") + kTag + QStringLiteral("下载完成通知已添加: ") + summary);
    });
}

void NotificationService::clearDownloadCompleteNotifications() {
    auto* center = &center_;
    QPointer<LocalNotificationCenter> guard(center);
    center_.pendingRequests([guard](QList<NotificationRequest> pending) {
        QStringList ids;
        for (const auto& r : pending)
            if (r.identifier.startsWith(downloadCompleteNotificationIdPrefix))
                ids << r.identifier;
        if (ids.isEmpty() || !guard)
            return;
        guard->removePendingRequests(ids);
        Log::line(QStringLiteral("🗑️ ") + kTag + QStringLiteral("已移除 %1 个待发送的下载通知").arg(ids.size()));
    });
    center_.deliveredNotifications([guard](QList<DeliveredNotification> delivered) {
        QStringList ids;
        for (const auto& n : delivered)
            if (n.request.identifier.startsWith(downloadCompleteNotificationIdPrefix))
                ids << n.request.identifier;
        if (ids.isEmpty() || !guard)
            return;
        guard->removeDeliveredNotifications(ids);
        Log::line(QStringLiteral("🗑️ ") + kTag + QStringLiteral("已移除 %1 个已送达的下载通知").arg(ids.size()));
    });
}

} // namespace corvale
