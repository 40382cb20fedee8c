#pragma once

#include <functional>
#include <memory>

namespace corvale {

// Permission to track across apps. The desktop has no such prompt and reports denied.
class TrackingAuthorization {
public:
    enum class Status { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    virtual ~TrackingAuthorization() = default;
    [[nodiscard]] virtual Status status() const = 0;
    // Shows the permission request; the completion may run on any thread.
    virtual void requestAuthorization(std::function<void(Status)> completion) = 0;

    [[nodiscard]] static TrackingAuthorization& shared();
    static void setShared(std::unique_ptr<TrackingAuthorization> tracking);
};

class DesktopTrackingAuthorization final : public TrackingAuthorization {
public:
    [[nodiscard]] Status status() const override { return Status::denied; }
    void requestAuthorization(std::function<void(Status)> completion) override;
};

} // namespace corvale
