#pragma once

#include <QString>

namespace corvale {

// The content server's settings. They come from corvale.conf, section [api]; none has a value in the code, and
// none is ever logged or shown.
struct APIConfiguration {
    QString baseURL;     // scheme and host, no trailing slash
    QString requestKey;  // 32 ASCII letters/digits: AES-256 key of the parameter `p`
    QString responseKey; // 32 ASCII letters/digits: AES-256 key of enciphered replies
    QString iv;          // 16 ASCII letters/digits: the CBC IV of both directions
    QString signingKey;  // 32 ASCII letters/digits: HMAC-SHA256 key of X-Sign

    // Reads [api] baseURL, requestKey, responseKey, iv, signingKey from the build's configuration file.
    [[nodiscard]] static APIConfiguration fromAppConfig();
};

} // namespace corvale
