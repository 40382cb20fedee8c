#include "Networking/APIConfiguration.h"

#include "platform/core/AppConfig.h"

namespace corvale {

APIConfiguration APIConfiguration::fromAppConfig() {
    APIConfiguration config;
    config.baseURL = AppConfig::string(QStringLiteral("api/baseURL"));
    config.requestKey = AppConfig::string(QStringLiteral("api/requestKey"));
    config.responseKey = AppConfig::string(QStringLiteral("api/responseKey"));
    config.iv = AppConfig::string(QStringLiteral("api/iv"));
    config.signingKey = AppConfig::string(QStringLiteral("api/signingKey"));
    return config;
}

} // namespace corvale
