<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane ya está usando la carpeta de datos %1, pero su ventana no se puede mostrar aquí.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane ya está usando la carpeta de datos %1 pero no responde. Ciérrelo y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>Alcanza un nuevo nivel de aprendizaje eficaz</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>¡Gracias por seguir con nosotros! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>Si nuestra aplicación te ha ayudado, ¡dedica un momento a valorarla!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>¡Cada buena reseña nos anima a seguir!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>¡Valorar!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>La colección procede de una versión más reciente de Morvane</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>El archivo de colección %1 lo escribió una versión más reciente de Morvane, que esta versión no puede abrir. El archivo se ha dejado tal como estaba. Instala la versión más reciente y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>Esto no es una colección de Morvane</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>El archivo %1 es la base de datos de otro programa, no una colección. El archivo se ha dejado tal como estaba. Muévelo a otro lugar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>No se puede abrir la colección</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>Los datos de la colección están dañados: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>No se puede abrir el archivo de colección %1. El archivo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>La colección estaba dañada y se ha apartado</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>Al archivo de colección le faltan sus ajustes y no se puede usar. Se ha movido a %1 y se ha creado una colección nueva.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>Crear tarjetas</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> Otra vez </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> Difícil </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> Bien </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> Fácil </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>Tapar</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>Olvidado</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>Aprendido</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Mostrar respuesta</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>Nuevas </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>Aprendiendo </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>Repasar </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>Ajustes de estudio</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>Compartir tarjeta</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>Ajustes de lectura en voz alta</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>Estilo de diseño</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>Pizarra dividida</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>Intercambiar anverso y reverso</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>Reproducir el audio de las tarjetas automáticamente</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>Un doble toque da la vuelta a la tarjeta</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Ajustes de atajos</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>Acciones de atajos</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>Gestos</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>Activar los atajos por gestos</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>Activar el joystick en pantalla</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>Activar los atajos de teclado</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>Activar el control por mando</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>Calibrar botones</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(hay valores predeterminados; calibra si no funcionan)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>Esta acción predeterminada no se puede cambiar</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>Asegúrate de que el mando está conectado y en 3 segundos pulsa el botón «</translation>
    </message>
    <message>
        <source>键</source>
        <translation>»</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>Deslizar a la izquierda, ángulo bajo</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>Deslizar a la izquierda, ángulo alto</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>Deslizar a la derecha, ángulo bajo</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>Deslizar a la derecha, ángulo alto</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>Doble toque en el borde izquierdo de la tarjeta</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>Doble toque en el borde derecho de la tarjeta</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>Doble toque en la parte inferior de la tarjeta</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doble toque</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>Dar la vuelta a la tarjeta</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>Responder Otra vez</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>Responder Difícil</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>Responder Bien</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>Responder Fácil</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>Suspender/reanudar la tarjeta</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Deshacer el último paso</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>Editar la tarjeta</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>Leer la tarjeta en voz alta</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>Ocultación aleatoria de huecos</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>Animación de giro</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>Mostrar las respuestas de los huecos en el reverso</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>Eliminar tarjeta</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>Restablecer como nueva</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>Eliminar esta tarjeta</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>Se eliminarán esta tarjeta y su nota</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>¿Reanudar esta tarjeta?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>¿Suspender esta tarjeta?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>La tarjeta se volverá a programar</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>La tarjeta dejará de programarse</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>Empieza con # para buscar etiquetas</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>Elige un filtro</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>Estudiadas</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>Respuesta dada</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>Último medio año</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 o menos</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>Más de 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>No favoritas</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>Difíciles</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>Restablecer borra el historial de estudio de esta tarjeta</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>Estudio a pantalla completa</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>Mostrar un reproductor para el audio de las tarjetas</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>Mostrar el reproductor de lectura en voz alta</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>Escribe tu nota</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>Ayuda de memoria con IA</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>IA</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>Leer la selección en voz alta</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>No se pudo obtener una explicación. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>Texto de la tarjeta</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>No se puede iniciar la grabación</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>Escanear el código QR</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>El servicio de IA no está configurado</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>Diseño de la tarjeta</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>Alineación del texto</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>Leer en voz alta automáticamente</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>Mostrar el reverso tras la lectura</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>Leer también el reverso</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>Repetir la lectura</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>Velocidad de lectura</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>Voz del anverso</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>Voz del reverso</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>Cargando...</translation>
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
        <translation> d</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>Etiqueta quitada</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>No se encontró la nota</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>Buscar/Añadir</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>Esta etiqueta ya se ha añadido</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>La página de la tarjeta falló; se muestra su texto en su lugar</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>Escribe una etiqueta</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>Tarjetas con esta etiqueta</translation>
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
        <translation>Enlaza a </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>Enlazada desde </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>Enlaza a %n tarjeta</numerusform>
            <numerusform>Enlaza a %n tarjetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>Enlazada desde %n tarjeta</numerusform>
            <numerusform>Enlazada desde %n tarjetas</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> tarjetas</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> tarjetas</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>Mostrar pregunta</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>Explorar tarjetas</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Suspendidas</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>Suspendida</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>Dominada</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>En repaso</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>Para hoy</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>Para dentro de %1 días</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>%1 notas aún usan este tipo de nota, así que no se puede eliminar</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>Limpiado; se conservaron %1 tipos de nota que aún usan notas</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>Limpiado; se conservó %n tipo de nota que aún usan notas</numerusform>
            <numerusform>Limpiado; se conservaron %n tipos de nota que aún usan notas</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>Introduce un valor válido</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>Subiendo datos</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Subiendo </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>Descargando datos</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>Confirmando datos</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>Subir los datos locales</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>Usar los datos locales como base</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>Descargar los datos de la nube</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>Usar los datos de la nube como base</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>Combinar ambos lados (recomendado)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>Combinar los datos de la nube y los locales</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Introduce tu dirección de correo</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Introduce el código</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtener código</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>Otras formas de iniciar sesión</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>He leído y acepto el </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>Acuerdo de usuario</translation>
    </message>
    <message>
        <source>和</source>
        <translation> y la </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>Acepta el Acuerdo de usuario y la Política de privacidad</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>Introduce un número de teléfono válido</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>Introduce un número de teléfono válido</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>El servicio local no envía SMS ni correos; el código se escribe en el registro del servicio: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>No hay dirección de servicio: inicia con scripts/run.sh o define MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>Estudiar</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>Nuevas hoy</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>Para hoy</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>Minutos hoy</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> Empezar a estudiar </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>Estudiar más</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>Mapa mental</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>Grafo de conocimiento</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>Práctica aleatoria</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>Tarjetas de hoy</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>Por estudiar</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>Conserva al menos un mazo</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>Al eliminarlo también se eliminan todos sus submazos y tarjetas</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>Repaso</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n día de estudio</numerusform>
            <numerusform>%n días de estudio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n tarjeta nueva</numerusform>
            <numerusform>%n tarjetas nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n repaso</numerusform>
            <numerusform>%n repasos</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>Por repasar</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>Estudiar</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>Editar mazo</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>Crear mazo</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>Elegir o subir una portada</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>Ya hay una sincronización en curso</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>Sincronización de multimedia completada</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>No hay espacio suficiente en la nube</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Paquete de Anki</translation>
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
        <translation>Imágenes y vídeos</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>Tarjetas con IA</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>Importar un mazo</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>Elegir un vídeo</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>Hacer una foto</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>Publicar mazo</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>Dificultades recientes</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Registro de estudio</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>Añadidas hoy</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Marcas de color</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>Sin estudiar</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>Aún no hay tarjetas en esta lista</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>No hay tarjetas que añadir</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>Estudiar más hoy</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>Tarjetas nuevas extra hoy</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>Repasos extra hoy</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Introduce un nombre</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>Introduce un número</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>Seleccionadas </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>Marcar como nueva</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>Por fecha de creación</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>Por campo de orden</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>Por fecha de cambio de la tarjeta</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>Por fecha de cambio de la nota</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>Por vencimiento</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>Por repasos</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>Por intervalo</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>Selecciona primero las tarjetas</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>Caché de voz</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Eliminar archivos</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>Limpiar los no usados</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>%1 archivos en total</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>Nombre del archivo: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>Creado: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>Reproducir todo</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>Reproducir selección</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Detener la reproducción</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>Selecciona primero los archivos</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>¿Eliminar estos archivos multimedia?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>Los archivos multimedia eliminados no se pueden recuperar.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>Los archivos eliminados van a la carpeta %1 de tus archivos multimedia y se eliminan definitivamente tras %2 días.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>¿Limpiar los archivos que ninguna tarjeta necesita?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>%1 archivos sin usar, %2 en total. Pasan a la papelera y se quedan allí %3 días.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>Limpiando archivos multimedia</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>Comprobando archivos</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>Limpiado</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>No hay archivos multimedia sin usar</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>Los archivos se movieron a %1; se eliminan definitivamente tras %2 días.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>No se pudieron eliminar %1 archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>No se pudo eliminar %n archivo</numerusform>
            <numerusform>No se pudieron eliminar %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>¿Vaciar todo el audio en caché?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>Después, cada lectura tendrá que obtener de nuevo su audio.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>Elegir dónde exportar</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>El archivo se copió</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>No se pudo copiar el archivo</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>No hay audio que reproducir</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>Progreso %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>¿Eliminar esta tarjeta?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>Una tarjeta eliminada no se puede recuperar</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>Renombrar mazo</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>Nuevo submazo</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>Mazo superior</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>Opciones del mazo</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>Buscar tarjetas</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>El texto de búsqueda es demasiado largo</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>Al menos un carácter</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>Al menos un carácter</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>Ya existe un mazo con ese nombre</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>Ya existe un mazo con ese nombre</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>Algo va mal con los datos</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>Algo va mal con los datos</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> Grabar </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>Cambiar tipo de nota</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>Cambiar de mazo</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>Nada que guardar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Elige un tipo de nota</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>Elige un mazo</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>Elige un tipo de nota</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>Elige un mazo</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>Este archivo usa el formato más reciente de Anki, que aún no se puede importar. Vuelve a exportarlo en Anki marcando «Compatibilidad con versiones antiguas de Anki» y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>El archivo no se puede descomprimir</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>El archivo es demasiado grande para importarlo</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>El archivo comprimido se expande de forma anómala</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>La importación falló; no se escribió nada</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>Tarjetas desde texto</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Subir un archivo de Excel</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>Organiza la hoja según la plantilla elegida: sus columnas rellenan los campos de la plantilla en orden</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>Diseño de pregunta y respuesta</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>Diseño de opción múltiple 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>Diseño de huecos</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>Diseño de opción múltiple 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>Diseño de punto de conocimiento</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>Este archivo de Excel no se puede leer</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>Importar un esquema OPML</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>Elige un mazo (si no, se crea uno nuevo)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>Las tarjetas empiezan en el nivel %1 (los niveles por encima de %1 se convierten en mazos)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>Subir un archivo (archivos OPML de Xmind, Mubu y otros)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>Elige un archivo .opml</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>Elige un archivo OPML</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>Creando tarjetas</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>Se crearon los mazos del esquema; los verás en la página de inicio</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>No se pudieron crear las tarjetas</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>No se pudieron crear los mazos; comprueba si existe un mazo con el mismo nombre</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Tarjetas desde un documento de Word</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>Crear todas</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>Toca primero el contenido</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>¡Tarjetas creadas! Actualiza la página de inicio para verlas</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>Crear tarjetas</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Separador de campos</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>Separador de campos</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>Separador de tarjetas</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>Añade tu texto de esta forma</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>Cargar un archivo .txt</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>Tarjetas creadas</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>Creando tarjetas</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>El texto está vacío</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>¿Quién escribió «Pensamiento en una noche tranquila»?** Li Bai
//
¿Quién escribió «Amanecer de primavera»?**Meng Haoran</translation>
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
        <translation>¿Quién escribió «Pensamiento en una noche tranquila»?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**1**«Ante mi cama, la luz de la luna» abre «Pensamiento en una noche tranquila» de Li Bai.
//
¿Quién escribió «Vista de primavera»?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**2**«El reino está roto, montes y ríos permanecen» abre «Vista de primavera» de Du Fu.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>«Pensamiento en una noche tranquila» lo escribió {{c1::Li Bai}}.** Li Bai, de nombre de cortesía Taibai, se llamaba a sí mismo el Ermitaño del Loto Azul.
//
«Vista de primavera» lo escribió {{c1::Du Fu}}.**Du Fu, de nombre de cortesía Zimei, es llamado el Poeta Sabio.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>¿Quién escribió «Pensamiento en una noche tranquila»?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**1**«Ante mi cama, la luz de la luna» abre «Pensamiento en una noche tranquila» de Li Bai.
//
¿Quién escribió «Vista de primavera»?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**2**«El reino está roto, montes y ríos permanecen» abre «Vista de primavera» de Du Fu.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>¿Quién escribió «Pensamiento en una noche tranquila»?** Li Bai**Entre las obras más conocidas de Li Bai están «Trae el vino» y «El camino a Shu es difícil».
//
¿Quién escribió «Vista de primavera»?**Du Fu**Entre las obras más conocidas de Du Fu están los «Tres oficiales» y las «Tres despedidas».</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>Tarjetas desde texto</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(importación de Anki)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(tarjetas de un documento)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Tarjetas desde Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>Tarjetas desde imágenes o vídeos</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>Añade primero imágenes o vídeos</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>El archivo comprimido no contiene imágenes ni vídeos</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>Elige primero un mazo</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>Subir un archivo ZIP</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>La aplicación crea una tarjeta por imagen, en el orden de los números de las imágenes descomprimidas</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>Añadir imágenes o vídeos</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>Descomprimiendo, espera</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>Importa un archivo ZIP</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>Tarjetas automáticas</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>Subir un archivo (Word, PDF, imágenes y más)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>Tarjetas creadas hasta ahora: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>Limpiando</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>Vuelve a intentarlo</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>Se están creando las tarjetas</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>Aún no hay tarjetas que guardar</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>Analizando el archivo</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>Analizando el contenido</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>Creando tarjetas</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Error al exportar: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>Exportando: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>El mazo ya no existe</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>Publicado; aparecerá en la lista tras la revisión</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>Elige una etapa</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>Establecer portada</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>Escribe una introducción</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>Universidad</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>Introduce un precio</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>Solicitar ser creador</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>Los autores de obras originales pueden publicar aquí tarjetas de calidad; ¡la plataforma no cobra comisión!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>Sitio web de publicación: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>Sobre ti</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>Cuéntanos sobre ti</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Introduce tu número de teléfono</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>Introduce un número de teléfono o un ID de WeChat</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Número de documento de identidad</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(vinculado)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(sin vincular)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>ID de Apple </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Centro personal</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>Monedero</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>Guardada en tus imágenes</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>Vacíalo cuando falle la sincronización en la nube y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>Vacíalo cuando la copia en la nube sea redundante o esté desordenada</translation>
    </message>
    <message>
        <source>微信 </source>
        <translation>WeChat </translation>
    </message>
    <message>
        <source>微信号：</source>
        <translation>ID de WeChat: </translation>
    </message>
    <message>
        <source>您的作者身份正在审核中～</source>
        <translation>Tu solicitud de autor está en revisión</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat no está instalado</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>Hazte autor de tarjetas certificado</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>Mis pedidos</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>Mis favoritos</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>No hay más</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Desplázate hacia abajo para ver más</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>Estudiantes</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>Pagado el: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>Importe pagado ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>Detalles del mazo</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> valoraciones)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> Comprar</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>Compra este mazo en el sitio web </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation> y vuelve aquí para descargarlo</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>Se está descargando otro archivo; inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>Importado. Actualiza la página de inicio para verlo</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>La solicitud agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>Aún sin firma</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>Autor destacado</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>Mazos</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>Mazos de este autor (los más vendidos primero)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> estudiantes </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> valoraciones</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> tarjetas</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>Teléfono </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>El apodo no puede estar vacío</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>Foto de perfil actualizada</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>Apodo actualizado</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>Este dispositivo no admite iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>Cuenta eliminada</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>Eliminar la cuenta borra todos tus datos en la plataforma</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>Vaciar datos de la nube</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>Vaciado</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>Vaciar datos locales</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>Vaciar los datos locales borra todo en este dispositivo y deja la aplicación como recién instalada.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>Vaciar los datos de la nube borra definitivamente todo lo que hay en la nube. Conserva tus datos locales para poder sincronizar de nuevo.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>Vaciando datos de la nube…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>No se pudo vaciar</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>Vaciar registros de sincronización locales</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>Vaciar los registros de sincronización locales los elimina; después la aplicación se sincroniza como un dispositivo nuevo.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>¿Eliminar la cuenta?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>¿Vaciar los datos de la nube?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>¿Vaciar los datos locales?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>¿Vaciar los registros de sincronización locales?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Vincular un número de teléfono</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>Valóranos</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>Sincronización automática en la nube</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Desvincular el inicio de sesión con Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>Tras desvincular ya no podrás iniciar sesión en esta cuenta con Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>Tras desvincular ya no podrás iniciar sesión en esta cuenta con WeChat</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>No se pudo desvincular</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>Desvincular el inicio de sesión con WeChat</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Desvinculado</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>Establecer apodo</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>Úsalo con cuidado</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>Centro de la cuenta</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>Racha de estudio: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>Racha de estudio: %n día</numerusform>
            <numerusform>Racha de estudio: %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>Datos de ventas</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>Introduce tu número de documento de identidad</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Número de teléfono o correo</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>Enlace a trabajos anteriores (opcional)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>Introduce un enlace a trabajos anteriores</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>Enviado; espera a la revisión</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>Difíciles</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>Suspendidas</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>El archivo de copia de seguridad no existe</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>El archivo de copia de seguridad está dañado y no se puede restaurar</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>La copia de seguridad procede de una versión más reciente y no se puede restaurar</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>Hay otra operación en curso. Inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>La restauración falló. Tu colección no se ha modificado</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>La restauración falló. Se ha devuelto la colección de antes de la restauración</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>El vaciado falló. Tu colección no se ha modificado</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>Vaciando datos…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>Vaciado</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>Restaurando la copia de seguridad…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>No se pudo crear la copia de seguridad</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>Copia de seguridad creada</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>Copia de seguridad restaurada</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>Limpiando las copias de seguridad</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>Comprobando archivos</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>Aún no hay copias de seguridad</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Vaciar todo</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>Fecha de la copia: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>Tamaño del archivo: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>¿Eliminar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>Una vez eliminada, esta copia de seguridad no se puede recuperar.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>¿Restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>Al restaurar esta copia verás tus datos tal como estaban en ella.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>¿Eliminar todos los archivos de copia de seguridad?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>Esto elimina todos los archivos de copia de seguridad. ¿Vaciarlos todos?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>Suspendidas</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>Atrasada</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>Atrasada por </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 semana %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Mes %1</translation>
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
        <translation>Todos los mazos</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>Tarjetas estudiadas</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>Obteniendo el pedido…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>Compra completada</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>Las compras integradas no están disponibles en esta versión de escritorio</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>Mis monedas Morvane</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Las monedas Morvane solo se pueden usar para contenido de pago</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> monedas Morvane</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n moneda Morvane</numerusform>
            <numerusform>%n monedas Morvane</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Las monedas Morvane sirven para comprar directamente contenido virtual en la app (salvo productos físicos, cursos presenciales y suscripciones).
2. El saldo en iOS y en otros sistemas solo puede usarse en el sistema correspondiente y no se puede transferir.
3. Las monedas Morvane son moneda virtual. Una vez recargadas no caducan, pero no se pueden reembolsar, retirar ni transferir a otras personas.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>Confirmar el pago</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>Restaurar compras</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>Historial de retiradas</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>Centro de ingresos</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>Disponible para retirar</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Ingresos totales</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>Historial de ingresos</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>Valoraciones de usuarios</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>Aún no hay valoraciones</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>Retirar a: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>Disponible para retirar: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>Introduce el importe que quieres retirar</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Introduce la cuenta</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>Introduce el nombre y la cuenta</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (sin vincular)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>Se ha enviado la solicitud de retirada</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Introduce el nombre de usuario</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>¡Vinculado!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>Curva del olvido</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>Por año</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>Tiempo de estudio</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>Días de estudio</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>Repasos</translation>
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
        <translation> tarjetas</translation>
    </message>
    <message>
        <source>次</source>
        <translation> veces</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> veces</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>General</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>Dominio de las tarjetas</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>Tarjetas por día</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>Tiempo por día</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>Repasos totales: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>Repasos por día: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>Repasos por año: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>Repasos por mes: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>Repasos por semana: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>Tarjetas dominadas: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>Porcentaje de tarjetas dominadas: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>Tarjetas estudiadas: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>Tarjetas por día: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>Tarjetas por año: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>Tarjetas por mes: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>Tarjetas por semana: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>Tiempo total: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>Tiempo por día: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>Tiempo por tarjeta: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>estudiadas </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>%n tarjeta estudiada</numerusform>
            <numerusform>%n tarjetas estudiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>Tarjetas estudiadas ese día</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>Minutos de estudio ese día</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>Tiempo total: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>Minutos por día: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>Minutos por año: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>Minutos por mes: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>Minutos por semana: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>Dominadas: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>Porcentaje dominado: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>Tu curva</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>Curva del olvido típica</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>Tarjetas estudiadas: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>Tarjetas dominadas: </translation>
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
        <translation>Hoy</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> d para repasar</translation>
    </message>
    <message>
        <source>天</source>
        <translation> d</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>Repasos</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>Información de la tarjeta</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Espacio da la vuelta a la tarjeta, 1 2 3 4 responden Otra vez Difícil Bien Fácil, ← → tarjeta anterior y siguiente, L lee en voz alta, E edita, D elimina</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Espacio da la vuelta a la tarjeta, ← → tarjeta anterior y siguiente, L lee en voz alta, E edita, D elimina</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>Las teclas funcionan cuando ningún método de entrada está componiendo texto</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>Todo hecho por hoy</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>Servicio de voz no configurado</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>Todas las tarjetas estudiadas</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>Suspendida</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Restaurada</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>Restablecida</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>No hay tarjetas para practicar</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>No se puede escribir en la colección</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>No se puede escribir en la carpeta %1; comprueba los permisos de la carpeta. El archivo de colección se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>No se puede escribir en el archivo %1; comprueba los permisos del archivo. El archivo de colección se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>Esta tarjeta no enlaza con otras tarjetas</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>Ninguna tarjeta enlaza con esta</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>Vaciado</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Tipos de nota restaurados</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>Tipos de nota oficiales</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>Otros tipos de nota</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(desliza a la izquierda para editar o eliminar)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>Vaciar no oficiales</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>Restaurar los integrados</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>Es posible que las tarjetas que usan este tipo de nota dejen de mostrarse tras eliminarlo</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>¿Vaciar todos los tipos de nota no oficiales?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>Al vaciar se eliminan estos tipos de nota; las tarjetas que los usan dejarán de mostrarse bien</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>En favoritos </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> tarjetas</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Total </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> notas</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>Todas las tarjetas</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>Difíciles</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>directorios</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>Practicar estas</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>Por número del nombre</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>Por fecha de creación</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>Orden actual</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>Orden de las tarjetas</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>Mazo: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>Aquí solo se pueden ordenar tarjetas del mismo mazo. Después, desliza hacia abajo en el directorio para ver el nuevo orden</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>Estableciendo el orden</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Orden establecido</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>¿Estudiar en este orden?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>Estudiar en este orden renumera las tarjetas en el orden mostrado</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>Tarjetas nuevas por día</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>Repasos por día</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>Orden de las tarjetas nuevas</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>Orden de la cola</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>Restablecer el progreso</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>Mover mazo</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>Copiar mazo y tarjetas</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>Cambiar tipo de nota</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>Eliminar mazo</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>Memoria a largo plazo</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>Memoria a medio plazo</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>Estudio intensivo</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>Estudio a largo plazo con el algoritmo de repetición espaciada</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>Un examen dentro de 3 a 6 meses</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>Un examen en los próximos días</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>Orden aleatorio</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>Orden de incorporación</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>Estudiar las tarjetas nuevas en orden aleatorio</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>Estudiar las tarjetas nuevas en el orden en que se añadieron</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>Las tarjetas nuevas se eligen al azar</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>Las tarjetas nuevas llegan en el orden en que se añadieron</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>Mezclar tarjetas nuevas y repasos</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>Primero los repasos</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>Primero las tarjetas nuevas</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>Las tarjetas nuevas y los repasos se estudian mezclados</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>Terminar los repasos antes de las tarjetas nuevas</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>Terminar las tarjetas nuevas antes de los repasos</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>¿Reanudar este mazo?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>¿Pausar este mazo?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>Mientras está en pausa, no se programa ninguna tarjeta de este mazo</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>Pasos de aprendizaje (minutos)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>Pasos que recorre una tarjeta con Bien antes de pasar a repaso</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>Pasos de aprendizaje</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>Intervalo de graduación (días)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>Siguiente intervalo tras graduarse con Bien</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>Intervalo de graduación</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>Intervalo fácil (días)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>Siguiente intervalo de una tarjeta nueva respondida con Fácil</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>Intervalo fácil</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>Facilidad inicial (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>Factor de crecimiento del intervalo tras la graduación</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>Facilidad inicial</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>Intervalo máximo (días)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>El intervalo más largo de una tarjeta en repaso</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>Intervalo máximo</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>Bonificación por fácil (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>Crecimiento extra del intervalo con Fácil</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>Bonificación por fácil</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>Introduce la bonificación por fácil</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>Modificador de intervalo (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>Alarga o acorta cada intervalo de repaso</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>Modificador de intervalo (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>Paso de reaprendizaje (minutos)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>Cuándo vuelve hoy un repaso olvidado</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>Paso de reaprendizaje</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>Nuevo intervalo (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>Parte del intervalo anterior que conserva una tarjeta olvidada</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>Nuevo intervalo (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>Intervalo mínimo (días)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>El intervalo más corto tras un fallo</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>Intervalo mínimo</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>Intervalo mínimo</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>Suspender sanguijuelas</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>Suspender las tarjetas olvidadas con demasiada frecuencia</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>Umbral de sanguijuela</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>Fallos que convierten una tarjeta en sanguijuela</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>Umbral de sanguijuela</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>Plan de estudio</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>Umbral de sanguijuela</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>Restablecer el progreso de estudio borra los registros anteriores de cada tarjeta de este mazo</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>Esto cambia el tipo de nota de cada tarjeta de este mazo</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>Eliminar el mazo elimina todas sus tarjetas</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>Todas las tarjetas de este mazo se mueven con él al mazo de destino</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>Este mazo y todas sus tarjetas se copian en el mazo de destino</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>Mover este mazo a: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>Copiar este mazo a: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>Un mazo no se puede mover dentro de sí mismo ni de uno de sus submazos</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>El mazo de destino ya tiene un mazo con este nombre</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>Movido. Actualiza la página de inicio para verlo</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>Copiado. Actualiza la página de inicio para verlo</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>No se pudo crear el mazo</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>Mapa de calor de estudio</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (toca un día para ver sus tarjetas)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>Tarjetas estudiadas ese día: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>%n tarjeta estudiada ese día</numerusform>
            <numerusform>%n tarjetas estudiadas ese día</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>Clasificación de estudio</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>días de estudio seguidos</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>Los tres primeros en días de estudio seguidos del año reciben un buen regalo a final de año</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>Leer también el anverso al leer el reverso</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>Mostrar el reverso tras la lectura</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>Lectura en bucle</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>Número de bucles</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>Voz del anverso</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>Voz del reverso</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>Establecer el número de bucles</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>Elige una voz</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>Quitar el enlace de la tarjeta</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>Quitar el enlace elimina la relación entre las tarjetas</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>Elige una tarjeta</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@Tarjeta</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>Mazo/Tarjeta</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>Toca para añadir una tarjeta</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>Esta página te ayuda a enlazar tarjetas en tu propio grafo de conocimiento. Toca una tarjeta para seleccionarla, tócala dos veces para verla y mantenla pulsada para quitar su enlace. Toca + para enlazar una tarjeta con la seleccionada.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>Toca un mazo para seleccionarlo, tócalo dos veces para ver sus tarjetas y mantenlo pulsado para eliminarlo. Toca + para crear un submazo y toca dos veces + para añadir una tarjeta al mazo seleccionado.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>No se pudo insertar el archivo</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>Obteniendo el audio…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>Aún no se ha generado ninguna voz</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>Descargando la imagen</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>El texto es demasiado largo: 150 caracteres como máximo</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>El servicio de imágenes no está configurado</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>Permite el acceso a la fototeca</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>Sin acceso a la fototeca</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>Texto con huecos</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>Ocultación de imagen</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>La nube ya contiene datos: elige cómo sincronizar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>Cargando la clasificación…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>No se pudo cargar la clasificación; inténtalo más tarde</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>La clasificación aparece cuando tres personas tienen días de estudio en ella</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 para verdadero, 0 para falso</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>Hueco con {{c1::texto oculto}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>Números de las opciones correctas, separados por comas, p. ej. 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>Una opción por línea, sin A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>Puntos relacionados (opcional)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>Nota (opcional)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>Creado automáticamente; puedes cambiarlo</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>Explicación (opcional)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>Escribe una palabra o una frase</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>Escribe la respuesta</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>Escribe la pregunta</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>Escribe la pregunta</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>Separa las opciones con ||, sin A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. Corregidos errores importantes</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>Leyendo el archivo</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>Creada: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>Actualizada: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>Veces estudiada: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>Historial de estudio:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, respuesta: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>Estudiada: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>Tarjetas desde PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>Tarjetas rápidas</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>Elige un mazo (si no, se crea uno nuevo)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>Subir un archivo PDF</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>Página a página</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>¿Crear tarjetas rápidamente?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>Las tarjetas rápidas convierten cada página del PDF en una tarjeta para estudiar</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>Crearlas</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>Creando tarjetas…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>Elige primero un archivo PDF</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>Este archivo PDF no se puede abrir</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>Tarjeta desde imagen</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>Tarjeta creada</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>Esquema OPML o mapa mental</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>¿Eliminar todas las tarjetas seleccionadas?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>Las tarjetas suspendidas ya no se programan para estudiar</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>¿Suspender todas las tarjetas seleccionadas?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>¿Cambiar la plantilla de todas las tarjetas seleccionadas?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>Las tarjetas se mostrarán con la plantilla elegida; puede que algunos campos dejen de verse</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>¿Copiar las tarjetas seleccionadas?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>Al copiar se crean tarjetas nuevas con el mismo contenido</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>Lee el acuerdo de usuario</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>与</source>
        <translation> y </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>Lee el </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Te damos la bienvenida a Morvane</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>Conforme a los requisitos legales más recientes hemos redactado un acuerdo de usuario y una política de privacidad; léelos con atención y asegúrate de entender sus condiciones. Al usar nuestro producto o servicios facilitarás información personal y contenido relacionado con las funciones que uses (que puede incluir información del dispositivo, contenido publicado e información de servicios SDK de terceros).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> En resumen: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. Para que puedas publicar contenido, podemos pedir acceso al almacenamiento, el micrófono, la cámara y tus fotos; </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. Para encontrar errores, pedimos permiso para recopilar información del dispositivo y registros; </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. Para acceder a servicios de red, pedimos acceso a Wi-Fi y datos móviles;</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. Puedes consultar, corregir y eliminar tu información personal, y ofrecemos formas de cerrar tu cuenta y de presentar quejas; </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. Protegemos tu información personal con medidas de seguridad; sin tu consentimiento no la obtenemos de terceros, ni la compartimos ni la cedemos. Al elegir Aceptar confirmas que has leído y aceptas nuestro Acuerdo de usuario y nuestra Política de privacidad.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>Obteniendo el código QR de inicio de sesión</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>Seleccionar varias</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>Dejar de seleccionar</translation>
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
        <translation>Ninguna tarjeta seleccionada</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>Tarjetas de esta carpeta</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>Usar el orden</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>Límite diario de repasos</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>Límite diario de tarjetas nuevas</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>Al reanudar se programan tarjetas nuevas y repasos con los límites predeterminados</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>Memoria personalizada</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>Elige una carpeta</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>Introduce números separados por espacios</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>Introduce el intervalo en días</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>Introduce la facilidad inicial</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>Introduce el factor de intervalo</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>Introduce los pasos tras un fallo</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>Nuevo intervalo</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>Atajos: Ctrl+S guardar, Ctrl+T insertar imagen, Ctrl+W texto con huecos, Ctrl+B negrita</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>Eliminar la etiqueta la quita de esta tarjeta</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>¿Eliminar esta etiqueta?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>Para editar en la web, visita </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>No se pudo guardar la imagen: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>la imagen supera los 20 MB</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Escribe texto</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>Formato de archivo no compatible</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>Elige un mazo</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>Editar el estilo</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>Código de la plantilla del anverso</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>Código de la plantilla del reverso</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>Estilo (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>Escribe una palabra clave</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>Plantilla básica de pregunta y respuesta con dos campos, pregunta y respuesta: la pregunta en el anverso y la respuesta en el reverso.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>Para preguntas de opción múltiple con cuatro campos: pregunta, opciones, respuesta y explicación. No hace falta añadir A, B, C, D a las opciones; pon cada opción en su propia línea.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>Las preguntas con huecos usan el formato {{c1::contenido oculto}} para los huecos. Haz clic para mostrar el contenido oculto.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>Para preguntas de opción múltiple con cuatro campos: pregunta, opciones, respuesta y explicación. No hace falta añadir A, B, C, D a las opciones; separa cada opción con ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>Plantilla de nota de conocimiento con cuatro campos: pregunta, respuesta, nota y puntos de conocimiento relacionados.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>Preguntas de verdadero o falso</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>Tras escribir las palabras, los significados y las pronunciaciones se generan automáticamente</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>Eliminar la etiqueta la quita de todas las tarjetas que la tienen</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>Llevas %1 días estudiando en Morvane y has estudiado %2 tarjetas</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Error al subir</translation>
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
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>Historial de estudio</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>Sin texto de nota</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>Chino - voz femenina</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>Chino - voz masculina</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>Chino - estilo clásico, voz femenina</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>Chino - del nordeste, voz masculina</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>Chino - narrador, voz masculina</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>Inglés (EE. UU.) - voz femenina</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>Inglés (EE. UU.) - voz masculina</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>Japonés - voz femenina</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>Japonés - voz masculina</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>Femenina</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>Masculina</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>Una grabación eliminada no se puede restaurar.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>¿Eliminar la grabación?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>Nuevas %1  Aprendiendo %2  Repaso %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No hay suficiente espacio en disco</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>La solicitud falló</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>Este navegador no puede reproducir audio.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>Plantilla no encontrada</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>Tipo de nota no encontrado</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>Escríbenos un correo</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>Iniciar sesión con correo</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>Se ha enviado el código. Revisa tu correo.</translation>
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
        <translation>Subida %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>Bajada %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>Puntos relacionados</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>Pronunciación</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>Francés (Francia)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>Árabe (Arabia Saudí)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>Alemán (Alemania)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Guía de uso de Morvane</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. ¿Qué puede hacer Morvane?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane programa cada tarjeta con repetición espaciada según la curva del olvido, para que lo que aprendes pase paso a paso a la memoria a largo plazo. (Puedes borrar esta tarjeta después de leerla.)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. ¿Cómo se ajustan los parámetros de memoria en Morvane, por ejemplo el número de tarjetas nuevas y de repasos por día, y cómo se hacen los repasos más frecuentes?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>En la página del mazo, el botón «Más» de arriba a la derecha abre los ajustes del mazo. Su plan de estudio fija el algoritmo en un paso, de largo plazo a intensivo, con repasos cada vez más seguidos; los ajustes avanzados fijan uno a uno los intervalos de las tarjetas nuevas y de repaso. (Puedes borrar esta tarjeta después de leerla.)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Funciones habituales de Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>¿Cómo se usa la sincronización?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>¿Cómo se configura la lectura en voz alta?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>Sincronizar: toca el círculo de la parte superior de la página de inicio para sincronizar a mano, en los dos dispositivos, primero en el que tiene las tarjetas o se usó por última vez.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Lectura en voz alta: en la página de estudio abre «Más» → «Ajustes de estudio» → «Ajustes de lectura» y elige un idioma para el anverso y otro para el reverso; un interruptor de los ajustes de estudio muestra los controles de audio completos, y la lectura sigue con la pantalla bloqueada. (Puedes borrar esta tarjeta después de leerla.)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>Relacionado</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = verdadero, 0 = falso</translation>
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
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>Tiempo de estudio</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>Falta la nota de esta tarjeta</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>La tarjeta no existe</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>Nota no encontrada</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>El archivo de colección estaba dañado; se creó una colección nueva y el archivo anterior se movió a %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>Algunos archivos multimedia no se pudieron importar</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>Tarjetas creadas; parte del contenido no tenía el formato esperado</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>Notas nuevas: %1 · Tarjetas nuevas: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>Nada nuevo: todo ya está aquí</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>Importando multimedia…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>Importando la nota %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>Importando la tarjeta %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>Procesando el archivo multimedia %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>Importa un archivo .apkg</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>El contenido del archivo está dañado</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>El texto es demasiado largo</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>Los textos de más de 500 caracteres no se pueden leer en voz alta</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>No se pudo obtener el audio</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>No se pudo reproducir el audio</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>Error al subir el archivo</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>Colección sincronizada</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>Colección sincronizada, pero no se pudo completar la verificación con el servicio</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>Comprobar datos</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>%n tarjeta en favoritos</numerusform>
            <numerusform>%n tarjetas en favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>%n carpeta en total</numerusform>
            <numerusform>%n carpetas en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>%n tarjeta en total</numerusform>
            <numerusform>%n tarjetas en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>%n nota en total</numerusform>
            <numerusform>%n notas en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>%n tarjeta en total</numerusform>
            <numerusform>%n tarjetas en total</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>Prueba esto en la aplicación móvil</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>Pregunta y respuesta básica</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>Texto con huecos</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>Pregunta de opción múltiple 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>Nota de conocimiento</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>Verdadero o falso</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>Tarjeta de vocabulario</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>Pregunta y respuesta</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>Verdadero o falso</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: subiendo %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>%n archivo en total</numerusform>
            <numerusform>%n archivos en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>%n archivo sin usar, %1 en total. Pasa a la papelera y se queda allí %2 días.</numerusform>
            <numerusform>%n archivos sin usar, %1 en total. Pasan a la papelera y se quedan allí %2 días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n estudiante </numerusform>
            <numerusform>%n estudiantes </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n valoración</numerusform>
            <numerusform>%n valoraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>%n tarjeta en total</numerusform>
            <numerusform>%n tarjetas en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>%n nota aún usa este tipo de nota, así que no se puede eliminar</numerusform>
            <numerusform>%n notas aún usan este tipo de nota, así que no se puede eliminar</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>Lista de mazos</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>Llevas %1 estudiando con Morvane y has estudiado %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
</context>
</TS>
