<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Morvane</name>
    <message>
        <source>共 %1 张</source>
        <translation>insgesamt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 张卡片</source>
        <translation>
            <numerusform>eine Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
</context>
</TS>
