#include "Services/ServerRequest.h"

namespace corvale {

namespace {
struct PipelineUnavailable {
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("服务器请求不可用"); }
};
} // namespace

ServerRequest apiServerRequest() {
    // Filled by the API service; until it stands every call fails as a transport error would.
    return [](const QString&) { return Publisher<QVariantMap>::fail(Error::from(PipelineUnavailable{})); };
}

} // namespace corvale
