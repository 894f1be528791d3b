<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane utilise déjà le dossier de données %1, mais sa fenêtre ne peut pas être affichée ici.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane utilise déjà le dossier de données %1 mais ne répond pas. Fermez-le, puis relancez.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>Passez à un nouveau niveau d’apprentissage efficace</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>Merci de rester avec nous ! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>Si notre application vous a aidé, prenez un instant pour la noter !</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>Chaque bon avis nous encourage !</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>Noter !</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>La collection provient d’une version plus récente de Morvane</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>Le fichier de collection %1 a été écrit par une version plus récente de Morvane, que cette version ne peut pas ouvrir. Le fichier n’a pas été modifié. Installez la dernière version et réessayez.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>Ce n’est pas une collection Morvane</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>Le fichier %1 est la base de données d’un autre programme, pas une collection. Le fichier n’a pas été modifié. Déplacez-le ailleurs et réessayez.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>Impossible d’ouvrir la collection</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>Les données de la collection sont endommagées : </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>Impossible d’ouvrir le fichier de collection %1. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>La collection était endommagée et a été mise de côté</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>Le fichier de collection n’a plus ses réglages et ne peut pas être utilisé. Il a été déplacé vers %1 et une nouvelle collection a été créée.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>Créer des cartes</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> À revoir </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> Difficile </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> Correct </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> Facile </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>Oublié</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>Appris</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Afficher la réponse</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>Nouvelles </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>En apprentissage </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>À réviser </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>Réglages d’étude</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>Partager la carte</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>Réglages de lecture à voix haute</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>Style de mise en page</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>Tableau de dessin partagé</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>Inverser recto et verso</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>Lire l’audio des cartes automatiquement</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>Un double appui retourne la carte</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Réglages des raccourcis</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>Actions des raccourcis</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>Gestes</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>Activer les raccourcis gestuels</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>Activer le joystick à l’écran</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>Activer les raccourcis clavier</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>Activer le contrôle par manette</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>Calibrer les boutons</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(les valeurs par défaut sont définies ; calibrez si elles ne fonctionnent pas)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>Calibré</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>Cette action par défaut ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>Vérifiez que la manette est connectée, puis dans les 3 secondes appuyez sur le bouton « </translation>
    </message>
    <message>
        <source>键</source>
        <translation> »</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>Balayer vers la gauche, angle faible</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>Balayer vers la gauche, angle élevé</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>Balayer vers la droite, angle faible</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>Balayer vers la droite, angle élevé</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>Double appui sur le bord gauche de la carte</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>Double appui sur le bord droit de la carte</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>Double appui sur le bas de la carte</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double appui</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>Retourner la carte</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>Répondre À revoir</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>Répondre Difficile</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>Répondre Correct</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>Répondre Facile</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>Suspendre/reprendre la carte</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Annuler la dernière étape</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>Lire la carte à voix haute</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>Masquage aléatoire des trous</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>Animation de retournement</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>Afficher les réponses des textes à trous au verso</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>Remettre à nouvelle</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>Supprimer cette carte</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>Cette carte et sa note seront supprimées</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>Reprendre cette carte ?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>Suspendre cette carte ?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>La carte sera de nouveau planifiée</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>La carte ne sera plus planifiée</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>Commencez par # pour chercher des étiquettes</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>Veuillez choisir un filtre</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>Oublis</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>Étudiées</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>Réponse donnée</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>Les six derniers mois</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>L’année dernière</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 ou moins</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>Plus de 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>Pas en favori</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>Difficiles</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>La réinitialisation efface l’historique d’étude de cette carte</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>Étude en plein écran</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>Afficher un lecteur pour l’audio des cartes</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>Afficher le lecteur de lecture à voix haute</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>Saisissez votre note</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>Aide-mémoire IA</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>IA</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>Lire la sélection à voix haute</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>Génération…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>Impossible d’obtenir une explication. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>Texte de la carte</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Enregistrer l’audio</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>Impossible de démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>Scanner le code QR</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>Le service d’IA n’est pas configuré</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>Disposition de la carte</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>Alignement du texte</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>Lire automatiquement à voix haute</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>Afficher le verso après la lecture</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>Lire aussi le verso</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>Répéter la lecture</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>Voix du recto</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>Voix du verso</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>Dans l’ordre</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation> min</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation> h</translation>
    </message>
    <message>
        <source>天后</source>
        <translation> j</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>Étiquette retirée</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>La note est introuvable</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>Chercher/Ajouter</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>Cette étiquette a déjà été ajoutée</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>La page de la carte a échoué ; son texte est affiché à la place</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>Saisissez une étiquette</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>Cartes avec cette étiquette</translation>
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
        <translation>Liens </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>Liée depuis </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>Liée à %n carte</numerusform>
            <numerusform>Liée à %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>Liée depuis %n carte</numerusform>
            <numerusform>Liée depuis %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> cartes</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> cartes</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>Afficher la question</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>Parcourir les cartes</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Suspendues</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>Maîtrisées</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>En apprentissage</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>Révision</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>Suspendue</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>Maîtrisée</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>En apprentissage</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>En révision</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>À faire aujourd’hui</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>À faire dans %1 jours</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>%1 notes utilisent encore ce type de note, il ne peut donc pas être supprimé</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>Nettoyé ; %1 types de note encore utilisés ont été conservés</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>Nettoyé ; %n type de note encore utilisé a été conservé</numerusform>
            <numerusform>Nettoyé ; %n types de note encore utilisés ont été conservés</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>Veuillez saisir une valeur valide</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>Envoi des données</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoi </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>Téléchargement des données</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>Validation des données</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>Envoyer les données locales</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>Utiliser les données locales comme base</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>Télécharger les données du cloud</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>Utiliser les données du cloud comme base</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>Fusionner les deux côtés (recommandé)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>Fusionner les données du cloud et locales</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Veuillez saisir le code</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtenir le code</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>Autres façons de se connecter</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>J’ai lu et j’accepte le </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>Contrat d’utilisation</translation>
    </message>
    <message>
        <source>和</source>
        <translation> et la </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>Veuillez accepter le Contrat d’utilisation et la Politique de confidentialité</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>Veuillez saisir un numéro de téléphone valide</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>Veuillez saisir un numéro de téléphone valide</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>Le service local n’envoie ni SMS ni e-mail ; le code est écrit dans le journal du service : </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>Aucune adresse de service définie : lancez avec scripts/run.sh ou définissez MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>Étudier</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>Nouvelles aujourd’hui</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>À faire aujourd’hui</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>Minutes aujourd’hui</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> Commencer l’étude </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>Étudier plus</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>Graphe de connaissances</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>Entraînement aléatoire</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>Cartes du jour</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>À étudier</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>Gardez au moins un paquet</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>Le supprimer supprime aussi tous ses sous-paquets et ses cartes</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>Révision</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n jour d’étude</numerusform>
            <numerusform>%n jours d’étude</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n nouvelle carte</numerusform>
            <numerusform>%n nouvelles cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n révision</numerusform>
            <numerusform>%n révisions</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>À réviser</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>Étudier</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>Modifier le paquet</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>Créer un paquet</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>Choisir ou envoyer une couverture</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>Une synchronisation est déjà en cours</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>Synchronisation des médias terminée</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>Espace cloud insuffisant</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Paquet Anki</translation>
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
        <translation>Images et vidéos</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>Cartes IA</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>Importer un paquet</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>Choisir une vidéo</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>Publier le paquet</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>Difficultés récentes</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Historique d’étude</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>Ajoutées aujourd’hui</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Drapeaux de couleur</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>Non étudiées</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>Aucune carte dans cette liste pour l’instant</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>Aucune carte à ajouter</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>Étudier plus aujourd’hui</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>Nouvelles cartes en plus aujourd’hui</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>Révisions en plus aujourd’hui</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>Sélectionnées </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>Remettre à nouvelle</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>Par date de création</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>Par champ de tri</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>Par date de modification de la carte</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>Par date de modification de la note</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>Par échéance</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>Par nombre de révisions</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>Par intervalle</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>Sélectionnez d’abord les cartes</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>Fichiers médias</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>Cache vocal</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Inutilisés</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Supprimer les fichiers</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>Nettoyer les inutilisés</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>%1 fichiers au total</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>Lire la sélection</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>Sélectionnez d’abord les fichiers</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>Supprimer ces fichiers médias ?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>Les fichiers médias supprimés ne peuvent pas être retrouvés.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>Les fichiers supprimés vont dans le dossier %1 de vos fichiers médias et sont définitivement supprimés après %2 jours.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>Nettoyer les fichiers dont aucune carte n’a besoin ?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>%1 fichiers inutilisés, %2 au total. Ils vont dans la corbeille et y restent %3 jours.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>Nettoyage des fichiers médias</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>Vérification des fichiers</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>Nettoyé</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>Aucun fichier média inutilisé</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>Les fichiers ont été déplacés vers %1 ; ils seront définitivement supprimés après %2 jours.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>%1 fichiers n’ont pas pu être supprimés</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être supprimé</numerusform>
            <numerusform>%n fichiers n’ont pas pu être supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>Vider tout l’audio en cache ?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>Ensuite, chaque lecture devra de nouveau récupérer son audio.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>Choisir où exporter</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>Le fichier a été copié</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>Le fichier n’a pas pu être copié</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>Aucun audio à lire</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>Progression %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>Supprimer cette carte ?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>Une carte supprimée ne peut pas être récupérée</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>Renommer le paquet</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>Nouveau sous-paquet</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>Paquet parent</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>Options du paquet</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>Rechercher des cartes</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>Le texte recherché est trop long</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>Au moins un caractère</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>Au moins un caractère</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>Un paquet de ce nom existe déjà</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>Un paquet de ce nom existe déjà</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>Un problème est survenu avec les données</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>Un problème est survenu avec les données</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Images</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> Micro </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>Changer le type de note</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>Changer de paquet</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Impossible d’enregistrer</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Choisir un type de note</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>Choisir un paquet</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>Choisir un type de note</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>Choisir un paquet</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>Ce fichier utilise le format Anki plus récent, qui ne peut pas encore être importé. Exportez-le de nouveau dans Anki en cochant « Prendre en charge les anciennes versions d’Anki », puis réessayez.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>Le fichier ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>Le fichier est trop volumineux pour être importé</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>L’archive gonfle anormalement à la décompression</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>L’importation a échoué ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>Cartes à partir de texte</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Envoyer un fichier Excel</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>Organisez la feuille selon le modèle choisi : ses colonnes remplissent les champs du modèle dans l’ordre</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>Disposition question-réponse</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>Disposition QCM 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>Disposition texte à trous</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>Disposition QCM 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>Disposition point de connaissance</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>Ce fichier Excel ne peut pas être lu</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>Importer un plan OPML</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>Choisissez un paquet (sinon un nouveau est créé)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>Cartes dès le niveau %1 (les niveaux au-dessus de %1 sont des paquets)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>Envoyer un fichier (fichiers OPML de Xmind, Mubu et autres)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>Veuillez choisir un fichier .opml</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>Veuillez choisir un fichier OPML</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>Création des cartes</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>Les paquets du plan ont été créés ; retrouvez-les sur la page d’accueil</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>Les cartes n’ont pas pu être créées</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>Impossible de créer les paquets ; vérifiez si un paquet du même nom existe</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Cartes à partir d’un document Word</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>Tout créer</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>Touchez d’abord le contenu</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>Cartes créées ! Actualisez la page d’accueil pour les voir</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>Créer des cartes</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Séparateur de champs</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>Séparateur de champs</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>Séparateur de cartes</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>Ajoutez votre texte sous cette forme</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>Charger un fichier .txt</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>Cartes créées</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>Création des cartes</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>Le texte est vide</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>Le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>Qui a écrit « Pensée d’une nuit calme » ?** Li Bai
//
Qui a écrit « Aube de printemps » ?**Meng Haoran</translation>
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
        <translation>Qui a écrit « Pensée d’une nuit calme » ?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**1**« Devant mon lit, le clair de lune » ouvre « Pensée d’une nuit calme » de Li Bai.
//
Qui a écrit « Vue de printemps » ?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**2**« L’État est brisé, monts et fleuves demeurent » ouvre « Vue de printemps » de Du Fu.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>« Pensée d’une nuit calme » a été écrit par {{c1::Li Bai}}.** Li Bai, nom de courtoisie Taibai, se nommait l’Ermite du Lotus bleu.
//
« Vue de printemps » a été écrit par {{c1::Du Fu}}.**Du Fu, nom de courtoisie Zimei, est appelé le Poète sage.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>Qui a écrit « Pensée d’une nuit calme » ?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**1**« Devant mon lit, le clair de lune » ouvre « Pensée d’une nuit calme » de Li Bai.
//
Qui a écrit « Vue de printemps » ?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**2**« L’État est brisé, monts et fleuves demeurent » ouvre « Vue de printemps » de Du Fu.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>Qui a écrit « Pensée d’une nuit calme » ?** Li Bai**Parmi les œuvres les plus connues de Li Bai figurent « Apportez le vin » et « La route de Shu est difficile ».
//
Qui a écrit « Vue de printemps » ?**Du Fu**Parmi les œuvres les plus connues de Du Fu figurent les « Trois officiers » et les « Trois adieux ».</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>Cartes à partir de texte</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(import Anki)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(cartes d’un document)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Cartes à partir d’Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>Cartes à partir d’images ou de vidéos</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>Ajoutez d’abord des images ou des vidéos</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>L’archive ne contient ni images ni vidéos</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>Choisissez d’abord un paquet</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>Envoyer un fichier ZIP</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>L’application crée une carte par image, dans l’ordre des numéros des images décompressées</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>Ajouter des images ou des vidéos</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>Décompression, veuillez patienter</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>Veuillez importer un fichier ZIP</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>Cartes automatiques</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>Envoyer un fichier (Word, PDF, images et plus)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>Cartes créées jusqu’ici : </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>Création des cartes en cours</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>Aucune carte à enregistrer pour l’instant</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>Analyse du fichier</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>Analyse du contenu</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>Création des cartes</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Échec de l’exportation : </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>Exportation : %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>Le paquet n’existe plus</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>Publié ; il sera listé après examen</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>Choisir un niveau scolaire</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>Définir la couverture</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>Saisissez une présentation</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Niveau scolaire</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>Université</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>Saisissez un prix</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>Devenir créateur</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>Les auteurs d’œuvres originales sont invités à publier ici des cartes de qualité ; la plateforme ne prend aucune commission !</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>Site de publication : </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>À propos de vous</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>Présentez-vous</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Veuillez saisir votre numéro de téléphone</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>Saisissez un numéro de téléphone ou un identifiant WeChat</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Numéro de carte d’identité</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>Populaires</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(associé)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(non associé)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Identifiant Apple </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Espace personnel</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>Portefeuille</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>Enregistrée dans vos images</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>À vider quand la synchronisation cloud échoue, puis réessayer</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>À vider quand la copie cloud est redondante ou désordonnée</translation>
    </message>
    <message>
        <source>微信 </source>
        <translation>WeChat </translation>
    </message>
    <message>
        <source>微信号：</source>
        <translation>Identifiant WeChat : </translation>
    </message>
    <message>
        <source>您的作者身份正在审核中～</source>
        <translation>Votre candidature d’auteur est en cours d’examen</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat n’est pas installé</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>Devenir auteur de cartes certifié</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>Mes commandes</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>Mes favoris</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>Rien de plus</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Rien ici pour l’instant</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Faites défiler pour en voir plus</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>Apprenants</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>Payé le : </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>Montant payé ¥ : </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>Détails du paquet</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> avis)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> Acheter</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>Veuillez acheter ce paquet sur le site </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation>, puis revenez ici pour le télécharger</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>Un autre fichier est en cours de téléchargement, réessayez plus tard</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>Importé. Actualisez la page d’accueil pour le voir</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>La requête a expiré</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>Pas encore de signature</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>Auteur vedette</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>Paquets</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>Paquets de cet auteur (meilleures ventes d’abord)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> apprenants </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> avis</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> cartes</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>Téléphone </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>Le pseudo ne peut pas être vide</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>Photo de profil mise à jour</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>Pseudo mis à jour</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>Cet appareil ne prend pas en charge la connexion avec Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>Compte supprimé</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>La suppression du compte efface toutes vos données sur la plateforme</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>Vider les données du cloud</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>Vidé</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>Vider les données locales</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>Vider les données locales efface tout sur cet appareil et remet l’application à l’état d’une nouvelle installation.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>Vider les données du cloud efface définitivement tout ce qui est dans le cloud. Conservez vos données locales pour pouvoir synchroniser à nouveau.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>Vidage des données du cloud…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>Impossible de vider</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>Vider les enregistrements de synchronisation locaux</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>Vider les enregistrements de synchronisation locaux les supprime ; l’application se synchronise ensuite comme un nouvel appareil.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>Supprimer le compte ?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>Vider les données du cloud ?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>Vider les données locales ?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>Vider les enregistrements de synchronisation locaux ?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Associer un numéro de téléphone</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>Notez-nous</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>Synchronisation cloud automatique</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Dissocier la connexion Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>Après la dissociation, vous ne pourrez plus vous connecter à ce compte avec Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>Après la dissociation, vous ne pourrez plus vous connecter à ce compte avec WeChat</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>Impossible de dissocier</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>Dissocier la connexion WeChat</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Dissocié</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>Définir le pseudo</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>À utiliser avec prudence</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>Centre du compte</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>Série d’étude : </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>Série d’étude : %n jour</numerusform>
            <numerusform>Série d’étude : %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>Données de vente</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>Saisissez votre numéro de carte d’identité</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Numéro de téléphone ou e-mail</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>Lien vers des travaux antérieurs (facultatif)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>Saisissez un lien vers des travaux antérieurs</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>Envoyé ; veuillez attendre l’examen</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>Difficiles</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>Suspendues</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>Le fichier de sauvegarde n’existe pas</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>Le fichier de sauvegarde est endommagé et ne peut pas être restauré</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>La sauvegarde provient d’une version plus récente et ne peut pas être restaurée</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>Une autre opération est en cours. Réessayez plus tard</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>Échec de la restauration. Votre collection n’a pas été modifiée</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>Échec de la restauration. La collection d’avant la restauration a été remise en place</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>Échec du vidage. Votre collection n’a pas été modifiée</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>Vidage des données…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>Vidé</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>Restauration de la sauvegarde…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>La sauvegarde n’a pas pu être créée</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>Sauvegarde créée</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>Nettoyage des sauvegardes</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>Vérification des fichiers</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Sauvegardes des données</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>Aucune sauvegarde pour l’instant</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Tout vider</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>Date de sauvegarde : </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>Supprimer cette sauvegarde ?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>Une fois supprimée, cette sauvegarde ne peut pas être retrouvée.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>Restaurer cette sauvegarde ?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>La restauration affiche vos données telles qu’elles étaient dans cette sauvegarde.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>Supprimer tous les fichiers de sauvegarde ?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>Cela supprime tous les fichiers de sauvegarde. Tout vider ?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>Suspendues</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>En retard de </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 semaine %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Mois %1</translation>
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
        <translation>Tous les paquets</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>Cartes étudiées</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>Récupération de la commande…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>Achat effectué</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>Les achats intégrés ne sont pas disponibles dans cette version de bureau</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>Mes pièces Morvane</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Les pièces Morvane ne servent qu’au contenu payant</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> pièces Morvane</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n pièce Morvane</numerusform>
            <numerusform>%n pièces Morvane</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Les pièces Morvane permettent d’acheter directement du contenu virtuel dans l’application (hors produits physiques, cours hors ligne et abonnements).
2. Le solde sur iOS et sur les autres systèmes ne peut être utilisé que sur le système correspondant et ne peut pas être transféré.
3. Les pièces Morvane sont une monnaie virtuelle. Une fois rechargées, elles n’expirent pas, mais ne peuvent être ni remboursées, ni retirées, ni cédées à d’autres.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>Confirmer le paiement</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>Restaurer les achats</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>Historique des retraits</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>Centre des revenus</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>Disponible au retrait</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Revenu total</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>Historique des revenus</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>Avis des utilisateurs</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>Aucun avis pour l’instant</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>Retirer vers : </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>Disponible au retrait : ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>Saisissez le montant à retirer</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Saisissez le compte</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>Saisissez le nom et le compte</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (non associé)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>La demande de retrait a été envoyée</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Saisissez le nom d’utilisateur</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>Associé !</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>En cours d’examen</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>Approuvé</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>Courbe de l’oubli</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>Par année</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>Temps d’étude</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>Jours d’étude</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation> cartes</translation>
    </message>
    <message>
        <source>次</source>
        <translation> fois</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> fois</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>Maîtrise des cartes</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>Cartes par jour</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>Temps par jour</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>Révisions au total : </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>Révisions par jour : </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>Révisions par an : </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>Révisions par mois : </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>Révisions par semaine : </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>Cartes maîtrisées : </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>Part des cartes maîtrisées : </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>Cartes étudiées : </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>Cartes par jour : </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>Cartes par an : </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>Cartes par mois : </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>Cartes par semaine : </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>Temps total : </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>Temps par jour : </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>Temps par carte : </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>étudiées </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>%n carte étudiée</numerusform>
            <numerusform>%n cartes étudiées</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>Cartes étudiées ce jour-là</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>Minutes d’étude ce jour-là</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>Temps total : </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>Minutes par jour : </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>Minutes par an : </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>Minutes par mois : </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>Minutes par semaine : </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>Maîtrisées</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>Maîtrisées : </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>Part maîtrisée : </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>Votre courbe</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>Courbe de l’oubli typique</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>Cartes étudiées : </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>Cartes maîtrisées : </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation> h</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> j avant révision</translation>
    </message>
    <message>
        <source>天</source>
        <translation> j</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>Infos de la carte</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Espace retourne la carte, 1 2 3 4 répondent À revoir Difficile Correct Facile, ← → carte précédente et suivante, L lit à voix haute, E modifie, D supprime</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Espace retourne la carte, ← → carte précédente et suivante, L lit à voix haute, E modifie, D supprime</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>Ces touches fonctionnent quand aucune méthode de saisie n’est en cours de composition</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>Tout est fait pour aujourd’hui</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>Service vocal non configuré</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>Toutes les cartes ont été étudiées</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>Suspendue</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Restaurée</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>Réinitialisée</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>Aucune carte à pratiquer</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>Impossible d’écrire dans la collection</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Impossible d’écrire dans le dossier %1 ; vérifiez les autorisations du dossier. Le fichier de collection n’a pas été modifié.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Impossible d’écrire dans le fichier %1 ; vérifiez les autorisations du fichier. Le fichier de collection n’a pas été modifié.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>Cette carte ne renvoie à aucune autre carte</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>Aucune carte ne renvoie à cette carte</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>Vidé</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Types de note restaurés</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>Types de note officiels</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>Autres types de note</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(balayez vers la gauche pour modifier ou supprimer)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>Vider les non officiels</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>Restaurer les intégrés</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>Les cartes qui utilisent ce type de note risquent de ne plus s’afficher après sa suppression</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>Vider tous les types de note non officiels ?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>Le vidage supprime ces types de note ; les cartes qui les utilisent ne s’afficheront plus correctement</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>En favori </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> cartes</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Total </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> notes</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>Toutes les cartes</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>Difficiles</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>répertoires</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>Pratiquer celles-ci</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>Par numéro du nom</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>Par date de création</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>Ordre actuel</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>Ordre des cartes</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>Paquet : </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>Seules les cartes d’un même paquet peuvent être ordonnées ici. Tirez ensuite vers le bas dans le répertoire pour voir le nouvel ordre</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>Définition de l’ordre</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Ordre défini</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>Étudier dans cet ordre ?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>Étudier dans cet ordre renumérote les cartes dans l’ordre affiché</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>Nouvelles cartes par jour</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>Révisions par jour</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>Ordre des nouvelles cartes</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>Ordre de la file</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>Réinitialiser la progression</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>Déplacer le paquet</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>Copier le paquet et ses cartes</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>Changer le type de note</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>Supprimer le paquet</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>Suppression en cours</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>Mémoire à long terme</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>Mémoire à moyen terme</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>Bachotage</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>Étude à long terme avec l’algorithme de répétition espacée</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>Un examen dans 3 à 6 mois</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>Un examen dans les prochains jours</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>Ordre d’ajout</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>Étudier les nouvelles cartes dans un ordre aléatoire</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>Étudier les nouvelles cartes dans l’ordre d’ajout</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>Les nouvelles cartes sont tirées au hasard</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>Les nouvelles cartes viennent dans l’ordre de leur ajout</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>Mélanger nouvelles cartes et révisions</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>Révisions d’abord</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>Nouvelles cartes d’abord</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>Les nouvelles cartes et les révisions sont étudiées mélangées</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>Terminer les révisions avant les nouvelles cartes</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>Terminer les nouvelles cartes avant les révisions</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>Reprendre ce paquet ?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>Mettre ce paquet en pause ?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>Pendant la pause, aucune carte de ce paquet n’est planifiée</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>Étapes d’apprentissage (minutes)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>Étapes qu’une carte franchit avec Correct avant de passer en révision</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>Étapes d’apprentissage</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>Intervalle de sortie (jours)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>Intervalle suivant après la sortie avec Correct</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>Intervalle de sortie</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>Intervalle Facile (jours)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>Intervalle suivant d’une nouvelle carte répondue Facile</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>Intervalle Facile</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>Facilité initiale (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>Facteur de croissance de l’intervalle après la sortie</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>Facilité initiale</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>Intervalle maximal (jours)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>L’intervalle le plus long d’une carte en révision</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>Intervalle maximal</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>Bonus Facile (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>Croissance d’intervalle supplémentaire pour Facile</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>Bonus Facile</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>Saisissez le bonus Facile</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>Modificateur d’intervalle (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>Allonge ou raccourcit chaque intervalle de révision</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>Modificateur d’intervalle (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>Étape de réapprentissage (minutes)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>Quand une révision oubliée revient aujourd’hui</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>Étape de réapprentissage</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>Nouvel intervalle (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>Part de l’ancien intervalle qu’une carte oubliée conserve</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>Nouvel intervalle (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>Intervalle minimal (jours)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>L’intervalle le plus court après un oubli</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>Intervalle minimal</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>Intervalle minimal</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>Suspendre les sangsues</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>Suspendre les cartes oubliées trop souvent</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>Seuil de sangsue</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>Oublis qui font d’une carte une sangsue</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>Seuil de sangsue</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>Plan d’étude</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>Seuil de sangsue</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>Réinitialiser la progression efface l’historique d’étude de chaque carte de ce paquet</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>Cela change le type de note de chaque carte de ce paquet</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>Supprimer le paquet supprime toutes ses cartes</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>Toutes les cartes de ce paquet le suivent dans le paquet cible</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>Ce paquet et toutes ses cartes sont copiés dans le paquet cible</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>Déplacer ce paquet vers : </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>Copier ce paquet vers : </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>Un paquet ne peut pas être déplacé dans lui-même ni dans un de ses sous-paquets</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>Le paquet cible contient déjà un paquet de ce nom</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>Déplacé. Actualisez la page d’accueil pour le voir</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>Copié. Actualisez la page d’accueil pour le voir</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Impossible de créer le paquet</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>Carte de chaleur d’étude</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (touchez un jour pour voir ses cartes)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>Cartes étudiées ce jour-là : </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>%n carte étudiée ce jour-là</numerusform>
            <numerusform>%n cartes étudiées ce jour-là</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>Classement d’étude</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>jours d’étude consécutifs</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>Les trois premiers en jours d’étude consécutifs de l’année reçoivent un beau cadeau en fin d’année</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>Lire aussi le recto en lisant le verso</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>Afficher le verso après la lecture</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>Voix du recto</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>Voix du verso</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>Définir le nombre de boucles</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>Choisir une voix</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>Retirer le lien de la carte</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>Retirer le lien supprime la relation entre les cartes</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>Choisir une carte</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@Carte</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>Paquet/Carte</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>Touchez pour ajouter une carte</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>Cette page vous aide à relier des cartes dans votre propre graphe de connaissances. Touchez une carte pour la sélectionner, touchez-la deux fois pour la voir, maintenez-la pour retirer son lien. Touchez + pour relier une carte à celle sélectionnée.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>Touchez un paquet pour le sélectionner, touchez-le deux fois pour voir ses cartes, maintenez-le pour le supprimer. Touchez + pour créer un sous-paquet, touchez deux fois + pour ajouter une carte au paquet sélectionné.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>Impossible d’insérer le fichier</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>Récupération de l’audio…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>Aucune parole n’a encore été générée</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>Téléchargement de l’image</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>Le texte est trop long : 150 caractères au maximum</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>Le service d’images n’est pas configuré</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>Veuillez autoriser l’accès à la photothèque</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>Pas d’accès à la photothèque</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>Masquage d’image</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>Le cloud contient déjà des données : choisissez comment synchroniser</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>Chargement du classement…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>Le classement n’a pas pu être chargé ; réessayez plus tard</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>Le classement s’affiche dès que trois personnes y ont des jours d’étude</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 pour vrai, 0 pour faux</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>Trou avec {{c1::texte masqué}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>Numéros des bonnes options, séparés par des virgules, p. ex. 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>Une option par ligne, sans A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>Points liés (facultatif)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>Note (facultatif)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>Créé automatiquement ; vous pouvez le modifier</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>Explication (facultatif)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>Saisissez un mot ou une phrase</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>Saisissez la réponse</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>Saisissez la question</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>Saisissez la question</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>Séparez les options par ||, sans A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. Correction de bogues importants</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>Créée : </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>Mise à jour : </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>Fois étudiée : </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>Historique d’étude :</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, réponse : </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>Étudiée : </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>Cartes à partir d’un PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>Cartes rapides</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>Choisissez un paquet (sinon un nouveau est créé)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>Envoyer un fichier PDF</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>Page par page</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>Créer des cartes rapidement ?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>Les cartes rapides transforment chaque page du PDF en une carte à étudier</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>Création des cartes…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>Choisissez d’abord un fichier PDF</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>Ce fichier PDF ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>Carte à partir d’une image</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>Carte créée</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>Plan OPML ou carte mentale</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>Supprimer toutes les cartes sélectionnées ?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>Les cartes suspendues ne sont plus planifiées pour l’étude</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>Suspendre toutes les cartes sélectionnées ?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>Changer le modèle de toutes les cartes sélectionnées ?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>Les cartes s’afficheront avec le modèle choisi ; certains champs peuvent ne plus apparaître</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>Copier les cartes sélectionnées ?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>La copie crée de nouvelles cartes au même contenu</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>Veuillez lire le contrat d’utilisation</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>与</source>
        <translation> et </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>Lire le </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Bienvenue dans l’application Morvane</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>Conformément aux dernières exigences légales, nous avons rédigé un contrat d’utilisation et une politique de confidentialité ; lisez-les attentivement et assurez-vous d’en comprendre les termes. En utilisant notre produit ou nos services, vous fournissez des informations personnelles et des contenus liés aux fonctions utilisées (notamment des informations sur l’appareil, des contenus publiés et des informations de services SDK tiers).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> En bref : </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. Pour vous permettre de publier du contenu, nous pouvons demander l’accès au stockage, au micro, à la caméra et à vos photos ; </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. Pour trouver des bogues, nous demandons l’autorisation de collecter des informations sur l’appareil et des journaux ; </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. Pour accéder aux services réseau, nous demandons l’accès au Wi-Fi et aux données mobiles ;</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. Vous pouvez consulter, corriger et supprimer vos informations personnelles, et nous proposons des moyens de fermer votre compte et de porter plainte ; </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. Nous protégeons vos informations personnelles par des mesures de sécurité ; sans votre consentement, nous ne les obtenons pas auprès de tiers, ne les partageons pas et ne les transmettons pas. En choisissant Accepter, vous confirmez avoir lu et accepté notre Contrat d’utilisation et notre Politique de confidentialité.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>Obtention du code QR de connexion</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>Étiquette de couleur</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>Arrêter la sélection</translation>
    </message>
    <message>
        <source>：</source>
        <translation> : </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>没有选中的卡片</source>
        <translation>Aucune carte sélectionnée</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>Cartes de ce dossier</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>Utiliser l’ordre</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>Limite quotidienne de révisions</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>Limite quotidienne de nouvelles cartes</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>La reprise planifie les nouvelles cartes et les révisions avec les limites par défaut</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>Mémoire personnalisée</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>Saisissez des nombres séparés par des espaces</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>Saisissez l’intervalle en jours</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>Saisissez la facilité initiale</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>Saisissez le facteur d’intervalle</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>Saisissez les étapes après oubli</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>Nouvel intervalle</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>Raccourcis : Ctrl+S enregistrer, Ctrl+T insérer une image, Ctrl+W texte à trous, Ctrl+B gras</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>Supprimer l’étiquette la retire de cette carte</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>Supprimer cette étiquette ?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>Pour modifier sur le web, rendez-vous sur </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Impossible d’enregistrer l’image : </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>l’image dépasse 20 Mo</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Saisissez du texte</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>Choisir un paquet</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>Modifier le style</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>Code du modèle recto</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>Code du modèle verso</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>Style (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>Modèle question-réponse de base avec deux champs, question et réponse : la question au recto, la réponse au verso.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>Pour les QCM, avec quatre champs : question, options, réponse et explication. Inutile d’ajouter A, B, C, D aux options ; mettez chaque option sur sa propre ligne.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>Les textes à trous utilisent le format {{c1::contenu masqué}} pour les trous. Cliquez pour révéler le contenu masqué.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>Pour les QCM, avec quatre champs : question, options, réponse et explication. Inutile d’ajouter A, B, C, D aux options ; séparez chaque option par ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>Modèle de fiche de connaissances, avec quatre champs : question, réponse, note et points de connaissance liés.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>Questions vrai ou faux</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>Une fois les mots saisis, les sens et les prononciations sont générés automatiquement</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>Aucune étiquette pour l’instant</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>Supprimer l’étiquette la retire de toutes les cartes qui la portent</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation> !</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>Vous étudiez avec Morvane depuis %1 jours et avez étudié %2 cartes</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Échec de l’envoi</translation>
    </message>
    <message>
        <source>%1：%2 %3：%4</source>
        <translation>%1 : %2  %3 : %4</translation>
    </message>
    <message>
        <source>%1：%2/%3</source>
        <translation>%1 : %2/%3</translation>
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
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>Historique d’étude</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>Aucun texte de note</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>Chinois – voix féminine</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>Chinois – voix masculine</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>Chinois – style classique, voix féminine</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>Chinois – du Nord-Est, voix masculine</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>Chinois – conteur, voix masculine</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>Anglais (US) – voix féminine</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>Anglais (US) – voix masculine</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>Japonais – voix féminine</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>Japonais – voix masculine</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>Féminine</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>Masculine</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>Un enregistrement supprimé ne peut pas être restauré.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>Supprimer l’enregistrement ?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>Nouvelles %1  En apprentissage %2  À réviser %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>La requête a échoué</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>Ce navigateur ne peut pas lire l’audio.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>Modèle introuvable</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>Type de note introuvable</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>Écrivez-nous un e-mail</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>Connexion par e-mail</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>Le code a été envoyé. Consultez vos e-mails.</translation>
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
        <translation>Envoi %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>Réception %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>Points liés</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>Prononciation</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>Français (France)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>Arabe (Arabie saoudite)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>Allemand (Allemagne)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>Espagnol (Espagne)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Guide d’utilisation de Morvane</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. Que peut faire Morvane ?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane planifie chaque carte par répétition espacée selon la courbe de l’oubli, pour que ce que vous apprenez passe pas à pas dans la mémoire à long terme. (Vous pouvez supprimer cette carte après l’avoir lue.)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. Comment régler les paramètres de mémorisation dans Morvane, par exemple le nombre de nouvelles cartes et de révisions par jour, et comment rapprocher les révisions ?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Sur la page du paquet, le bouton « Plus » en haut à droite ouvre les réglages du paquet. Leur plan d’étude règle l’algorithme en une fois, de la mémoire à long terme à la révision intensive, avec des révisions de plus en plus rapprochées ; les réglages avancés fixent un à un les intervalles des nouvelles cartes et des révisions. (Vous pouvez supprimer cette carte après l’avoir lue.)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Fonctions courantes de Morvane :</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>Comment utiliser la synchronisation ?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>Comment régler la lecture à voix haute ?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>Synchronisation : touchez le cercle en haut de la page d’accueil pour lancer une synchronisation à la main, sur les deux appareils, d’abord sur celui qui a les cartes ou qui a servi en dernier.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Lecture à voix haute : sur la page d’étude, ouvrez « Plus » → « Réglages d’étude » → « Réglages de lecture », et choisissez une langue pour le recto et une pour le verso ; un interrupteur des réglages d’étude affiche les commandes audio complètes, et la lecture continue écran verrouillé. (Vous pouvez supprimer cette carte après l’avoir lue.)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>Explication</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>Voir aussi</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = vrai, 0 = faux</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>Temps d’étude</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>La note de cette carte est manquante</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>La carte n’existe pas</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>Note introuvable</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>Le fichier de collection était endommagé ; une nouvelle collection a été créée et l’ancien fichier déplacé vers %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>Certains médias n’ont pas pu être importés</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>Cartes créées ; une partie du contenu n’avait pas le format attendu</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>Nouvelles notes : %1 · Nouvelles cartes : %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>Rien de nouveau : tout est déjà là</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>Importation des médias…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>Importation de la note %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>Importation de la carte %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>Traitement du fichier média %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>Veuillez importer un fichier .apkg</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>Le contenu du fichier est endommagé</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>Le texte est trop long</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>Les textes de plus de 500 caractères ne peuvent pas être lus à voix haute</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>Impossible de récupérer l’audio</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>Impossible de lire l’audio</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>L’envoi du fichier a échoué</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>Collection synchronisée</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>Collection synchronisée, mais la vérification auprès du service n’a pas pu aboutir</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>Vérifier les données</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>%n carte en favori</numerusform>
            <numerusform>%n cartes en favori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>%n dossier au total</numerusform>
            <numerusform>%n dossiers au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>%n carte au total</numerusform>
            <numerusform>%n cartes au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>%n note au total</numerusform>
            <numerusform>%n notes au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>%n carte au total</numerusform>
            <numerusform>%n cartes au total</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>Essayez ceci dans l’application mobile</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>Question-réponse simple</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Question à choix multiple</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>Question à choix multiple 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>Fiche de connaissances</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>Vrai ou faux</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>Carte de vocabulaire</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>Question-réponse</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>Vrai ou faux</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1 : envoi %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>%n fichier au total</numerusform>
            <numerusform>%n fichiers au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>%n fichier inutilisé, %1 au total. Il va dans la corbeille et y reste %2 jours.</numerusform>
            <numerusform>%n fichiers inutilisés, %1 au total. Ils vont dans la corbeille et y restent %2 jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n apprenant </numerusform>
            <numerusform>%n apprenants </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n avis</numerusform>
            <numerusform>%n avis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>%n carte au total</numerusform>
            <numerusform>%n cartes au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>%n note utilise encore ce type de note, il ne peut donc pas être supprimé</numerusform>
            <numerusform>%n notes utilisent encore ce type de note, il ne peut donc pas être supprimé</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>Liste des paquets</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>Vous étudiez avec Morvane depuis %1 et avez étudié %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
</context>
</TS>
