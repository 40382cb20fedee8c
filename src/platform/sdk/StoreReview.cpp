/*
 * Reaches the shared StoreReview object through SharedSlot; on the desktop a review request
 * ignores its window and ends as one log line.
 */
#include "platform/sdk/StoreReview.h"

#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"

#include <mutex>

namespace corvale {

StoreReview& StoreReview::shared() {
    return SharedSlot<StoreReview, DesktopStoreReview>::get();
}

void StoreReview::setShared(std::unique_ptr<StoreReview> review) {
    SharedSlot<StoreReview, DesktopStoreReview>::set(std::move(review));
}

void DesktopStoreReview::requestReview(QWindow*) {
    Log::line(QStringLiteral("ℹ️ [StoreReview] 桌面平台没有应用内评分面板"));
}

} // namespace corvale
