/*
 * Keeps the offset between device and server time and adds it to the device clock when a timestamp
 * is asked for. Small differences count as none, so the offset is either zero or beyond the
 * threshold.
 */
#include "Networking/TimeStampManager.h"

#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"

#include <QDateTime>

#include <cstdlib>

namespace corvale {

TimeStampManager::TimeStampManager(std::function<qint64()> clock)
    : clock_(std::move(clock)) {}

TimeStampManager& TimeStampManager::shared() {
    // Never deleted, so the pointer held by the reset callback stays valid.
    static TimeStampManager* instance = [] {
        auto* manager = new TimeStampManager;
        SharedInstances::registerReset([manager] { manager->reset(); });
        return manager;
    }();
    return *instance;
}

qint64 TimeStampManager::now() const {
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

qint64 TimeStampManager::currentTimestamp() const {
    const auto device = now();
    const auto diff = timeAdjustDiff_.load();
    const auto corrected = device + diff;
    if (diff != 0)
        Log::line(QStringLiteral("⏰ [TimeStampManager] 设备时间: %1, 时间偏移: %2秒, 校正后时间: %3")
                      .arg(device)
                      .arg(diff)
                      .arg(corrected));
    return corrected;
}

void TimeStampManager::updateServerTime(qint64 serverTime) {
    // Measured against the raw device clock, not the corrected time, so repeated updates replace
    // the offset and do not add up. With the device at 1000, a server time of 1030 clears it and
    // 1031 stores 31.
    const auto difference = serverTime - now();
    if (std::llabs(difference) <= timeThreshold) {
        if (timeAdjustDiff_.exchange(0) != 0)
            Log::line(QStringLiteral("⏰ [TimeStampManager] 时间差 %1秒 在阈值内，已清除时间偏移").arg(difference));
        return;
    }
    const auto old = timeAdjustDiff_.exchange(difference);
    Log::line(QStringLiteral("⏰ [TimeStampManager] 服务器时间差过大: %1秒，已记录").arg(difference));
    Log::line(QStringLiteral("⏰ [TimeStampManager] 时间偏移: %1秒 -> %2秒").arg(old).arg(difference));
}

} // namespace corvale
