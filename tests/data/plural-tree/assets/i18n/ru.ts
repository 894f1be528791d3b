<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Morvane</name>
    <message numerus="yes">
        <source>复习卡</source>
        <translation>
            <numerusform>повторение</numerusform>
            <numerusform>повторения</numerusform>
            <numerusform>повторений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学</source>
        <translation>
            <numerusform>%n ученик</numerusform>
            <numerusform>%n ученика</numerusform>
            <numerusform>%n учеников</numerusform>
        </translation>
    </message>
</context>
</TS>
