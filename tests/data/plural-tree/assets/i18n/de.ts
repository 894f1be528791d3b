<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Morvane</name>
    <message>
        <source>复习卡</source>
        <translation>Wiederholung</translation>
    </message>
    <message numerus="yes">
        <source>%n人已学</source>
        <translation>
            <numerusform>%n Lernender</numerusform>
            <numerusform>%n Lernende</numerusform>
        </translation>
    </message>
</context>
</TS>
