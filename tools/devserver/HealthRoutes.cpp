// The devserver's own liveness route, used by scripts and tests to see that it answers.
#include "RouteGroup.h"

#include <httplib.h>

namespace {
const devserver::RouteGroup health("health", 0, [](devserver::Context& context) {
    context.server.Get("/devserver/health",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
});
} // namespace
