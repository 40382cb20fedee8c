<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n sec. geleden</numerusform>
            <numerusform>%n sec. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>over %n sec.</numerusform>
            <numerusform>over %n sec.</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n min. geleden</numerusform>
            <numerusform>%n min. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>over %n min.</numerusform>
            <numerusform>over %n min.</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n u. geleden</numerusform>
            <numerusform>%n u. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>over %n u.</numerusform>
            <numerusform>over %n u.</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n wk. geleden</numerusform>
            <numerusform>%n wk. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>over %n wk.</numerusform>
            <numerusform>over %n wk.</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n mnd. geleden</numerusform>
            <numerusform>%n mnd. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>over %n mnd.</numerusform>
            <numerusform>over %n mnd.</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n jr. geleden</numerusform>
            <numerusform>%n jr. geleden</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>over %n jr.</numerusform>
            <numerusform>over %n jr.</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
</context>
</TS>
