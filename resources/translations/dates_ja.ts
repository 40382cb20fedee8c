<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n秒前</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>%n秒後</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>%n分後</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n時間前</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>%n時間後</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n日後</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n週間前</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>%n週間後</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%nか月前</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>%nか月後</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n年前</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>%n年後</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>今</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
</TS>
