<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane verwendet den Datenordner %1 bereits, aber sein Fenster kann hier nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane verwendet den Datenordner %1 bereits, antwortet aber nicht. Schließe es und starte Morvane dann erneut.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>Eine neue Stufe effizienten Lernens</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>Danke, dass du bei uns bleibst! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>Wenn dir unsere App geholfen hat, nimm dir bitte einen Moment, um sie zu bewerten!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>Jede gute Bewertung spornt uns an!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>Bewerten!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Vielleicht später</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>Die Sammlung stammt aus einer neueren Morvane-Version</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>Die Sammlungsdatei %1 wurde von einer neueren Morvane-Version geschrieben, die diese Version nicht öffnen kann. Die Datei blieb unverändert. Bitte installiere die neueste Version und versuche es erneut.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>Dies ist keine Morvane-Sammlung</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>Die Datei %1 ist die Datenbank eines anderen Programms, keine Sammlung. Die Datei blieb unverändert. Verschiebe sie an einen anderen Ort und versuche es erneut.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>Die Sammlung kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>Die Daten der Sammlung sind beschädigt: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>Die Sammlungsdatei %1 kann nicht geöffnet werden. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>Die Sammlung war beschädigt und wurde beiseitegelegt</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>Der Sammlungsdatei fehlen ihre Einstellungen, sie kann nicht verwendet werden. Sie wurde nach %1 verschoben, und eine neue Sammlung wurde angelegt.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>Karten erstellen</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> Nochmal </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> Schwer </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> Gut </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> Einfach </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>Nichts zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>Neu </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>Lernen </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>Wiederholen </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>Lerneinstellungen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>Karte teilen</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>Vorlese-Einstellungen</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>Layout-Stil</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>Geteiltes Zeichenbrett</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>Vorder- und Rückseite tauschen</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>Karten-Audio automatisch abspielen</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>Doppeltippen dreht die Karte um</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Tastenkürzel-Einstellungen</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>Kürzel-Aktionen</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>Gestenkürzel aktivieren</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>Bildschirm-Joystick aktivieren</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>Tastenkürzel aktivieren</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>Gamepad-Steuerung aktivieren</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>Tasten kalibrieren</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(Standardwerte sind gesetzt; kalibriere, falls sie nicht funktionieren)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>Diese Standardaktion kann nicht geändert werden</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>Stelle sicher, dass das Gamepad verbunden ist, und drücke innerhalb von 3 Sekunden die Taste „</translation>
    </message>
    <message>
        <source>键</source>
        <translation>“</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>Nach links wischen, flacher Winkel</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>Nach links wischen, steiler Winkel</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>Nach rechts wischen, flacher Winkel</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>Nach rechts wischen, steiler Winkel</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>Linken Kartenrand doppelt antippen</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>Rechten Kartenrand doppelt antippen</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>Kartenunterseite doppelt antippen</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doppeltippen</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>Karte umdrehen</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>Mit Nochmal antworten</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>Mit Schwer antworten</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>Mit Gut antworten</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>Mit Einfach antworten</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>Karte aussetzen/fortsetzen</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>Karte bearbeiten</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>Karte vorlesen</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>Zufällige Lückenabdeckung</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>Umdreh-Animation</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>Lückenantworten auf der Rückseite zeigen</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>Karte löschen</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>Als neu zurücksetzen</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>Diese Karte löschen</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>Diese Karte und ihre Notiz werden gelöscht</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>Diese Karte fortsetzen?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>Diese Karte aussetzen?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>Die Karte wird wieder eingeplant</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>Die Karte wird nicht mehr eingeplant</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>Mit # beginnen, um Schlagwörter zu suchen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>Bitte wähle einen Filter</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>Fehlschläge</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>Beherrschung</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>Gegebene Antwort</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>Letztes halbes Jahr</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 oder weniger</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>Mehr als 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>Kein Favorit</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>Das Zurücksetzen löscht den Lernverlauf dieser Karte</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>Vollbild-Lernen</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>Player für Karten-Audio zeigen</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>Vorlese-Player zeigen</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>Notiz eingeben</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>KI-Merkhilfe</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>KI</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>Auswahl vorlesen</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>Es konnte keine Erklärung abgerufen werden. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>Kartentext</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>Aufnahme kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>QR-Code scannen</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>Der KI-Dienst ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>Kartenlayout</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>Automatisch vorlesen</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>Rückseite nach dem Vorlesen zeigen</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>Auch die Rückseite vorlesen</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>Wiederholt vorlesen</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>Lesegeschwindigkeit</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>Stimme Vorderseite</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>Stimme Rückseite</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation> Std.</translation>
    </message>
    <message>
        <source>天后</source>
        <translation> T.</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Schlagwort hinzufügen</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>Schlagwort entfernt</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>Die Notiz wurde nicht gefunden</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>Suchen/Hinzufügen</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>Dieses Schlagwort wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>Die Kartenseite ist fehlgeschlagen; stattdessen wird ihr Text gezeigt</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>Schlagwort eingeben</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>Karten mit diesem Schlagwort</translation>
    </message>
    <message>
        <source>有道</source>
        <translation>Youdao</translation>
    </message>
    <message>
        <source>海词</source>
        <translation>Dict.cn</translation>
    </message>
    <message>
        <source>必应</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>Verknüpft mit </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>Verknüpft von </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>Verknüpft mit %n Karte</numerusform>
            <numerusform>Verknüpft mit %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>Verknüpft von %n Karte</numerusform>
            <numerusform>Verknüpft von %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> Karten</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> Karten</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>Frage zeigen</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>Karten durchsuchen</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>Im Lernen</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>Im Lernen</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>In Wiederholung</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>Fällig in %1 Tagen</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>%1 Notizen verwenden diesen Notiztyp noch, daher kann er nicht gelöscht werden</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>Bereinigt; %1 Notiztypen, die noch verwendet werden, wurden behalten</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>Bereinigt; %n Notiztyp, der noch verwendet wird, wurde behalten</numerusform>
            <numerusform>Bereinigt; %n Notiztypen, die noch verwendet werden, wurden behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>Bitte gib einen gültigen Wert ein</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>Synchronisiere...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>Daten werden hochgeladen</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Lade hoch </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>Daten werden heruntergeladen</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>Daten werden übernommen</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>Lokale Daten hochladen</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>Die lokalen Daten als Grundlage verwenden</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>Cloud-Daten herunterladen</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>Die Cloud-Daten als Grundlage verwenden</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>Beide Seiten zusammenführen (empfohlen)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>Cloud- und lokale Daten zusammenführen</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Bitte gib deine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Bitte gib den Code ein</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>Andere Anmeldemöglichkeiten</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>Ich habe gelesen und stimme zu: </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>和</source>
        <translation> und </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>Bitte stimme der Nutzungsvereinbarung und der Datenschutzerklärung zu</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>Bitte gib eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>Bitte gib eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>Der lokale Dienst versendet keine SMS oder E-Mail; der Code steht im Dienstprotokoll: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>Keine Dienstadresse gesetzt: starte mit scripts/run.sh oder setze MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>Heute neu</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>Minuten heute</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> Lernen starten </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>Mehr lernen</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>Wissensgraph</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Beherrschung</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>Zufallsübung</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>Karten von heute</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>Zu lernen</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>Behalte mindestens einen Stapel</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>Beim Löschen werden auch alle Unterstapel und Karten gelöscht</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>Wiederholung</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n Lerntag</numerusform>
            <numerusform>%n Lerntage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n neue Karte</numerusform>
            <numerusform>%n neue Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n Wiederholung</numerusform>
            <numerusform>%n Wiederholungen</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>Zu wiederholen</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>Stapel bearbeiten</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>Stapel erstellen</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>Titelbild wählen oder hochladen</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>Es läuft bereits eine Synchronisierung</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>Mediensynchronisierung abgeschlossen</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>Nicht genug Cloud-Speicher</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Anki-Paket</translation>
    </message>
    <message>
        <source>PDF导入</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Word导入</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Excel导入</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>图片视频导入</source>
        <translation>Bilder und Videos</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>KI-Karten</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>Stapel importieren</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>Video wählen</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>Stapel veröffentlichen</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>Aktuelle Schwierigkeiten</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Lernprotokoll</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>Heute hinzugefügt</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Farbmarkierungen</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>Nicht gelernt</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>Noch keine Karten in dieser Liste</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>Keine Karten zum Hinzufügen</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>Heute mehr lernen</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>Zusätzliche neue Karten heute</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>Zusätzliche Wiederholungen heute</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>Bitte gib eine Zahl ein</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>Ausgewählt </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>Als neu setzen</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>Nach Erstellungszeit</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>Nach Sortierfeld</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>Nach Änderungszeit der Karte</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>Nach Änderungszeit der Notiz</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>Nach Fälligkeit</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>Nach Wiederholungen</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>Nach Intervall</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>Wähle zuerst die Karten</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>Mediendateien</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>Sprach-Cache</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>Unbenutzte bereinigen</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>%1 Dateien insgesamt</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>Alle abspielen</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>Auswahl abspielen</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>Wähle zuerst die Dateien</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>Diese Mediendateien löschen?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>Gelöschte Mediendateien können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>Gelöschte Dateien kommen in den Ordner %1 bei deinen Mediendateien und werden nach %2 Tagen endgültig gelöscht.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>Die Dateien bereinigen, die keine Karte braucht?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>%1 unbenutzte Dateien, %2 insgesamt. Sie wandern in den Papierkorb und bleiben dort %3 Tage.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>Mediendateien werden bereinigt</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>Bereinigt</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>Keine unbenutzten Mediendateien</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>Die Dateien wurden nach %1 verschoben; nach %2 Tagen werden sie endgültig gelöscht.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>%1 Dateien konnten nicht gelöscht werden</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelöscht werden</numerusform>
            <numerusform>%n Dateien konnten nicht gelöscht werden</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>Alle zwischengespeicherten Audios löschen?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>Danach muss jedes Vorlesen sein Audio erneut abrufen.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>Exportziel wählen</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>Die Datei wurde kopiert</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>Die Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>Kein Audio zum Abspielen</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>Fortschritt %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>Diese Karte löschen?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>Eine gelöschte Karte kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>Stapel umbenennen</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>Neuer Unterstapel</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>Übergeordneter Stapel</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>Stapeloptionen</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>Karten suchen</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>Der Suchtext ist zu lang</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>Mindestens ein Zeichen</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>Mindestens ein Zeichen</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>Ein Stapel mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>Ein Stapel mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>Mit den Daten stimmt etwas nicht</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>Mit den Daten stimmt etwas nicht</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> Aufnehmen </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>Notiztyp ändern</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>Stapel ändern</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Konnte nicht speichern</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Notiztyp wählen</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>Notiztyp wählen</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>Diese Datei verwendet das neuere Anki-Format, das noch nicht importiert werden kann. Exportiere sie in Anki erneut mit aktivierter Option „Ältere Anki-Versionen unterstützen“ und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>Die Datei kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>Die Datei ist zu groß für den Import</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>Das Archiv wird beim Entpacken ungewöhnlich groß</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>Import fehlgeschlagen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>Karten aus Text</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Excel-Datei hochladen</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>Lege die Tabelle für die gewählte Vorlage an: ihre Spalten füllen die Felder der Vorlage der Reihe nach</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>Frage-Antwort-Layout</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>Multiple-Choice-Layout 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>Lückentext-Layout</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>Multiple-Choice-Layout 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>Wissenspunkt-Layout</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>Diese Excel-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>OPML-Gliederung importieren</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>Stapel wählen (sonst wird ein neuer angelegt)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>Karten beginnen auf Ebene %1 (Ebenen über %1 werden zu Stapeln)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>Datei hochladen (OPML-Dateien aus Xmind, Mubu und anderen)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>Bitte wähle eine .opml-Datei</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>Bitte wähle eine OPML-Datei</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>Karten werden erstellt</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>Die Stapel der Gliederung wurden angelegt; du findest sie auf der Startseite</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>Karten konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>Die Stapel konnten nicht angelegt werden; prüfe, ob ein Stapel gleichen Namens existiert</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Karten aus einem Word-Dokument</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>Alle erstellen</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>Tippe zuerst auf den Inhalt</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>Karten erstellt! Aktualisiere die Startseite, um sie zu sehen</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>Karten erstellen</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Feldtrenner</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>Feldtrenner</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>Kartentrenner</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>Gib deinen Text in dieser Form ein</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>Eine .txt-Datei laden</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>Karten erstellt</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>Karten werden erstellt</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>Der Text ist leer</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>Wer schrieb „Gedanken in einer stillen Nacht“?** Li Bai
//
Wer schrieb „Frühlingsmorgen“?**Meng Haoran</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白
B. 杜甫
C. 王维
D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白
B. 杜甫
C. 王维
D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>Wer schrieb „Gedanken in einer stillen Nacht“?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**1**„Vor meinem Bett das Mondlicht“ eröffnet Li Bais „Gedanken in einer stillen Nacht“.
//
Wer schrieb „Frühlingsblick“?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**2**„Der Staat zerbrochen, Berge und Flüsse bleiben“ eröffnet Du Fus „Frühlingsblick“.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>„Gedanken in einer stillen Nacht“ wurde von {{c1::Li Bai}} geschrieben.** Li Bai, Höflichkeitsname Taibai, nannte sich den Einsiedler vom Blauen Lotus.
//
„Frühlingsblick“ wurde von {{c1::Du Fu}} geschrieben.**Du Fu, Höflichkeitsname Zimei, wird der Dichterweise genannt.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>Wer schrieb „Gedanken in einer stillen Nacht“?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**1**„Vor meinem Bett das Mondlicht“ eröffnet Li Bais „Gedanken in einer stillen Nacht“.
//
Wer schrieb „Frühlingsblick“?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**2**„Der Staat zerbrochen, Berge und Flüsse bleiben“ eröffnet Du Fus „Frühlingsblick“.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>Wer schrieb „Gedanken in einer stillen Nacht“?** Li Bai**Zu Li Bais bekanntesten Werken gehören „Bringt den Wein“ und „Der Weg nach Shu ist schwer“.
//
Wer schrieb „Frühlingsblick“?**Du Fu**Zu Du Fus bekanntesten Werken gehören die „Drei Beamten“ und die „Drei Abschiede“.</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>Karten aus Text</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(Anki-Import)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(Karten aus einem Dokument)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Karten aus Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>Karten aus Bildern oder Videos</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>Füge zuerst Bilder oder Videos hinzu</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>Das Archiv enthält keine Bilder oder Videos</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>Wähle zuerst einen Stapel</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>ZIP-Datei hochladen</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>Die App erstellt eine Karte pro Bild, in der Reihenfolge der Nummern der entpackten Bilder</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>Bilder oder Videos hinzufügen</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>Wird entpackt, bitte warten</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>Bitte importiere eine ZIP-Datei</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>Automatische Karten</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>Datei hochladen (Word, PDF, Bilder und mehr)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>Bisher erstellte Karten: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>Wird aufgeräumt</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>Bitte versuche es erneut</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>Karten werden erstellt</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>Noch keine Karten zum Speichern</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>Datei wird analysiert</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>Inhalt wird analysiert</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>Karten werden erstellt</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>Exportiere: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>Exportiere…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>Der Stapel existiert nicht mehr</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>Veröffentlicht; er wird nach der Prüfung gelistet</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>Stufe wählen</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>Titelbild festlegen</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>Einführung eingeben</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>Universität</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>Preis eingeben</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>Als Autor bewerben</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>Autoren eigener Werke sind willkommen, hier hochwertige Karten zu veröffentlichen; die Plattform nimmt keine Provision!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>Website zur Veröffentlichung: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>Über dich</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>Erzähl uns etwas über dich</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Bitte gib deine Handynummer ein</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Handynummer</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>Telefonnummer oder WeChat-ID eingeben</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Personalausweisnummer</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>Beliebt</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(verknüpft)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(nicht verknüpft)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Apple-ID </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Persönlicher Bereich</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>Geldbörse</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>In deinen Bildern gespeichert</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>Leere sie, wenn die Cloud-Synchronisierung fehlschlägt, und versuche es dann erneut</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>Leere sie, wenn die Cloud-Kopie überflüssig oder durcheinander ist</translation>
    </message>
    <message>
        <source>微信 </source>
        <translation>WeChat </translation>
    </message>
    <message>
        <source>微信号：</source>
        <translation>WeChat-ID: </translation>
    </message>
    <message>
        <source>您的作者身份正在审核中～</source>
        <translation>Deine Autorenbewerbung wird geprüft</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat ist nicht installiert</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>Zertifizierter Kartenautor werden</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>Meine Bestellungen</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>Meine Favoriten</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>Keine weiteren</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Hier ist noch nichts</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Nach unten scrollen für mehr</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>Bezahlt am: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>Bezahlter Betrag ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>Stapeldetails</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> Bewertungen)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> Kaufen</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>Bitte kaufe diesen Stapel auf der Website </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation> und komm dann zurück, um ihn herunterzuladen</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>Eine andere Datei wird gerade heruntergeladen, bitte versuche es später erneut</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>Importiert. Aktualisiere die Startseite, um ihn zu sehen</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>Noch keine Signatur</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>Top-Autor</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>Stapel dieses Autors (meistverkaufte zuerst)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> Lernende </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> Bewertungen</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> Karten</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>Telefon </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>Der Spitzname darf nicht leer sein</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>Profilbild aktualisiert</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>Spitzname aktualisiert</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>Dieses Gerät unterstützt die Anmeldung mit Apple nicht</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>Konto gelöscht</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>Das Löschen des Kontos entfernt alle deine Daten auf der Plattform</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>Cloud-Daten leeren</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>Lokale Daten leeren</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>Das Leeren der lokalen Daten löscht alles auf diesem Gerät und setzt die App auf eine Neuinstallation zurück.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>Das Leeren der Cloud-Daten löscht alles in der Cloud endgültig. Behalte deine lokalen Daten, damit du erneut synchronisieren kannst.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>Cloud-Daten werden geleert…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>Konnte nicht leeren</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>Lokale Sync-Einträge leeren</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>Das Leeren entfernt die lokalen Sync-Einträge; die App synchronisiert danach wie ein neues Gerät.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>Das Konto löschen?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>Die Cloud-Daten leeren?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>Die lokalen Daten leeren?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>Die lokalen Sync-Einträge leeren?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Verknüpft</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Telefonnummer verknüpfen</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>Bewerte uns</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>Automatische Cloud-Synchronisierung</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Apple-Anmeldung trennen</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>Nach dem Trennen kannst du dich nicht mehr mit Apple bei diesem Konto anmelden</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>Nach dem Trennen kannst du dich nicht mehr mit WeChat bei diesem Konto anmelden</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>Konnte nicht trennen</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>WeChat-Anmeldung trennen</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>Spitzname festlegen</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>Mit Vorsicht verwenden</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>Kontozentrale</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>Lernserie: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>Lernserie: %n Tag</numerusform>
            <numerusform>Lernserie: %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>Verkaufsdaten</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>Personalausweisnummer eingeben</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefonnummer oder E-Mail</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>Link zu früheren Arbeiten (optional)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>Link zu früheren Arbeiten eingeben</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>Abgesendet; bitte warte auf die Prüfung</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>Die Sicherungsdatei existiert nicht</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>Die Sicherungsdatei ist beschädigt und kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>Die Sicherung stammt aus einer neueren Version und kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>Ein anderer Vorgang läuft. Bitte versuche es später erneut</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>Wiederherstellen fehlgeschlagen. Deine Sammlung wurde nicht verändert</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>Wiederherstellen fehlgeschlagen. Die Sammlung von vor der Wiederherstellung wurde zurückgelegt</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>Leeren fehlgeschlagen. Deine Sammlung wurde nicht verändert</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>Daten werden geleert…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>Sicherung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>Die Sicherung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>Sicherung erstellt</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Konnte nicht löschen</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>Sicherungen werden bereinigt</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Datensicherungen</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Alle leeren</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>Sicherungsdatum: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>Diese Sicherung löschen?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>Einmal gelöscht, kann diese Sicherung nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>Beim Wiederherstellen siehst du deine Daten so, wie sie in dieser Sicherung waren.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>Alle Sicherungsdateien löschen?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>Damit wird jede Sicherungsdatei gelöscht. Alle leeren?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>Überfällig seit </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>KW %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 KW %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>所有记忆库</source>
        <translation>Alle Stapel</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>Gelernte Karten</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>Bestellung wird abgerufen…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>Kauf abgeschlossen</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>In-App-Käufe sind in dieser Desktop-Version nicht verfügbar</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>Meine Morvane-Münzen</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Morvane-Münzen können nur für kostenpflichtige Inhalte verwendet werden</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> Morvane-Münzen</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n Morvane-Münze</numerusform>
            <numerusform>%n Morvane-Münzen</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Morvane-Münzen können direkt für virtuelle Inhalte in der App verwendet werden (ausgenommen physische Produkte, Offline-Kurse und Abo-Mitgliedschaften).
2. Guthaben unter iOS und anderen Systemen kann nur im jeweiligen System verwendet und nicht übertragen werden.
3. Morvane-Münzen sind virtuelles Geld. Aufgeladene Münzen verfallen nicht, können aber nicht erstattet, ausgezahlt oder an andere übertragen werden.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>Zahlung bestätigen</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Aufladen</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>Käufe wiederherstellen</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>Auszahlungsverlauf</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>Einnahmenzentrale</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>Auszahlbar</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>Auszahlen</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Gesamteinnahmen</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>Einnahmenverlauf</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>Nutzerbewertungen</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>Noch keine Bewertungen</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>Auszahlen an: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>Auszahlbar: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>Auszahlungsbetrag eingeben</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Konto eingeben</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>Name und Konto eingeben</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (nicht verknüpft)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>Die Auszahlungsanfrage wurde gesendet</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>Verknüpft!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>In Prüfung</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>Vergessenskurve</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>Nach Woche</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>Nach Jahr</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>Lernzeit</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>Lerntage</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation> Karten</translation>
    </message>
    <message>
        <source>次</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> Mal</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>Kartenbeherrschung</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>Karten pro Tag</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>Zeit pro Tag</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>Wiederholungen gesamt: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>Wiederholungen pro Tag: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>Wiederholungen pro Jahr: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>Wiederholungen pro Monat: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>Wiederholungen pro Woche: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>Beherrschte Karten: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>Anteil beherrschter Karten: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>Gelernte Karten: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>Karten pro Tag: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>Karten pro Jahr: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>Karten pro Monat: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>Karten pro Woche: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>Gesamtzeit: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>Zeit pro Tag: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>Zeit pro Karte: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>gelernt </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>%n Karte gelernt</numerusform>
            <numerusform>%n Karten gelernt</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>An diesem Tag gelernte Karten</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>An diesem Tag gelernte Minuten</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>Gesamtzeit: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>Minuten pro Tag: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>Minuten pro Jahr: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>Minuten pro Monat: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>Minuten pro Woche: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>Beherrscht: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>Anteil beherrscht: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>Deine Kurve</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>Typische Vergessenskurve</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>Gelernte Karten: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>Beherrschte Karten: </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation> Std.</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> T. bis zur Wiederholung</translation>
    </message>
    <message>
        <source>天</source>
        <translation> T.</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>Karteninfo</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Leertaste dreht die Karte um, 1 2 3 4 antworten Nochmal Schwer Gut Einfach, ← → vorherige und nächste Karte, L liest vor, E bearbeitet, D löscht</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Leertaste dreht die Karte um, ← → vorherige und nächste Karte, L liest vor, E bearbeitet, D löscht</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>Die Tasten wirken, solange keine Eingabemethode gerade Zeichen zusammensetzt</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>Für heute alles erledigt</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>Sprachdienst nicht eingerichtet</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>Alle Karten gelernt</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>Keine Karten zum Üben</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>Die Sammlung kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden; prüfe die Berechtigungen des Ordners. Die Sammlungsdatei blieb unverändert.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>In die Datei %1 kann nicht geschrieben werden; prüfe die Berechtigungen der Datei. Die Sammlungsdatei blieb unverändert.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>Diese Karte verweist auf keine anderen Karten</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>Keine Karten verweisen auf diese Karte</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Notiztypen wiederhergestellt</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>Offizielle Notiztypen</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>Andere Notiztypen</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(nach links wischen zum Bearbeiten oder Löschen)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>Inoffizielle leeren</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>Eingebaute wiederherstellen</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>Karten, die diesen Notiztyp verwenden, werden nach dem Löschen eventuell nicht mehr angezeigt</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>Alle inoffiziellen Notiztypen leeren?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>Das Leeren entfernt diese Notiztypen; Karten, die sie verwenden, werden nicht mehr richtig angezeigt</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>Favorisiert </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> Karten</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Gesamt </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> Notizen</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>Nach Namensnummer</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>Nach Erstellungszeit</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>Aktuelle Reihenfolge</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>Kartenreihenfolge</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>Stapel: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>Hier lassen sich nur Karten desselben Stapels ordnen. Ziehe danach im Verzeichnis nach unten, um die neue Reihenfolge zu sehen</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>Reihenfolge wird festgelegt</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Reihenfolge festgelegt</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>In dieser Reihenfolge lernen?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>Beim Lernen in dieser Reihenfolge werden die Karten in der gezeigten Reihenfolge neu nummeriert</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>Gesamt </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>Neue Karten pro Tag</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>Wiederholungen pro Tag</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>Reihenfolge neuer Karten</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>Warteschlangen-Reihenfolge</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>Fortschritt zurücksetzen</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>Stapel verschieben</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>Stapel und Karten kopieren</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>Notiztyp ändern</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>Stapel löschen</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>Langzeitgedächtnis</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>Mittelfristiges Gedächtnis</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>Langfristiges Lernen mit dem Algorithmus der verteilten Wiederholung</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>Eine Prüfung in 3–6 Monaten</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>Eine Prüfung in den nächsten Tagen</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>Reihenfolge des Hinzufügens</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>Neue Karten in zufälliger Reihenfolge lernen</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>Neue Karten in der Reihenfolge des Hinzufügens lernen</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>Neue Karten werden zufällig gewählt</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>Neue Karten kommen in der Reihenfolge, in der sie hinzugefügt wurden</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>Neue Karten und Wiederholungen mischen</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>Wiederholungen zuerst</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>Neue Karten zuerst</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>Neue Karten und Wiederholungen werden gemischt gelernt</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>Erst die Wiederholungen, dann neue Karten</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>Erst die neuen Karten, dann Wiederholungen</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>Diesen Stapel fortsetzen?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>Diesen Stapel pausieren?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>Während der Pause wird keine Karte dieses Stapels eingeplant</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>Lernschritte (Minuten)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>Schritte, die eine Karte mit Gut durchläuft, bevor sie zur Wiederholung wird</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>Lernschritte</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>Abschlussintervall (Tage)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>Nächstes Intervall nach dem Abschluss mit Gut</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>Abschlussintervall</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>Einfach-Intervall (Tage)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>Nächstes Intervall einer neuen Karte, die mit Einfach beantwortet wurde</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>Einfach-Intervall</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>Anfangsleichtigkeit (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>Wachstumsfaktor des Intervalls nach dem Abschluss</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>Anfangsleichtigkeit</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>Maximales Intervall (Tage)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>Das längste Intervall einer Wiederholungskarte</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>Maximales Intervall</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>Einfach-Bonus (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>Zusätzliches Intervallwachstum bei Einfach</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>Einfach-Bonus</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>Einfach-Bonus eingeben</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>Intervallmodifikator (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>Verlängert oder verkürzt jedes Wiederholungsintervall</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>Intervallmodifikator (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>Neulernschritt (Minuten)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>Wann eine vergessene Wiederholung heute zurückkommt</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>Neulernschritt</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>Neues Intervall (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>Anteil des alten Intervalls, den eine vergessene Karte behält</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>Neues Intervall (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>Minimales Intervall (Tage)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>Das kürzeste Intervall nach einem Fehlschlag</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>Minimales Intervall</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>Minimales Intervall</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>Lernbremsen aussetzen</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>Zu oft vergessene Karten aussetzen</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>Lernbremsen-Schwelle</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>Fehlschläge, die eine Karte zur Lernbremse machen</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>Lernbremsen-Schwelle</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>Lernplan</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>Lernbremsen-Schwelle</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>Das Zurücksetzen des Lernfortschritts löscht die bisherigen Lerneinträge jeder Karte dieses Stapels</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>Damit ändert sich der Notiztyp jeder Karte dieses Stapels</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>Das Löschen des Stapels löscht jede Karte darin</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>Alle Karten dieses Stapels werden mit ihm in den Zielstapel verschoben</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>Dieser Stapel und alle seine Karten werden in den Zielstapel kopiert</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>Diesen Stapel verschieben nach: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>Diesen Stapel kopieren nach: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>Ein Stapel kann nicht in sich selbst oder einen seiner Unterstapel verschoben werden</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>Der Zielstapel hat bereits einen Stapel dieses Namens</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>Verschoben. Aktualisiere die Startseite, um ihn zu sehen</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>Kopiert. Aktualisiere die Startseite, um ihn zu sehen</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Der Stapel konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>Lern-Heatmap</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (tippe auf einen Tag, um seine Karten zu sehen)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>An diesem Tag gelernte Karten: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>%n Karte an diesem Tag gelernt</numerusform>
            <numerusform>%n Karten an diesem Tag gelernt</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>Lern-Bestenliste</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>aufeinanderfolgende Lerntage</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>Die drei Besten bei den aufeinanderfolgenden Lerntagen des Jahres erhalten am Jahresende ein schönes Geschenk</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>Beim Vorlesen der Rückseite auch die Vorderseite lesen</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>Rückseite nach dem Vorlesen zeigen</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>Endlos vorlesen</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>Anzahl der Durchläufe</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>Stimme Vorderseite</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>Stimme Rückseite</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>Anzahl der Durchläufe festlegen</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>Stimme wählen</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>Kartenverknüpfung entfernen</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>Das Entfernen der Verknüpfung hebt die Beziehung zwischen den Karten auf</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>Karte wählen</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@Karte</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>Stapel/Karte</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>Tippen, um eine Karte hinzuzufügen</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>Auf dieser Seite verknüpfst du Karten zu deinem eigenen Wissensgraphen. Tippe auf eine Karte, um sie auszuwählen, tippe doppelt, um sie anzusehen, und halte sie gedrückt, um ihre Verknüpfung zu entfernen. Tippe auf +, um eine Karte mit der ausgewählten zu verknüpfen.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>Tippe auf einen Stapel, um ihn auszuwählen, tippe doppelt, um seine Karten zu sehen, und halte ihn gedrückt, um ihn zu löschen. Tippe auf +, um einen Unterstapel anzulegen, und doppelt auf +, um dem ausgewählten Stapel eine Karte hinzuzufügen.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>Die Datei konnte nicht eingefügt werden</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>Audio wird abgerufen…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>Es wurde noch keine Sprache erzeugt</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>Bild wird heruntergeladen</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>Der Text ist zu lang: höchstens 150 Zeichen</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>Der Bilderdienst ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>Bitte erlaube den Zugriff auf die Fotobibliothek</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>Kein Zugriff auf die Fotobibliothek</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>Bildverdeckung</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>In der Cloud liegen bereits Daten: wähle, wie synchronisiert werden soll</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>Bestenliste wird geladen…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>Die Bestenliste konnte nicht geladen werden; versuche es später erneut</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>Die Bestenliste erscheint, sobald drei Personen Lerntage darauf haben</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 für wahr, 0 für falsch</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>Lückentext mit {{c1::verborgenem Text}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>Nummern der richtigen Optionen, durch Kommas getrennt, z. B. 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>Eine Option pro Zeile, ohne A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>Verwandte Punkte (optional)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>Notiz (optional)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>Automatisch erstellt; du kannst es ändern</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>Erklärung (optional)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>Wort oder Satz eingeben</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>Antwort eingeben</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>Frage eingeben</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>Frage eingeben</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>Optionen mit || trennen, ohne A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. Wichtige Fehler behoben</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>Datei wird gelesen</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>Mal gelernt: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>Lernverlauf:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, Antwort: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>Gelernt: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>Karten aus PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>Schnellkarten</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>Stapel wählen (sonst wird ein neuer angelegt)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>PDF-Datei hochladen</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>Seite für Seite</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>Schnell Karten erstellen?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>Schnellkarten macht aus jeder Seite des PDFs eine Lernkarte</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>Karten werden erstellt…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>Wähle zuerst eine PDF-Datei</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>Diese PDF-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>Karte aus Bild</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>Karte erstellt</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>OPML-Gliederung oder Mindmap</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>Alle ausgewählten Karten löschen?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>Ausgesetzte Karten werden nicht mehr zum Lernen eingeplant</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>Alle ausgewählten Karten aussetzen?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>Die Vorlage aller ausgewählten Karten ändern?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>Die Karten werden mit der gewählten Vorlage angezeigt; manche Felder erscheinen eventuell nicht mehr</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>Die ausgewählten Karten kopieren?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>Beim Kopieren entstehen neue Karten mit demselben Inhalt</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>Bitte lies die Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>与</source>
        <translation> und </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>Lies die </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Willkommen bei der Morvane-App</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>Gemäß den neuesten gesetzlichen Anforderungen haben wir eine Nutzungsvereinbarung und eine Datenschutzerklärung verfasst; bitte lies sie sorgfältig und vergewissere dich, dass du ihre Bedingungen verstehst. Wenn du unser Produkt oder unsere Dienste nutzt, gibst du personenbezogene Daten und Inhalte zu den verwendeten Funktionen an (darunter eventuell Geräteinformationen, veröffentlichte Inhalte und Informationen von SDK-Diensten Dritter).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> Kurz gesagt: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. Damit du Inhalte veröffentlichen kannst, fragen wir eventuell nach Zugriff auf Speicher, Mikrofon, Kamera und deine Fotos; </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. Um Fehler zu finden, bitten wir um die Erlaubnis, Geräteinformationen und Protokolle zu erfassen; </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. Für Netzwerkdienste bitten wir um Zugriff auf WLAN und mobile Daten;</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. Du kannst deine personenbezogenen Daten einsehen, berichtigen und löschen, und wir bieten Wege, dein Konto zu schließen und dich zu beschweren; </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. Wir schützen deine personenbezogenen Daten mit Sicherheitsmaßnahmen; ohne deine Einwilligung beziehen wir sie nicht von Dritten, teilen sie nicht und geben sie nicht weiter. Mit „Zustimmen“ bestätigst du, dass du unsere Nutzungsvereinbarung und Datenschutzerklärung gelesen hast und akzeptierst.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>Anmelde-QR-Code wird abgerufen</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>Mehrere auswählen</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>Auswahl beenden</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>没有选中的卡片</source>
        <translation>Keine Karte ausgewählt</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>Karten in diesem Ordner</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>Reihenfolge verwenden</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>Tägliches Wiederholungslimit</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>Tägliches Limit neuer Karten</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>Beim Fortsetzen werden neue Karten und Wiederholungen mit den Standardlimits eingeplant</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>Eigenes Gedächtnis</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>Zahlen durch Leerzeichen getrennt eingeben</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>Intervall in Tagen eingeben</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>Anfangsleichtigkeit eingeben</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>Intervallfaktor eingeben</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>Fehlschlag-Schritte eingeben</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>Neues Intervall</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>Kürzel: Strg+S speichern, Strg+T Bild einfügen, Strg+W Lückentext, Strg+B fett</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>Das Löschen des Schlagworts entfernt es von dieser Karte</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>Dieses Schlagwort löschen?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>Zum Bearbeiten im Web besuche </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Das Bild konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>das Bild ist größer als 20 MB</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>Nicht unterstütztes Dateiformat</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>Stil bearbeiten</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>Code der Vorderseitenvorlage</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>Code der Rückseitenvorlage</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>Stil (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>Einfache Frage-Antwort-Vorlage mit zwei Feldern, Frage und Antwort: die Frage auf der Vorderseite, die Antwort auf der Rückseite.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>Für Multiple-Choice-Fragen mit vier Feldern: Frage, Optionen, Antwort und Erklärung. A, B, C, D müssen den Optionen nicht vorangestellt werden; schreibe jede Option in eine eigene Zeile.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>Lückentextfragen verwenden für Lücken das Format {{c1::Lückeninhalt}}. Klicke, um den verborgenen Inhalt aufzudecken.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>Für Multiple-Choice-Fragen mit vier Feldern: Frage, Optionen, Antwort und Erklärung. A, B, C, D müssen den Optionen nicht vorangestellt werden; trenne die Optionen mit ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>Vorlage für Wissensnotizen mit vier Feldern: Frage, Antwort, Notiz und verwandte Wissenspunkte.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>Wahr-oder-falsch-Fragen</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>Nach dem Eintragen der Wörter werden Bedeutungen und Aussprache automatisch erzeugt</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>Noch keine Schlagwörter</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>Das Löschen des Schlagworts entfernt es von jeder Karte, die es trägt</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>Du lernst seit %1 Tagen mit Morvane und hast %2 Karten gelernt</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1：%2 %3：%4</source>
        <translation>%1: %2  %3: %4</translation>
    </message>
    <message>
        <source>%1：%2/%3</source>
        <translation>%1: %2/%3</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>同步失败</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>Lernverlauf</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>Kein Notiztext</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>Chinesisch – weiblich</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>Chinesisch – männlich</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>Chinesisch – klassischer Stil, weiblich</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>Chinesisch – nordöstlich, männlich</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>Chinesisch – Erzähler, männlich</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>Englisch (US) – weiblich</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>Englisch (US) – männlich</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>Japanisch – weiblich</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>Japanisch – männlich</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>Eine gelöschte Aufnahme kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>Die Aufnahme löschen?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>Neu %1  Lernen %2  Wiederholen %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>Die Anfrage ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>Dieser Browser kann kein Audio abspielen.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>Vorlage nicht gefunden</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>Notiztyp nicht gefunden</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>Schreib uns eine E-Mail</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>E-Mail-Anmeldung</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>Der Code wurde gesendet. Bitte sieh in deinen E-Mails nach.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>Hoch %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>Ab %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>Verwandte Punkte</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>Aussprache</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>Französisch (Frankreich)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>Arabisch (Saudi-Arabien)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>Deutsch (Deutschland)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>Spanisch (Spanien)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane-Anleitung</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. Was kann Morvane?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane plant jede Karte mit verteilter Wiederholung entlang der Vergessenskurve, damit das Gelernte Schritt für Schritt ins Langzeitgedächtnis übergeht. (Du kannst diese Karte nach dem Lesen löschen.)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. Wie stelle ich in Morvane die Lernparameter ein, etwa die Zahl neuer Karten und Wiederholungen pro Tag, und wie werden Wiederholungen dichter geplant?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Auf der Stapelseite öffnet die Schaltfläche „Mehr“ oben rechts die Stapeleinstellungen. Der Lernplan dort stellt den Lernalgorithmus in einem Schritt ein, von langfristig bis intensiv mit zunehmender Wiederholungsdichte; die erweiterten Einstellungen legen die Abstände neuer und wiederholter Karten einzeln fest. (Du kannst diese Karte nach dem Lesen löschen.)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Häufig genutzte Funktionen von Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>Wie funktioniert die Synchronisierung?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>Wie stelle ich das Vorlesen ein?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>Synchronisieren: Tippe oben auf der Startseite auf den Kreis, um eine Synchronisierung von Hand zu starten – auf beiden Geräten, zuerst auf dem, das die Karten hat oder zuletzt benutzt wurde.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Vorlesen: Öffne auf der Lernseite „Mehr“ → „Lerneinstellungen“ → „Vorleseeinstellungen“ und wähle je eine Sprache für Vorder- und Rückseite; ein Schalter in den Lerneinstellungen zeigt die vollständige Audiosteuerung, mit der auch bei gesperrtem Bildschirm weiter vorgelesen wird. (Du kannst diese Karte nach dem Lesen löschen.)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>Verwandtes</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = wahr, 0 = falsch</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n Mal</numerusform>
            <numerusform>%n Mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>Lernzeit</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>Die Notiz dieser Karte fehlt</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>Die Karte existiert nicht</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>Notiz nicht gefunden</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>Die Sammlungsdatei war beschädigt; eine neue Sammlung wurde angelegt und die alte Datei nach %1 verschoben</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>Manche Medien konnten nicht importiert werden</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>Karten erstellt; manche Inhalte hatten nicht das erwartete Format</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>Neue Notizen: %1 · Neue Karten: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>Nichts Neues: alles schon da</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>Medien werden importiert…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>Notiz %1 wird importiert</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>Karte %1 wird importiert</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>Mediendatei %1 wird verarbeitet</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>Bitte importiere eine .apkg-Datei</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>Der Dateiinhalt ist beschädigt</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>Der Text ist zu lang</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>Texte mit mehr als 500 Zeichen können nicht vorgelesen werden</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>Das Audio konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>Das Audio konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>Das Hochladen der Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>Sammlung synchronisiert</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>Sammlung synchronisiert, aber die Prüfung mit dem Dienst konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>Daten prüfen</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>%n Karte favorisiert</numerusform>
            <numerusform>%n Karten favorisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>Insgesamt %n Ordner</numerusform>
            <numerusform>Insgesamt %n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>Insgesamt %n Karte</numerusform>
            <numerusform>Insgesamt %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>Insgesamt %n Notiz</numerusform>
            <numerusform>Insgesamt %n Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>Insgesamt %n Karte</numerusform>
            <numerusform>Insgesamt %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>Probiere das in der mobilen App aus</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>Einfache Frage &amp; Antwort</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>Multiple-Choice-Frage 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>Wissensnotiz</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>Wahr oder falsch</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>Vokabelkarte</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>Frage &amp; Antwort</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>Wahr oder falsch</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: lade hoch %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>%n Datei insgesamt</numerusform>
            <numerusform>%n Dateien insgesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>%n unbenutzte Datei, %1 insgesamt. Sie wandert in den Papierkorb und bleibt dort %2 Tage.</numerusform>
            <numerusform>%n unbenutzte Dateien, %1 insgesamt. Sie wandern in den Papierkorb und bleiben dort %2 Tage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n Lernender </numerusform>
            <numerusform>%n Lernende </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n Bewertung</numerusform>
            <numerusform>%n Bewertungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>Insgesamt %n Karte</numerusform>
            <numerusform>Insgesamt %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>%n Notiz verwendet diesen Notiztyp noch, daher kann er nicht gelöscht werden</numerusform>
            <numerusform>%n Notizen verwenden diesen Notiztyp noch, daher kann er nicht gelöscht werden</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>Stapelliste</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>Du lernst seit %1 mit Morvane und hast %2 gelernt</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
</context>
</TS>
