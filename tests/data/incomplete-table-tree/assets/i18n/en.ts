<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Morvane</name>
    <message>
        <source>已翻译</source>
        <translation>Translated</translation>
    </message>
    <message>
        <source>共 %1 张</source>
        <translation>%1 in all</translation>
    </message>
    <message numerus="yes">
        <source>%n 张卡片</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
</context>
</TS>
