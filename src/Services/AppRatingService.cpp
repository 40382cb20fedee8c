#include "Services/AppRatingService.h"

#include "Services/KeychainService.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/StoreReview.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QWindow>

namespace corvale {

namespace {
const QString kArmedKey = QStringLiteral("shouldShowRatingPrompt");
const QString kAppRatingServiceTag = QStringLiteral("[AppRatingService] ");
} // namespace

bool AppRatingService::shouldShowRatingPrompt() {
    if (KeychainService::hasRatedApp()) {
        Log::line(QStringLiteral("ℹ️ ") + kAppRatingServiceTag + QStringLiteral("已评分，不再提示"));
        return false;
    }
    if (!UserDefaults::standard().boolean(kArmedKey).value_or(false)) {
        Log::line(QStringLiteral("ℹ️ ") + kAppRatingServiceTag + QStringLiteral("未达到提示条件(未观看足够内容)"));
        return false;
    }
    const auto installed = KeychainService::installDate();
    if (!installed) {
        Log::line(QStringLiteral("ℹ️ ") + kAppRatingServiceTag + QStringLiteral("没有安装日期"));
        return false;
    }
    const double hours = static_cast<double>(installed->msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0 / 3600.0;
    if (hours < 24) {
        Log::line(QStringLiteral("ℹ️ ") + kAppRatingServiceTag +
                  QStringLiteral("安装未满24小时(%1小时)").arg(hours, 0, 'f', 1));
        return false;
    }
    Log::line(QStringLiteral("✅ ") + kAppRatingServiceTag + QStringLiteral("满足所有评分提示条件"));
    return true;
}

void AppRatingService::markShouldShowRatingPrompt() {
    UserDefaults::standard().set(kArmedKey, true);
    Log::line(QStringLiteral("⭐ ") + kAppRatingServiceTag + QStringLiteral("已标记可显示评分提示"));
}

void AppRatingService::markRated() {
    KeychainService::setRatedApp(true);
    UserDefaults::standard().set(kArmedKey, false);
    Log::line(QStringLiteral("⭐ ") + kAppRatingServiceTag + QStringLiteral("用户已评分"));
}

void AppRatingService::remindLater() {
    UserDefaults::standard().set(kArmedKey, false);
    Log::line(QStringLiteral("⏰ ") + kAppRatingServiceTag + QStringLiteral("稍后提醒"));
}

void AppRatingService::neverRemind() {
    KeychainService::setRatedApp(true);
    UserDefaults::standard().set(kArmedKey, false);
    Log::line(QStringLiteral("🚫 ") + kAppRatingServiceTag + QStringLiteral("不再提醒"));
}

void AppRatingService::requestReview() {
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return;
    StoreReview::shared().requestReview(window);
    Log::line(QStringLiteral("⭐ ") + kAppRatingServiceTag + QStringLiteral("已请求应用内评分"));
}

} // namespace corvale
