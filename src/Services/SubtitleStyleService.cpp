#include "Services/SubtitleStyleService.h"

#include "platform/core/UserDefaults.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace corvale {

namespace {

// The archive: a tag naming the class, then the colour, so other data under the key is told apart.
const QString kColorTag = QStringLiteral("QColor");

} // namespace

SubtitleStyleService& SubtitleStyleService::shared() {
    static SubtitleStyleService service;
    return service;
}

QByteArray SubtitleStyleService::archiveColor(const QColor& color) {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << kColorTag << color;
    return data;
}

std::optional<QColor> SubtitleStyleService::unarchiveColor(const QByteArray& data) {
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_6_4);
    QString tag;
    QColor color;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kColorTag)
        return std::nullopt;
    stream >> color;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || !color.isValid())
        return std::nullopt;
    return color;
}

double SubtitleStyleService::fontSize() const {
    const QVariant value = UserDefaults::standard().value(QLatin1String(fontSizeKey));
    if (!value.isValid())
        return defaultFontSize;
    bool ok = false;
    const double size = value.toDouble(&ok);
    return ok && std::isfinite(size) ? size : 0;
}

QColor SubtitleStyleService::textColor() const {
    const auto data = UserDefaults::standard().data(QLatin1String(textColorKey));
    return (data ? unarchiveColor(*data) : std::nullopt).value_or(QColor(Qt::white));
}

void SubtitleStyleService::setTextColor(const QColor& color) {
    UserDefaults::standard().set(QLatin1String(textColorKey), archiveColor(color));
}

QColor SubtitleStyleService::backgroundColor() const {
    const auto data = UserDefaults::standard().data(QLatin1String(backgroundColorKey));
    return (data ? unarchiveColor(*data) : std::nullopt).value_or(QColor(Qt::transparent));
}

double SubtitleStyleService::bottomOffset(bool isLandscape) const {
    auto& defaults = UserDefaults::standard();
    const QString key = QLatin1String(isLandscape ? landscapeBottomOffsetKey : portraitBottomOffsetKey);
    if (defaults.contains(key))
        return defaults.doubleValue(key).value_or(0);
    if (defaults.contains(QLatin1String(legacyBottomOffsetKey)))
        return defaults.doubleValue(QLatin1String(legacyBottomOffsetKey)).value_or(0);
    return defaultBottomOffset;
}

void SubtitleStyleService::setTimeOffset(qint64 videoId, qint64 episodeId, double offset) {
    auto& defaults = UserDefaults::standard();
    const QString key = timeOffsetKey(videoId, episodeId);
    if (!std::isfinite(offset) || std::abs(offset) < 0.001) {
        defaults.remove(key);
        return;
    }
    defaults.set(key, std::clamp(offset, -maximumTimeOffset, maximumTimeOffset));
}

QString SubtitleStyleService::timeOffsetKey(qint64 videoId, qint64 episodeId) {
    return QStringLiteral("subtitle_time_offset_%1_%2").arg(videoId).arg(episodeId);
}

} // namespace corvale
