<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Morvane</name>
    <message>
        <source>已翻译</source>
        <translation>Traduit</translation>
    </message>
    <message>
        <source>共 %1 张</source>
        <translation>%2 au total</translation>
    </message>
    <message numerus="yes">
        <source>%n 张卡片</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
</context>
</TS>
