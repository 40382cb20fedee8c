#include "platform/sdk/Analytics.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/SharedSlot.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvale {

Analytics& Analytics::shared() {
    return SharedSlot<Analytics, DesktopAnalytics>::get();
}

void Analytics::setShared(std::unique_ptr<Analytics> analytics) {
    SharedSlot<Analytics, DesktopAnalytics>::set(std::move(analytics));
}

DesktopAnalytics::DesktopAnalytics(QString filePath)
    : filePath_(filePath.isEmpty() ? AppPaths::cachesDirectory() + QLatin1Char('/') + QLatin1String(fileName)
                                   : std::move(filePath))
    , queue_(std::make_unique<SerialQueue>(QStringLiteral("com.Corvale.analytics"))) {}

// The queue's destructor runs the events already queued, so nothing logged is lost at shutdown.
DesktopAnalytics::~DesktopAnalytics() = default;

QString DesktopAnalytics::filePath() const {
    return filePath_;
}

void DesktopAnalytics::logEvent(const QString& name, const QVariantMap& parameters) {
    QJsonObject line;
    line.insert(QStringLiteral("event"), name);
    line.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    line.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters));
    auto bytes = QJsonDocument(line).toJson(QJsonDocument::Compact);
    bytes.append('\n');
    queue_->async([path = filePath_, bytes = std::move(bytes)] {
        QFile file(path);
        // One write of one whole line in append mode: a crash leaves at worst a last line cut short, never a
        // line spliced into another.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
            Log::line(QStringLiteral("❌ [Analytics] 写入事件失败: ") + file.errorString());
    });
}

void DesktopAnalytics::flush() {
    queue_->sync([] {});
}

} // namespace corvale
