<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>há %n s</numerusform>
            <numerusform>há %n s</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>dentro de %n s</numerusform>
            <numerusform>dentro de %n s</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>dentro de %n min</numerusform>
            <numerusform>dentro de %n min</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>há %n h</numerusform>
            <numerusform>há %n h</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>dentro de %n h</numerusform>
            <numerusform>dentro de %n h</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dentro de %n dia</numerusform>
            <numerusform>dentro de %n dias</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>há %n sem.</numerusform>
            <numerusform>há %n sem.</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>dentro de %n sem.</numerusform>
            <numerusform>dentro de %n sem.</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>dentro de %n mês</numerusform>
            <numerusform>dentro de %n meses</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>dentro de %n ano</numerusform>
            <numerusform>dentro de %n anos</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
</TS>
