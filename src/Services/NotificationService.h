#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace corvale {

class LocalNotificationCenter;

// The app's local notifications: the repeating continue-watching reminder naming the show last left, and a notice
// per finished download; and clearing them. Callable from any thread; the centre answers on the main thread.
class NotificationService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationService)
public:
    static inline const QString continueWatchingNotificationId = QStringLiteral("continue_watching");
    static inline const QString downloadCompleteNotificationIdPrefix = QStringLiteral("download_");
    static constexpr qint64 defaultIntervalMinutes = 1440;

    static NotificationService& shared();
    // `intervalMinutes` reads `corvNotificationInterval` of the remote configuration.
    NotificationService(LocalNotificationCenter& center, std::function<std::optional<qint64>()> intervalMinutes,
                        QObject* parent = nullptr);

    virtual void clearContinueWatchingReminders();
    virtual void clearDeliveredContinueWatchingReminders();
    void scheduleContinueWatchingReminder(const QString& showTitle);
    virtual void sendDownloadCompleteNotification(const QString& showTitle, int episodeNumber);
    virtual void clearDownloadCompleteNotifications();

    // "1小时30分钟" and the like: how the reminder interval reads in the log.
    [[nodiscard]] static QString describeInterval(qint64 minutes);

private:
    LocalNotificationCenter& center_;
    std::function<std::optional<qint64>()> intervalMinutes_;
    std::mutex idMutex_;
    QString lastDownloadId_;
};

} // namespace corvale
