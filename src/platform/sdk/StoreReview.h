#pragma once

#include <memory>

class QWindow;

namespace corvale {

// The platform's in-app review sheet. Whether a sheet appears is the platform's decision; nothing is reported back.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void requestReview(QWindow* window) = 0;

    [[nodiscard]] static StoreReview& shared();
    static void setShared(std::unique_ptr<StoreReview> review);
};

// A desktop has no in-app review sheet: the request is only logged.
class DesktopStoreReview final : public StoreReview {
public:
    void requestReview(QWindow* window) override;
};

} // namespace corvale
