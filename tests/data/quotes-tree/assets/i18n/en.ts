<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Morvane</name>
    <message>
        <source>删除 %1 ?</source>
        <translation>Delete %1 ?</translation>
    </message>
    <message>
        <source>确定？</source>
        <translation>Are you sure?</translation>
    </message>
</context>
</TS>
