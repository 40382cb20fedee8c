<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>서버가 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>주소가 올바르지 않습니다.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>다운로드한 파일을 저장할 수 없습니다.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>응답이 너무 큽니다.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>네트워크 연결에 실패했습니다.</translation>
    </message>
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>암호화 실패: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>복호화 실패: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>네트워크 요청 실패: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>서버 오류 (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>서버 오류: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>반환된 데이터가 없습니다</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>데이터를 해석할 수 없습니다</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>잘못된 응답 형식</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>잘못된 입력: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>키 길이 오류: %1바이트가 필요하지만 %2바이트입니다</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>IV 길이 오류: %1바이트가 필요하지만 %2바이트입니다</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>암호화 실패, 상태 코드: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>복호화 실패, 상태 코드: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Base64 디코딩 실패</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>JSON 직렬화 실패</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>키를 UTF-8 데이터로 변환할 수 없습니다</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>IV를 UTF-8 데이터로 변환할 수 없습니다</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>평문을 UTF-8 데이터로 변환할 수 없습니다</translation>
    </message>
</context>
</TS>
