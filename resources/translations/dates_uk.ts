<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="dateSecondsAgo" numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n с тому</numerusform>
            <numerusform>%n с тому</numerusform>
            <numerusform>%n с тому</numerusform>
        </translation>
    </message>
    <message id="dateInSeconds" numerus="yes">
        <source>in %n sec.</source>
        <translation>
            <numerusform>через %n с</numerusform>
            <numerusform>через %n с</numerusform>
            <numerusform>через %n с</numerusform>
        </translation>
    </message>
    <message id="dateMinutesAgo" numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n хв тому</numerusform>
            <numerusform>%n хв тому</numerusform>
            <numerusform>%n хв тому</numerusform>
        </translation>
    </message>
    <message id="dateInMinutes" numerus="yes">
        <source>in %n min.</source>
        <translation>
            <numerusform>через %n хв</numerusform>
            <numerusform>через %n хв</numerusform>
            <numerusform>через %n хв</numerusform>
        </translation>
    </message>
    <message id="dateHoursAgo" numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n год тому</numerusform>
            <numerusform>%n год тому</numerusform>
            <numerusform>%n год тому</numerusform>
        </translation>
    </message>
    <message id="dateInHours" numerus="yes">
        <source>in %n hr.</source>
        <translation>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n год</numerusform>
        </translation>
    </message>
    <message id="dateDaysAgo" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message id="dateInDays" numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дні</numerusform>
            <numerusform>через %n днів</numerusform>
        </translation>
    </message>
    <message id="dateWeeksAgo" numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n тиж. тому</numerusform>
            <numerusform>%n тиж. тому</numerusform>
            <numerusform>%n тиж. тому</numerusform>
        </translation>
    </message>
    <message id="dateInWeeks" numerus="yes">
        <source>in %n wk.</source>
        <translation>
            <numerusform>через %n тиж.</numerusform>
            <numerusform>через %n тиж.</numerusform>
            <numerusform>через %n тиж.</numerusform>
        </translation>
    </message>
    <message id="dateMonthsAgo" numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n міс. тому</numerusform>
            <numerusform>%n міс. тому</numerusform>
            <numerusform>%n міс. тому</numerusform>
        </translation>
    </message>
    <message id="dateInMonths" numerus="yes">
        <source>in %n mo.</source>
        <translation>
            <numerusform>через %n міс.</numerusform>
            <numerusform>через %n міс.</numerusform>
            <numerusform>через %n міс.</numerusform>
        </translation>
    </message>
    <message id="dateYearsAgo" numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n рік тому</numerusform>
            <numerusform>%n роки тому</numerusform>
            <numerusform>%n років тому</numerusform>
        </translation>
    </message>
    <message id="dateInYears" numerus="yes">
        <source>in %n yr.</source>
        <translation>
            <numerusform>через %n рік</numerusform>
            <numerusform>через %n роки</numerusform>
            <numerusform>через %n років</numerusform>
        </translation>
    </message>
    <message id="dateNow">
        <source>now</source>
        <translation>зараз</translation>
    </message>
    <message id="dateToday">
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message id="dateYesterday">
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
</context>
</TS>
