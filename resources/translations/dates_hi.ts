<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n से॰ पहले</numerusform>
            <numerusform>%n से॰ पहले</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>%n से॰ में</numerusform>
            <numerusform>%n से॰ में</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n मि॰ पहले</numerusform>
            <numerusform>%n मि॰ पहले</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>%n मि॰ में</numerusform>
            <numerusform>%n मि॰ में</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n घं॰ पहले</numerusform>
            <numerusform>%n घं॰ पहले</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>%n घं॰ में</numerusform>
            <numerusform>%n घं॰ में</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n दिन पहले</numerusform>
            <numerusform>%n दिन पहले</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n दिन में</numerusform>
            <numerusform>%n दिन में</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n सप्ताह पहले</numerusform>
            <numerusform>%n सप्ताह पहले</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>%n सप्ताह में</numerusform>
            <numerusform>%n सप्ताह में</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n माह पहले</numerusform>
            <numerusform>%n माह पहले</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>%n माह में</numerusform>
            <numerusform>%n माह में</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n वर्ष पहले</numerusform>
            <numerusform>%n वर्ष पहले</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>%n वर्ष में</numerusform>
            <numerusform>%n वर्ष में</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>अभी</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
</context>
</TS>
