<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>%1 वहीं से देखें जहाँ आपने छोड़ा था</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>डाउनलोड पूरा हुआ</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 ऑफ़लाइन देखने के लिए तैयार है</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>एपिसोड %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>आप साइन इन नहीं हैं</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>सर्वर ने अमान्य प्रतिक्रिया भेजी</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>स्टोर पेज नहीं खुल सका</translation>
    </message>
</context>
</TS>
