<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane уже использует папку данных %1, но его окно нельзя показать здесь.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane уже использует папку данных %1, но не отвечает. Закройте его и запустите снова.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>Новый уровень эффективного обучения</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>Спасибо, что остаётесь с нами! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>Если наше приложение вам помогло, уделите минуту, чтобы его оценить!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>Каждый хороший отзыв нас вдохновляет!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>Оценить!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Может быть, позже</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>Коллекция создана более новой версией Morvane</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>Файл коллекции %1 записан более новой версией Morvane, которую эта версия не может открыть. Файл оставлен без изменений. Установите последнюю версию и повторите попытку.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>Это не коллекция Morvane</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>Файл %1 — база данных другой программы, а не коллекция. Файл оставлен без изменений. Переместите его в другое место и повторите попытку.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>Не удаётся открыть коллекцию</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>Данные коллекции повреждены: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>Не удаётся открыть файл коллекции %1. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>Коллекция была повреждена и отложена в сторону</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>В файле коллекции нет настроек, и его нельзя использовать. Он перемещён в %1, создана новая коллекция.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Выйти из аккаунта</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>Создать карточки</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> Снова </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> Трудно </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> Хорошо </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> Легко </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>Снова</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>Забыл</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>Выучено</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Показать ответ</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>Новые </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>Изучаемые </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>На повторение </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>Без цвета</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>Настройки занятий</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>Поделиться карточкой</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>Настройки чтения вслух</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>Стиль оформления</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>Разделённая доска для рисования</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>Поменять местами лицевую и оборотную стороны</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>Автоматически воспроизводить аудио карточек</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>Двойное касание переворачивает карточку</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Настройки сочетаний клавиш</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>Действия сочетаний</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>Жесты</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>Включить жесты</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>Включить экранный джойстик</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>Включить сочетания клавиш</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>Включить управление геймпадом</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>Откалибровать кнопки</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(заданы значения по умолчанию; откалибруйте, если они не работают)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Откалибровать</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>Откалибровано</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>Это действие по умолчанию нельзя изменить</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>Убедитесь, что геймпад подключён, и в течение 3 секунд нажмите кнопку «</translation>
    </message>
    <message>
        <source>键</source>
        <translation>»</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>Смахнуть влево, под малым углом</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>Смахнуть влево, под большим углом</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>Смахнуть вправо, под малым углом</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>Смахнуть вправо, под большим углом</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>Двойное касание левого края карточки</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>Двойное касание правого края карточки</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>Двойное касание нижнего края карточки</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>Касание</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Двойное касание</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Нет действия</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>Перевернуть карточку</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>Ответить «Снова»</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>Ответить «Трудно»</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>Ответить «Хорошо»</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>Ответить «Легко»</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>Приостановить/возобновить карточку</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Отменить последний шаг</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>Изменить карточку</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>Прочитать карточку вслух</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>Прокрутить вверх</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>Прокрутить вниз</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>Случайное скрытие пропусков</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>Анимация переворота</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>Показывать ответы пропусков на обороте</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>Удалить карточку</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>Сбросить в новые</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>Удалить эту карточку</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>Эта карточка и её заметка будут удалены</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>Возобновить эту карточку?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>Приостановить эту карточку?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>Карточка снова будет планироваться</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>Карточка больше не будет планироваться</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>Начните с #, чтобы искать метки</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>Выберите фильтр</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Создание</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>Усвоение</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>Изучено</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>Данный ответ</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>Последние полгода</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>Прошлый год</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 или меньше</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>Больше 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>Не в избранном</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>Трудные</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>Сброс очищает историю занятий этой карточки</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>Занятия во весь экран</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>Показывать проигрыватель для аудио карточек</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>Показывать проигрыватель чтения вслух</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>Введите заметку</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>ИИ-подсказка для запоминания</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>ИИ</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>Прочитать выделенное вслух</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>Создаётся…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>Не удалось получить объяснение. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>Текст карточки</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Записать аудио</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>Не удаётся начать запись</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>Служба ИИ не настроена</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>Макет карточки</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>Выравнивание текста</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>Читать вслух автоматически</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>Показывать оборот после чтения</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>Читать и оборотную сторону</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>Повторять чтение</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>Скорость чтения</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>Голос лицевой стороны</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>Голос оборотной стороны</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>По порядку</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>ИИ</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation> ч</translation>
    </message>
    <message>
        <source>天后</source>
        <translation> д</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>Метка удалена</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>Заметка не найдена</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>Поиск/добавление</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>Эта метка уже добавлена</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>Страница карточки не загрузилась; вместо неё показан её текст</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>Карточки с этой меткой</translation>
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
        <translation>Ссылается на </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>Ссылки из </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>Ссылается на %n карточку</numerusform>
            <numerusform>Ссылается на %n карточки</numerusform>
            <numerusform>Ссылается на %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>Ссылки из %n карточки</numerusform>
            <numerusform>Ссылки из %n карточек</numerusform>
            <numerusform>Ссылки из %n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> карточек</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> карточки</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>Показать вопрос</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>Просмотр карточек</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Приостановленные</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>Усвоенные</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>Новая</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>Изучается</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>Трудная</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>Приостановлена</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>Усвоена</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>Изучаемые</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>На повторении</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>На сегодня</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>Через %1 дн.</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>Этот тип заметок ещё используют заметки (%1), поэтому его нельзя удалить</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>Очищено; сохранены используемые типы заметок: %1</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>Очищено; сохранён %n используемый тип заметок</numerusform>
            <numerusform>Очищено; сохранены %n используемых типа заметок</numerusform>
            <numerusform>Очищено; сохранено %n используемых типов заметок</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>Введите допустимое значение</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Отправка </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>Загрузка данных</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>Фиксация данных</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>Отправить локальные данные</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>Взять за основу локальные данные</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>Загрузить данные из облака</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>Взять за основу данные из облака</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>Объединить обе стороны (рекомендуется)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>Объединить облачные и локальные данные</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Получить код</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>Другие способы входа</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>Я прочитал(а) и принимаю </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>Пользовательское соглашение</translation>
    </message>
    <message>
        <source>和</source>
        <translation> и </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Политику конфиденциальности</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>Примите Пользовательское соглашение и Политику конфиденциальности</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>Введите действительный номер телефона</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>Введите действительный номер телефона</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>Локальная служба не отправляет SMS и письма; код записан в журнал службы: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>Адрес службы не задан: запустите scripts/run.sh или задайте MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>Учёба</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>Новые сегодня</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>На сегодня</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>Минут сегодня</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> Начать занятие </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>Заниматься ещё</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>Интеллект-карта</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>Граф знаний</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Усвоение</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>Случайная практика</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>Карточки на сегодня</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>К изучению</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>Оставьте хотя бы одну колоду</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>Удаление удалит также все подколоды и карточки</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>Повторение</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n день занятий</numerusform>
            <numerusform>%n дня занятий</numerusform>
            <numerusform>%n дней занятий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n новая карточка</numerusform>
            <numerusform>%n новые карточки</numerusform>
            <numerusform>%n новых карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n повторение</numerusform>
            <numerusform>%n повторения</numerusform>
            <numerusform>%n повторений</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>К повторению</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>Учить</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>Изменить колоду</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>Создать колоду</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>Выбрать или загрузить обложку</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>Синхронизация уже идёт</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>Синхронизация медиафайлов завершена</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>Недостаточно места в облаке</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Пакет Anki</translation>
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
        <translation>Изображения и видео</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>Карточки ИИ</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>Импорт колоды</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>Выбрать видео</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>Сделать фото</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>Опубликовать колоду</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>Недавние трудности</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Журнал занятий</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>Добавлено сегодня</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Цветные флажки</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>Неизученные</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>В этом списке пока нет карточек</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>Нет карточек для добавления</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>Заниматься сегодня больше</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>Дополнительные новые карточки сегодня</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>Дополнительные повторения сегодня</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>Введите число</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>Выбрано </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>Сделать новыми</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>По времени создания</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>По полю сортировки</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>По времени изменения карточки</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>По времени изменения заметки</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>По сроку</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>По числу повторений</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>По интервалу</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>Сначала выберите карточки</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>Кэш речи</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Неиспользуемые</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Удалить файлы</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>Очистить неиспользуемые</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>Всего файлов: %1</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>Создан: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>Воспроизвести все</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>Воспроизвести выбранные</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>Сначала выберите файлы</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>Удалить эти медиафайлы?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>Удалённые медиафайлы нельзя вернуть.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>Удалённые файлы попадают в папку %1 среди ваших медиафайлов и удаляются навсегда через %2 дн.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>Очистить файлы, не нужные ни одной карточке?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>Неиспользуемых файлов: %1, всего %2. Они переместятся в корзину и пробудут там %3 дн.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>Очистка медиафайлов</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>Проверка файлов</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>Нет неиспользуемых медиафайлов</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>Файлы перемещены в %1; через %2 дн. они будут удалены навсегда.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>Не удалось удалить файлов: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>Не удалось удалить %n файл</numerusform>
            <numerusform>Не удалось удалить %n файла</numerusform>
            <numerusform>Не удалось удалить %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>Очистить всё кэшированное аудио?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>После очистки каждому чтению придётся снова получать аудио.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>Выберите, куда экспортировать</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>Файл скопирован</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>Не удалось скопировать файл</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>Нет аудио для воспроизведения</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>Прогресс %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>Удалить эту карточку?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>Удалённую карточку нельзя восстановить</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>Переименовать колоду</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>Новая подколода</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>Родительская колода</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>Параметры колоды</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>Поиск карточек</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>Слишком длинный текст поиска</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>Хотя бы один символ</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>Хотя бы один символ</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>Колода с таким названием уже есть</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>Колода с таким названием уже есть</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>С данными что-то не так</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>С данными что-то не так</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> Запись </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Озвучка</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Звучит</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>Сменить тип заметки</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>Сменить колоду</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>Нечего сохранять</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Выберите тип заметки</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>Выберите колоду</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>Выберите тип заметки</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>Выберите колоду</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>Этот файл использует более новый формат Anki, который пока нельзя импортировать. Экспортируйте его в Anki заново с отмеченным параметром «Поддержка старых версий Anki» и повторите попытку.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>Не удаётся распаковать файл</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>Файл слишком большой для импорта</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>Архив распаковывается до аномального размера</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>Импорт не удался; ничего не записано</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Импорт файла</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>Карточки из текста</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Загрузить файл Excel</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>Оформите лист по выбранному шаблону: его столбцы по порядку заполняют поля шаблона</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>Макет «вопрос — ответ»</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>Макет с выбором ответа 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>Макет с пропусками</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>Макет с выбором ответа 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>Макет «пункт знаний»</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>Не удаётся прочитать этот файл Excel</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>Импорт структуры OPML</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>Выберите колоду (иначе будет создана новая)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>Карточки начинаются с уровня %1 (уровни выше %1 становятся колодами)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>Загрузить файл (OPML из Xmind, Mubu и других)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>Выберите файл .opml</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>Выберите файл OPML</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>Создание карточек</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>Колоды из структуры созданы; они на главной странице</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>Не удалось создать карточки</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>Не удалось создать колоды; проверьте, нет ли колоды с таким же названием</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Карточки из документа Word</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>Создать все</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>Сначала коснитесь содержимого</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>Карточки созданы! Обновите главную страницу, чтобы их увидеть</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>Создать карточки</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Разделитель полей</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>Разделитель полей</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>Разделитель карточек</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>Введите текст в таком виде</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>Загрузить файл .txt</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>Карточки созданы</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>Создание карточек</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>Текст пуст</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>Кто написал «Думы тихой ночью»?** Ли Бо
//
Кто написал «Весеннее утро»?**Мэн Хаожань</translation>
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
        <translation>Кто написал «Думы тихой ночью»?**A. Ли Бо
B. Ду Фу
C. Ван Вэй
D. Бо Цзюйи**1**«У постели лунный свет» — начало стихотворения Ли Бо «Думы тихой ночью».
//
Кто написал «Весенний пейзаж»?**A. Ли Бо
B. Ду Фу
C. Ван Вэй
D. Бо Цзюйи**2**«Страна разрушена, горы и реки остались» — начало стихотворения Ду Фу «Весенний пейзаж».</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>«Думы тихой ночью» написал {{c1::Ли Бо}}.** Ли Бо, второе имя Тайбо, называл себя Отшельником Синего Лотоса.
//
«Весенний пейзаж» написал {{c1::Ду Фу}}.**Ду Фу, второе имя Цзымэй, зовут Мудрецом поэзии.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>Кто написал «Думы тихой ночью»?**A. Ли Бо||B. Ду Фу||C. Ван Вэй||D. Бо Цзюйи**1**«У постели лунный свет» — начало стихотворения Ли Бо «Думы тихой ночью».
//
Кто написал «Весенний пейзаж»?**A. Ли Бо||B. Ду Фу||C. Ван Вэй||D. Бо Цзюйи**2**«Страна разрушена, горы и реки остались» — начало стихотворения Ду Фу «Весенний пейзаж».</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>Кто написал «Думы тихой ночью»?** Ли Бо**Среди самых известных произведений Ли Бо — «Поднесите вина» и «Трудна дорога в Шу».
//
Кто написал «Весенний пейзаж»?**Ду Фу**Среди самых известных произведений Ду Фу — «Три чиновника» и «Три прощания».</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>Карточки из текста</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(импорт из Anki)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(карточки из документа)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Карточки из Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>Карточки из изображений или видео</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>Сначала добавьте изображения или видео</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>В архиве нет изображений или видео</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>Сначала выберите колоду</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>Загрузить ZIP-файл</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>Приложение создаёт по карточке на изображение в порядке номеров распакованных изображений</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>Добавить изображения или видео</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>Распаковка, подождите</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>Импортируйте ZIP-файл</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>Автоматические карточки</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>Загрузить файл (Word, PDF, изображения и др.)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>Создано карточек: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>Карточки создаются</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>Пока нет карточек для сохранения</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>Анализ файла</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>Анализ содержимого</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>Создание карточек</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Ошибка экспорта: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>Экспорт: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>Колода больше не существует</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>Опубликовано; появится в списке после проверки</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>Выберите ступень</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>Задать обложку</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Ступень</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>Университет</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>Введите цену</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>Стать автором</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>Авторы оригинальных работ могут публиковать здесь качественные карточки; платформа не берёт комиссию!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>Сайт публикации: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>О себе</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>Расскажите о себе</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Введите номер телефона</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>Введите номер телефона или WeChat ID</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Номер удостоверения личности</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>Популярное</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(привязан)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(не привязан)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Apple ID </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Личный кабинет</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>Кошелёк</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>Сохранено в изображения</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>Очистите, если облачная синхронизация не удалась, и повторите</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>Очистите, если облачная копия избыточна или запутана</translation>
    </message>
    <message>
        <source>微信 </source>
        <translation>WeChat </translation>
    </message>
    <message>
        <source>微信号：</source>
        <translation>WeChat ID: </translation>
    </message>
    <message>
        <source>您的作者身份正在审核中～</source>
        <translation>Ваша заявка автора на рассмотрении</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat не установлен</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>Стать сертифицированным автором карточек</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>Мои заказы</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>Моё избранное</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>Больше нет</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Здесь пока ничего нет</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Прокрутите вниз, чтобы увидеть больше</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>Учащиеся</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>Бесплатно</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>Оплачено: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>Сумма оплаты ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>О колоде</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> оценок)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> Купить</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>Купите эту колоду на сайте </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation>, а затем вернитесь сюда, чтобы её загрузить</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>Уже загружается другой файл, повторите попытку позже</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>Импортировано. Обновите главную страницу, чтобы увидеть</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>Подписи пока нет</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>Лучший автор</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>Колоды этого автора (сначала самые продаваемые)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> учащихся </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> оценок</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> карточек</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n карточка</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>Телефон </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>Псевдоним не может быть пустым</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>Фото профиля обновлено</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>Псевдоним обновлён</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>Это устройство не поддерживает вход через Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>Аккаунт удалён</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>Удаление аккаунта удаляет все ваши данные на платформе</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>Очистить облачные данные</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>Очистить локальные данные</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>Очистка локальных данных удаляет всё на этом устройстве и возвращает приложение к состоянию новой установки.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>Очистка облачных данных навсегда удаляет всё в облаке. Сохраните локальные данные, чтобы снова синхронизироваться.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>Очистка облачных данных…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>Не удалось очистить</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>Очистить локальные записи синхронизации</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>Очистка удаляет локальные записи синхронизации; затем приложение синхронизируется как новое устройство.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>Удалить аккаунт?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>Очистить облачные данные?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>Очистить локальные данные?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>Очистить локальные записи синхронизации?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Привязать</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Привязан</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Привязать номер телефона</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>Оцените нас</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Служба поддержки</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>Автоматическая облачная синхронизация</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Отвязать вход через Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>После отвязки вы не сможете входить в этот аккаунт через Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>После отвязки вы не сможете входить в этот аккаунт через WeChat</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>Не удалось отвязать</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>Отвязать вход через WeChat</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Отвязано</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>Задать псевдоним</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>Используйте с осторожностью</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>Центр аккаунта</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>Серия занятий: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>Серия занятий: %n день</numerusform>
            <numerusform>Серия занятий: %n дня</numerusform>
            <numerusform>Серия занятий: %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>Вы вышли из аккаунта</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>Данные о продажах</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>Введите номер удостоверения личности</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Номер телефона или эл. почта</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>Ссылка на прежние работы (необязательно)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>Введите ссылку на прежние работы</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>Отправлено; дождитесь проверки</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>Трудные</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>Приостановленные</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>Файл резервной копии не существует</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>Файл резервной копии повреждён и не может быть восстановлен</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>Резервная копия создана более новой версией и не может быть восстановлена</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>Выполняется другая операция. Повторите попытку позже</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>Восстановление не удалось. Ваша коллекция не изменена</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>Восстановление не удалось. Коллекция до восстановления возвращена на место</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>Очистка не удалась. Ваша коллекция не изменена</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>Очистка данных…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>Восстановление резервной копии…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>Не удалось создать резервную копию</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>Резервная копия восстановлена</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>Очистка резервных копий</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>Проверка файлов</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Резервные копии данных</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>Резервных копий пока нет</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>Дата копии: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>Удалить эту резервную копию?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>После удаления эту резервную копию нельзя вернуть.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>Восстановить эту резервную копию?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>После восстановления ваши данные будут такими, какими они были в этой копии.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>Удалить все файлы резервных копий?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>Будут удалены все файлы резервных копий. Очистить все?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>Приостановленные</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>Просрочено</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>Просрочено на </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>Неделя %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1, неделя %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Месяц %1</translation>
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
        <translation>Все колоды</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>Изучено карточек</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>Получение заказа…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>Покупка завершена</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>Встроенные покупки недоступны в этой настольной версии</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>Мои монеты Morvane</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Монеты Morvane можно тратить только на платный контент</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> монет Morvane</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n монета Morvane</numerusform>
            <numerusform>%n монеты Morvane</numerusform>
            <numerusform>%n монет Morvane</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Монеты Morvane можно тратить на виртуальный контент в приложении (кроме физических товаров, офлайн-курсов и подписок).
2. Баланс в iOS и в других системах можно использовать только в соответствующей системе, перенести его нельзя.
3. Монеты Morvane — виртуальная валюта. Пополненные монеты не сгорают, но их нельзя вернуть, вывести или передать другим.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>Подтвердить оплату</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Пополнить</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>Восстановить покупки</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>История выводов</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>Центр доходов</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>Доступно к выводу</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Общий доход</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>Выведено</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>История доходов</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>Отзывы пользователей</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>Отзывов пока нет</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>Вывести на: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>Доступно к выводу: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>Введите сумму вывода</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Введите счёт</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>Введите имя и счёт</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (не привязан)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>Запрос на вывод отправлен</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>Привязано!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>Одобрено</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>Кривая забывания</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>По дням</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>По годам</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>Время занятий</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>Дней занятий</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>Повторения</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation> мин</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation> карточек</translation>
    </message>
    <message>
        <source>次</source>
        <translation> раз</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> раза</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>Усвоение карточек</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>Карточек в день</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>Время в день</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>Всего повторений: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>Повторений в день: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>Повторений в год: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>Повторений в месяц: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>Повторений в неделю: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>Усвоено карточек: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>Доля усвоенных карточек: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>Изучено карточек: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>Карточек в день: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>Карточек в год: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>Карточек в месяц: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>Карточек в неделю: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>Общее время: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>Время в день: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>Время на карточку: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>изучено </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>изучена %n карточка</numerusform>
            <numerusform>изучено %n карточки</numerusform>
            <numerusform>изучено %n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>Карточек изучено за день</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>Минут занятий за день</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>Общее время: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>Минут в день: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>Минут в год: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>Минут в месяц: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>Минут в неделю: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>Усвоено</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>Усвоено: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>Доля усвоенных: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>Ваша кривая</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>Типичная кривая забывания</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>Изучено карточек: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>Усвоено карточек: </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> д до повторения</translation>
    </message>
    <message>
        <source>天</source>
        <translation> д</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>Повторения</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>О карточке</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Пробел переворачивает карточку, 1 2 3 4 — ответы «Снова», «Трудно», «Хорошо», «Легко», ← → — предыдущая и следующая карточка, L — читать вслух, E — изменить, D — удалить</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Пробел переворачивает карточку, ← → — предыдущая и следующая карточка, L — читать вслух, E — изменить, D — удалить</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>Убедитесь, что включена английская раскладка</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>На сегодня всё</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>Служба речи не настроена</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>Все карточки изучены</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Восстановлено</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>Сброшено</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>Нет карточек для практики</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>Не удаётся записать в коллекцию</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Не удаётся записать в папку %1; проверьте права доступа к папке. Файл коллекции оставлен без изменений.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Не удаётся записать в файл %1; проверьте права доступа к файлу. Файл коллекции оставлен без изменений.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>Эта карточка не ссылается на другие карточки</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>На эту карточку не ссылается ни одна карточка</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Типы заметок восстановлены</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>Официальные типы заметок</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>Другие типы заметок</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(смахните влево, чтобы изменить или удалить)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>Очистить неофициальные</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>Восстановить встроенные</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>Карточки этого типа заметок могут перестать отображаться после его удаления</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>Очистить все неофициальные типы заметок?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>Очистка удалит эти типы заметок; карточки, которые их используют, перестанут правильно отображаться</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>В избранном </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> карточек</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Всего </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> заметок</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>Все карточки</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>Трудные</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>каталогов</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>Практиковать эти</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>По номеру в названии</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>По времени создания</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>Текущий порядок</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>Порядок карточек</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>Колода: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>Здесь можно упорядочить только карточки одной колоды. Затем потяните вниз в каталоге, чтобы увидеть новый порядок</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>Установка порядка</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Порядок установлен</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>Учить в этом порядке?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>При обучении в этом порядке карточки перенумеровываются в показанном порядке</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>Всего </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>Новых карточек в день</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>Повторений в день</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>Порядок новых карточек</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>Порядок очереди</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>Сбросить прогресс</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>Переместить колоду</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>Копировать колоду и карточки</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>Сменить тип заметки</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>Удалить колоду</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>Долговременная память</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>Среднесрочная память</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>Зубрёжка</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>Долгосрочное обучение по алгоритму интервальных повторений</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>Экзамен через 3–6 месяцев</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>Экзамен в ближайшие дни</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>Порядок добавления</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>Изучать новые карточки в случайном порядке</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>Изучать новые карточки в порядке добавления</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>Новые карточки выбираются случайно</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>Новые карточки идут в порядке добавления</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>Смешивать новые карточки и повторения</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>Сначала повторения</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>Сначала новые карточки</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>Новые карточки и повторения изучаются вперемешку</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>Сначала закончить повторения, затем новые карточки</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>Сначала закончить новые карточки, затем повторения</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>Возобновить эту колоду?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>Приостановить эту колоду?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>Пока колода приостановлена, ни одна её карточка не планируется</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>Шаги обучения (минуты)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>Шаги, которые карточка проходит с «Хорошо», прежде чем перейти к повторению</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>Шаги обучения</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>Интервал выпуска (дни)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>Следующий интервал после выпуска с «Хорошо»</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>Интервал выпуска</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>Интервал «Легко» (дни)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>Следующий интервал новой карточки с ответом «Легко»</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>Интервал «Легко»</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>Начальная лёгкость (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>Коэффициент роста интервала после выпуска</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>Начальная лёгкость</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>Максимальный интервал (дни)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>Самый длинный интервал карточки на повторении</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>Максимальный интервал</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>Бонус «Легко» (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>Дополнительный рост интервала при «Легко»</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>Бонус «Легко»</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>Введите бонус «Легко»</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>Модификатор интервала (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>Удлиняет или укорачивает каждый интервал повторения</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>Модификатор интервала (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>Шаг переобучения (минуты)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>Когда забытое повторение вернётся сегодня</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>Шаг переобучения</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>Новый интервал (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>Доля старого интервала, которую сохраняет забытая карточка</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>Новый интервал (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>Минимальный интервал (дни)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>Самый короткий интервал после ошибки</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>Минимальный интервал</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>Минимальный интервал</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>Приостанавливать пиявки</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>Приостанавливать слишком часто забываемые карточки</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>Порог пиявки</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>Число ошибок, после которого карточка становится пиявкой</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>Порог пиявки</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>План занятий</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>Порог пиявки</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>Сброс прогресса удаляет прежние записи занятий каждой карточки этой колоды</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>Это меняет тип заметки каждой карточки этой колоды</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>Удаление колоды удаляет все её карточки</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>Все карточки этой колоды переместятся вместе с ней в целевую колоду</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>Эта колода и все её карточки будут скопированы в целевую колоду</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>Переместить эту колоду в: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>Копировать эту колоду в: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>Колоду нельзя переместить в неё саму или в её подколоду</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>В целевой колоде уже есть колода с таким названием</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>Перемещено. Обновите главную страницу, чтобы увидеть</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>Скопировано. Обновите главную страницу, чтобы увидеть</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не удалось создать колоду</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>Тепловая карта занятий</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (коснитесь дня, чтобы увидеть его карточки)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>Карточек изучено за день: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>За день изучена %n карточка</numerusform>
            <numerusform>За день изучено %n карточки</numerusform>
            <numerusform>За день изучено %n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>Рейтинг занятий</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>дней занятий подряд</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>Тройка лидеров года по дням занятий подряд получит в конце года хороший подарок</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>Читать и лицевую сторону при чтении оборотной</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>Показывать оборот после чтения</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>Чтение по кругу</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>Число кругов</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>Голос лицевой стороны</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>Голос оборотной стороны</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>Задать число кругов</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>Выберите голос</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>Удалить ссылку карточки</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>Удаление ссылки убирает связь между карточками</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>Выберите карточку</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@Карточка</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>Колода/Карточка</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>Коснитесь, чтобы добавить карточку</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>Эта страница помогает связать карточки в ваш собственный граф знаний. Коснитесь карточки, чтобы выбрать её, дважды — чтобы открыть, удерживайте — чтобы удалить её ссылку. Коснитесь +, чтобы связать карточку с выбранной.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>Коснитесь колоды, чтобы выбрать её, дважды — чтобы увидеть её карточки, удерживайте — чтобы удалить. Коснитесь +, чтобы создать подколоду, дважды коснитесь +, чтобы добавить карточку в выбранную колоду.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>Не удалось вставить файл</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>Получение аудио…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>Речь ещё не создана</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>Текст слишком длинный: не более 150 символов</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>Служба изображений не настроена</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>Разрешите доступ к фотобиблиотеке</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>Нет доступа к фотобиблиотеке</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>Текст с пропусками</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>Скрытие частей изображения</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>В облаке уже есть данные: выберите способ синхронизации</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>Загрузка рейтинга…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>Не удалось загрузить рейтинг; повторите попытку позже</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>Рейтинг появится, когда в нём будет трое участников с днями занятий</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 — верно, 0 — неверно</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>Пропуск с {{c1::скрытым текстом}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>Номера верных вариантов через запятую, например 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>По одному варианту в строке, без A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>Связанные пункты (необязательно)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>Заметка (необязательно)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>Создано автоматически; можно изменить</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>Пояснение (необязательно)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>Введите слово или предложение</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>Введите ответ</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>Введите вопрос</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>Введите вопрос</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>Разделяйте варианты знаком ||, без A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. Исправлены важные ошибки</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Читать вслух</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>Найти в словаре</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>Чтение файла</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>Создана: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>Изменена: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>Раз изучена: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>История занятий:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, ответ: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>Изучена: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>Карточки из PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>Быстрые карточки</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>Выберите колоду (иначе будет создана новая)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>Загрузить файл PDF</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>Постранично</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>Быстро создать карточки?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>Быстрые карточки превращают каждую страницу PDF в карточку для изучения</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>Создание карточек…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>Сначала выберите файл PDF</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>Не удаётся открыть этот файл PDF</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>Карточка из изображения</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>Карточка создана</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>Структура OPML или интеллект-карта</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>Удалить все выбранные карточки?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>Приостановленные карточки больше не планируются для изучения</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>Приостановить все выбранные карточки?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>Сменить шаблон всех выбранных карточек?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>Карточки будут показаны с выбранным шаблоном; некоторые поля могут перестать отображаться</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>Копировать выбранные карточки?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>При копировании создаются новые карточки с тем же содержимым</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>Прочитайте пользовательское соглашение</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>与</source>
        <translation> и </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>Прочитайте </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Добро пожаловать в Morvane</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>В соответствии с последними требованиями закона мы составили пользовательское соглашение и политику конфиденциальности; внимательно прочитайте их и убедитесь, что понимаете их условия. Пользуясь нашим продуктом или услугами, вы предоставляете персональные данные и материалы, связанные с используемыми функциями (в том числе сведения об устройстве, опубликованные материалы и данные SDK сторонних служб).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> Вкратце: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. Чтобы вы могли публиковать материалы, мы можем запросить доступ к хранилищу, микрофону, камере и вашим фото; </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. Чтобы находить ошибки, мы запрашиваем разрешение на сбор сведений об устройстве и журналов; </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. Для доступа к сетевым службам мы запрашиваем доступ к Wi-Fi и мобильному интернету;</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. Вы можете просматривать, исправлять и удалять свои персональные данные; мы предоставляем способы закрыть аккаунт и подать жалобу; </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. Мы защищаем ваши персональные данные мерами безопасности; без вашего согласия мы не получаем их от третьих лиц, не передаём и не раскрываем. Выбирая «Принять», вы подтверждаете, что прочитали и принимаете наше Пользовательское соглашение и Политику конфиденциальности.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>Получение QR-кода для входа</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>Цветная метка</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>Выбрать несколько</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>Закончить выбор</translation>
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
        <translation>Карточка не выбрана</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>Карточки в этой папке</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>Дневной лимит повторений</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>Дневной лимит новых карточек</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>После возобновления новые карточки и повторения планируются с лимитами по умолчанию</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>Своя память</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>Введите числа через пробел</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>Введите интервал в днях</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>Введите начальную лёгкость</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>Введите коэффициент интервала</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>Введите шаги после ошибки</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>Новый интервал</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>Сочетания: Ctrl+S — сохранить, Ctrl+T — вставить изображение, Ctrl+W — пропуск, Ctrl+B — жирный</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>Удаление метки убирает её с этой карточки</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>Удалить эту метку?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>Чтобы редактировать в вебе, откройте </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Не удалось сохранить изображение: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>изображение больше 20 МБ</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>Неподдерживаемый формат файла</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>Выберите колоду</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>Изменить стиль</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>Название шаблона</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>Код шаблона лицевой стороны</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>Код шаблона оборотной стороны</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>Стиль (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>Базовый шаблон «вопрос — ответ» с двумя полями, вопрос и ответ: вопрос на лицевой стороне, ответ на обороте.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>Вопросы с выбором ответа с четырьмя полями: вопрос, варианты, ответ и пояснение. Не нужно добавлять A, B, C, D к вариантам; пишите каждый вариант с новой строки.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>Вопросы с пропусками используют формат {{c1::скрытое содержимое}}. Нажмите, чтобы открыть скрытое содержимое.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>Вопросы с выбором ответа с четырьмя полями: вопрос, варианты, ответ и пояснение. Не нужно добавлять A, B, C, D к вариантам; разделяйте варианты знаком ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>Шаблон заметки знаний с четырьмя полями: вопрос, ответ, заметка и связанные пункты знаний.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>Вопросы «верно или неверно»</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>После ввода слов значения и произношение создаются автоматически</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>Меток пока нет</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>Удаление метки убирает её со всех карточек, где она есть</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>Вы занимаетесь в Morvane уже %1 дн. и изучили карточек: %2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Ошибка отправки</translation>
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
        <translation>Ошибка синхронизации</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>История занятий</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>Нет текста заметки</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>Китайский — женский голос</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>Китайский — мужской голос</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>Китайский — классический стиль, женский голос</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>Китайский — северо-восточный, мужской голос</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>Китайский — рассказчик, мужской голос</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>Английский (США) — женский голос</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>Английский (США) — мужской голос</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>Японский — женский голос</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>Японский — мужской голос</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>Удалённую запись нельзя восстановить.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>Удалить запись?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>Новые %1  Изучаемые %2  Повторение %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>Запрос не выполнен</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>Этот браузер не может воспроизводить аудио.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>Шаблон не найден</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>Тип заметки не найден</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>Напишите нам письмо</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>Вход по эл. почте</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>Код отправлен. Проверьте почту.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>Отпр. %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>Загр. %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Варианты</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>Связанные темы</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>Произношение</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>Французский (Франция)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>Арабский (Саудовская Аравия)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>Немецкий (Германия)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>Испанский (Испания)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Руководство по Morvane</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. Что умеет Morvane?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane планирует каждую карточку по методу интервальных повторений вдоль кривой забывания, чтобы изученное шаг за шагом переходило в долговременную память. (Эту карточку можно удалить после прочтения.)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. Как настроить параметры запоминания в Morvane, например число новых карточек и повторений в день, и как сделать повторения чаще?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>На странице колоды кнопка «Ещё» справа вверху открывает настройки колоды. Учебный план там задаёт алгоритм запоминания за один шаг — от долговременного к интенсивному, с нарастающей частотой повторений; расширенные настройки задают интервалы новых карточек и повторений по отдельности. (Эту карточку можно удалить после прочтения.)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Основные функции Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>Как пользоваться синхронизацией?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>Как настроить чтение вслух?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>Синхронизация: нажмите на кружок вверху главной страницы, чтобы запустить синхронизацию вручную, на обоих устройствах, сначала на том, где есть карточки или которым пользовались последним.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Чтение вслух: на странице изучения откройте «Ещё» → «Настройки изучения» → «Настройки чтения» и выберите по языку для лицевой и оборотной стороны; переключатель в настройках изучения показывает полные элементы управления звуком, и чтение продолжается при заблокированном экране. (Эту карточку можно удалить после прочтения.)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>Связанное</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = верно, 0 = неверно</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n карточка</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n карточка</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>Время занятий</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>Заметка этой карточки отсутствует</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>Карточка не существует</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>Заметка не найдена</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>Файл коллекции был повреждён; создана новая коллекция, а старый файл перемещён в %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>Некоторые медиафайлы не удалось импортировать</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>Карточки созданы; часть содержимого была не в ожидаемом формате</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>Импортировано</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>Новых заметок: %1 · Новых карточек: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>Ничего нового: всё уже есть</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>Импорт медиафайлов…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>Импорт заметки %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>Импорт карточки %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>Обработка медиафайла %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>Импортируйте файл .apkg</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>Содержимое файла повреждено</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>Текст слишком длинный</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>Тексты длиннее 500 символов нельзя прочитать вслух</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>Не удалось получить аудио</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>Не удалось воспроизвести аудио</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>Не удалось отправить файл</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>Коллекция синхронизирована</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>Коллекция синхронизирована, но проверку на сервисе завершить не удалось</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>Проверить данные</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>В избранном %n карточка</numerusform>
            <numerusform>В избранном %n карточки</numerusform>
            <numerusform>В избранном %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>Всего %n папка</numerusform>
            <numerusform>Всего %n папки</numerusform>
            <numerusform>Всего %n папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>Всего %n карточка</numerusform>
            <numerusform>Всего %n карточки</numerusform>
            <numerusform>Всего %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>Всего %n заметка</numerusform>
            <numerusform>Всего %n заметки</numerusform>
            <numerusform>Всего %n заметок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>Всего %n карточка</numerusform>
            <numerusform>Всего %n карточки</numerusform>
            <numerusform>Всего %n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>Попробуйте это в мобильном приложении</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>Простой вопрос-ответ</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Вопрос с выбором ответа</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>Текст с пропусками</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>Вопрос с выбором ответа 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>Заметка знаний</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>Верно или неверно</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>Карточка слова</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>Вопрос-ответ</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>Пропуски</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>Верно или неверно</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: отправка %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>Всего %n файл</numerusform>
            <numerusform>Всего %n файла</numerusform>
            <numerusform>Всего %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>%n неиспользуемый файл, всего %1. Он переместится в корзину и пробудет там %2 дн.</numerusform>
            <numerusform>%n неиспользуемых файла, всего %1. Они переместятся в корзину и пробудут там %2 дн.</numerusform>
            <numerusform>%n неиспользуемых файлов, всего %1. Они переместятся в корзину и пробудут там %2 дн.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n учащийся </numerusform>
            <numerusform>%n учащихся </numerusform>
            <numerusform>%n учащихся </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n оценка</numerusform>
            <numerusform>%n оценки</numerusform>
            <numerusform>%n оценок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>Всего %n карточка</numerusform>
            <numerusform>Всего %n карточки</numerusform>
            <numerusform>Всего %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>%n заметка ещё использует этот тип заметок, поэтому его нельзя удалить</numerusform>
            <numerusform>%n заметки ещё используют этот тип заметок, поэтому его нельзя удалить</numerusform>
            <numerusform>%n заметок ещё используют этот тип заметок, поэтому его нельзя удалить</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>Список колод</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>Вы учитесь в Morvane %1 и изучили %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n карточку</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
</context>
</TS>
