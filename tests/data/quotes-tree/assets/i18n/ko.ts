<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Morvane</name>
    <message>
        <source>删除 %1 ?</source>
        <translation>'%1'을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>确定？</source>
        <translation>확실합니까?</translation>
    </message>
</context>
</TS>
