<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>il y a %n s</numerusform>
            <numerusform>il y a %n s</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>dans %n s</numerusform>
            <numerusform>dans %n s</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>dans %n min</numerusform>
            <numerusform>dans %n min</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>dans %n h</numerusform>
            <numerusform>dans %n h</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>il y a %n sem.</numerusform>
            <numerusform>il y a %n sem.</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>dans %n sem.</numerusform>
            <numerusform>dans %n sem.</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
</TS>
