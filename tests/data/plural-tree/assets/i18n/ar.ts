<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Morvane</name>
    <message numerus="yes">
        <source>复习卡</source>
        <translation>
            <numerusform>مراجعة</numerusform>
            <numerusform>مراجعات</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学</source>
        <translation>
            <numerusform>لا متعلمين</numerusform>
            <numerusform>متعلم واحد</numerusform>
            <numerusform>متعلمان</numerusform>
            <numerusform>%n متعلمين</numerusform>
            <numerusform>%n متعلمًا</numerusform>
            <numerusform>%n متعلم</numerusform>
        </translation>
    </message>
</context>
</TS>
