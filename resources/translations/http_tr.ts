<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>İstek iptal edildi.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Sunucuya bağlanılamadı.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Sunucu %1 durum koduyla yanıt verdi.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Adres geçerli değil.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>İndirilen dosya kaydedilemedi.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Yanıt çok büyük.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Ağ bağlantısı başarısız oldu.</translation>
    </message>
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>Şifreleme başarısız: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>Şifre çözme başarısız: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>Ağ isteği başarısız: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>Sunucu hatası (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>Sunucu hatası: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>Hiç veri döndürülmedi</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>Veriler okunamadı</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>Geçersiz yanıt biçimi</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>Geçersiz girdi: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>Yanlış anahtar uzunluğu: %1 bayt bekleniyordu, %2 alındı</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>Yanlış IV uzunluğu: %1 bayt bekleniyordu, %2 alındı</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>Şifreleme başarısız, durum kodu: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>Şifre çözme başarısız, durum kodu: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Base64 kod çözme başarısız</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>JSON serileştirme başarısız</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>anahtar UTF-8 verisine dönüştürülemiyor</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>IV UTF-8 verisine dönüştürülemiyor</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>düz metin UTF-8 verisine dönüştürülemiyor</translation>
    </message>
</context>
</TS>
