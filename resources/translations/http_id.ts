<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>Permintaan dibatalkan.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>Waktu permintaan habis.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Tidak dapat terhubung ke server.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Server merespons dengan status %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Alamat tidak valid.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>File yang diunduh tidak dapat disimpan.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Respons terlalu besar.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Koneksi jaringan gagal.</translation>
    </message>
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>Enkripsi gagal: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>Dekripsi gagal: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>Permintaan jaringan gagal: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>Kesalahan server (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>Kesalahan server: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>URL tidak valid</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>Tidak ada data yang dikembalikan</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>Data tidak dapat dibaca</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>Format respons tidak valid</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>Masukan tidak valid: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>Panjang kunci salah: seharusnya %1 byte, didapat %2</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>Panjang IV salah: seharusnya %1 byte, didapat %2</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>Enkripsi gagal, kode status: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>Dekripsi gagal, kode status: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Dekode Base64 gagal</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>Serialisasi JSON gagal</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>kunci tidak dapat diubah menjadi data UTF-8</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>IV tidak dapat diubah menjadi data UTF-8</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>teks biasa tidak dapat diubah menjadi data UTF-8</translation>
    </message>
</context>
</TS>
