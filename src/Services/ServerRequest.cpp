/*
 * Adapts the shared API service to path-only GETs, fetching it per call.
 */
#include "Services/ServerRequest.h"

#include "Networking/APIService.h"

namespace corvale {

ServerRequest apiServerRequest() {
    return [](const QString& path) { return APIService::shared().request(path, HTTPMethod::GET, {}); };
}

} // namespace corvale
