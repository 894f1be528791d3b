<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Morvane</name>
    <message>
        <source>删除 %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>确定？</source>
        <translation>C’est sûr ?</translation>
    </message>
</context>
</TS>
