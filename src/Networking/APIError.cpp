#include "Networking/APIError.h"

namespace corvale {

QString APIError::localizedDescription() const {
    switch (kind) {
    case Kind::encryptionError:
        return QStringLiteral("加密失败: ") + (cryptoError ? cryptoError->localizedDescription() : QString());
    case Kind::decryptionError:
        return QStringLiteral("解密失败: ") + (cryptoError ? cryptoError->localizedDescription() : QString());
    case Kind::networkError:
        return QStringLiteral("网络请求失败: ") + underlying.localizedDescription();
    case Kind::serverError:
        if (message)
            return QStringLiteral("服务器错误(%1): %2").arg(QString::number(code), *message);
        return QStringLiteral("服务器错误: %1").arg(code);
    case Kind::invalidURL:
        return QStringLiteral("无效的URL");
    case Kind::noData:
        return QStringLiteral("没有返回数据");
    case Kind::decodingError:
        return QStringLiteral("数据解析失败");
    case Kind::invalidResponse:
        return QStringLiteral("无效的响应格式");
    }
    return {};
}

} // namespace corvale
