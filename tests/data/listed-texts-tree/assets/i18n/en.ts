<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Morvane</name>
    <message>
        <source>已翻译</source>
        <translation>Translated</translation>
    </message>
</context>
</TS>
