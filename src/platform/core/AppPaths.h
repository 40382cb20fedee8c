#pragma once

#include <QString>

namespace corvale {

// Where the app keeps its files. Documents → the XDG data folder, Caches → the XDG cache folder; with
// CORVALE_HOME set, everything lives under that folder instead (tests use a fresh one each).
namespace AppPaths {

[[nodiscard]] QString documentsDirectory(); // created on first use
[[nodiscard]] QString cachesDirectory();    // created on first use
[[nodiscard]] QString settingsDirectory();  // UserDefaults' file lives here
[[nodiscard]] QString secretsDirectory();   // the keychain's fallback file, outside the settings folder
[[nodiscard]] QString stateDirectory();     // the log file: $XDG_STATE_HOME/corvale (~/.local/state/corvale)

} // namespace AppPaths
} // namespace corvale
