#pragma once

#include "platform/core/Publisher.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvale {

// Translates a show's description into the app language when the remote switch "corvAutoDescTranslation" is on,
// through the local cache, the shared cache and then the cloud translator. Called on the main thread.
class DescriptionTranslationManager final {
public:
    DescriptionTranslationManager() = delete;

    // `callback` gets the text to show exactly once unless the returned token is cancelled first. When the answer is
    // known at once the callback runs before this returns and no token comes back; otherwise it runs later on the
    // main queue, for as long as the caller keeps the token.
    [[nodiscard]] static std::optional<AnyCancellable>
    translateDescription(const QString& description, const QString& videoId,
                         const std::function<void(const QString&)>& callback);
};

} // namespace corvale
