#pragma once

#include <glib.h>

#include <string>
#include <vector>

namespace corvale::test {

// GLib's criticals and warnings (GStreamer's and its plug-ins' among them) while it lives: a viewer sees each one
// on the terminal. Any thread.
class GLibWarnings final {
public:
    GLibWarnings()
        : previous_(g_log_set_default_handler(&GLibWarnings::handle, this)) {}
    ~GLibWarnings() { g_log_set_default_handler(previous_, nullptr); }
    GLibWarnings(const GLibWarnings&) = delete;
    GLibWarnings& operator=(const GLibWarnings&) = delete;
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    static void handle(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
            static_cast<GLibWarnings*>(self)->lines_.push_back(std::string(domain ? domain : "") + ": " +
                                                               (message ? message : ""));
        }
    }
    GLogFunc previous_;
    std::vector<std::string> lines_;
};

} // namespace corvale::test
