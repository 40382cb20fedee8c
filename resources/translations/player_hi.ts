<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>फ़ुलस्क्रीन प्लेबैक</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>2x गति बनाए रखने के लिए ऊपर स्वाइप करें</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>1x पर लौटने के लिए नीचे स्वाइप करें</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2x गति लॉक हो गई</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>1x गति पर वापस</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>अगला एपिसोड आगे चलेगा</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>फ़िट</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>भरें</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>खींचें</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>प्लेबैक स्थिति</translation>
    </message>
</context>
</TS>
