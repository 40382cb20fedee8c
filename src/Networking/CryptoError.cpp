#include "Networking/CryptoError.h"

namespace corvale {

QString CryptoError::localizedDescription() const {
    switch (kind) {
    case Kind::invalidInput:
        return QStringLiteral("无效的输入: ") + message;
    case Kind::keyLengthInvalid:
        return QStringLiteral("密钥长度错误: 期望%1字节，实际%2字节").arg(expected).arg(actual);
    case Kind::ivLengthInvalid:
        return QStringLiteral("IV长度错误: 期望%1字节，实际%2字节").arg(expected).arg(actual);
    case Kind::encryptionFailed:
        return QStringLiteral("加密失败，状态码: %1").arg(status);
    case Kind::decryptionFailed:
        return QStringLiteral("解密失败，状态码: %1").arg(status);
    case Kind::base64DecodingFailed:
        return QStringLiteral("Base64解码失败");
    case Kind::jsonSerializationFailed:
        return QStringLiteral("JSON序列化失败");
    }
    return {};
}

} // namespace corvale
