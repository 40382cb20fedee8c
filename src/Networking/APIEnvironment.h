#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace corvale {

// What every server request reads from the app's services, and the one service call the pipeline makes: the seam
// between the API layer and the services built on top of it. The services install their hooks at start-up; an
// unset hook falls back to a safe default (no token, no device id, "en_US", the locale's region, no flags, no
// sign-out). Read on any thread: requests are built on the thread that subscribes.
struct APIEnvironment {
    // The session token exactly as stored (UserService); empty when nobody is signed in.
    std::function<QString()> userToken;
    // The process-wide cached device id (DeviceIDManager, filled once from the keychain).
    std::function<QString()> deviceId;
    // The server language code of the app's effective language (AppInfoUtils, LanguageService).
    std::function<QString()> apiLanguageCode;
    // The device locale's region (NetworkInfoService.systemRegion).
    std::function<QString()> systemRegion;
    // The country code of the cached geo-IP answer, whatever its age; none without a usable cache.
    std::function<std::optional<QString>()> actualRegion;
    // NetworkInfoService.environmentFlags: 1 VPN, 2 region blocked, 4 unsupported region.
    std::function<int()> environmentFlags;
    // UserService.logout keeping the local data, as the answer to an expired session (main thread).
    std::function<void()> logoutKeepingLocalData;

    // The installed hooks, every unset one replaced by its default.
    [[nodiscard]] static APIEnvironment current();
    // Replaces the process-wide hooks. Tests get the defaults back at every reset of the shared instances.
    static void install(APIEnvironment environment);
    [[nodiscard]] static APIEnvironment defaults();
};

} // namespace corvale
