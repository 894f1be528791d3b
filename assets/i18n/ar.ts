<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>يستخدم Morvane مجلد البيانات %1 بالفعل، لكن لا يمكن عرض نافذته هنا.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>يستخدم Morvane مجلد البيانات %1 بالفعل لكنه لا يستجيب. أغلقه ثم ابدأ من جديد.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>ارتقِ إلى مستوى جديد من التعلّم الفعّال</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>شكرًا لبقائك معنا! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>إن ساعدك تطبيقنا، فخصّص لحظة لتقييمه!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>كل تقييم جيد يدفعنا إلى الأمام!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>بالتأكيد، سأقيّمه!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>ربما لاحقًا</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>المجموعة من إصدار أحدث من Morvane</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>كتب إصدارٌ أحدث من Morvane ملف المجموعة %1، ولا يستطيع هذا الإصدار فتحه. تُرك الملف كما هو تمامًا. ثبّت أحدث إصدار ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>هذه ليست مجموعة Morvane</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>الملف %1 قاعدة بيانات لبرنامج آخر وليس مجموعة. تُرك الملف كما هو تمامًا. انقله إلى مكان آخر ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>تعذّر فتح المجموعة</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>بيانات المجموعة تالفة: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>تعذّر فتح ملف المجموعة %1. تُرك الملف كما هو تمامًا.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>كانت المجموعة تالفة فنُقلت جانبًا</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>ملف المجموعة يفتقد إعداداته ولا يمكن استخدامه. نُقل إلى %1 وأُنشئت مجموعة جديدة.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>إنشاء بطاقات</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> مجددًا </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> صعب </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> جيد </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> سهل </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>مجددًا</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>سهل</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>تغطية</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>نسيت</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>حفظت</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>لا شيء للتراجع عنه</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>إظهار الإجابة</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>جديدة </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>قيد التعلّم </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>للمراجعة </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>بلا لون</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>إعدادات الدراسة</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>مشاركة البطاقة</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>إعدادات القراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>نمط التخطيط</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>لوحة رسم مقسومة</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>تبديل الوجه والظهر</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>تشغيل صوت البطاقات تلقائيًا</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>النقر المزدوج يقلب البطاقة</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>إعدادات الاختصارات</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>إجراءات الاختصارات</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>الإيماءات</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>عصا التحكم</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>ذراع الألعاب</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>تفعيل اختصارات الإيماءات</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>تفعيل عصا التحكم على الشاشة</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>تفعيل اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>تفعيل التحكم بذراع الألعاب</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>معايرة الأزرار</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(القيم الافتراضية مضبوطة؛ عايرها إن لم تعمل)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>تمت المعايرة</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>لا يمكن تغيير هذا الإجراء الافتراضي</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>تأكد من توصيل ذراع الألعاب، ثم اضغط خلال 3 ثوانٍ الزر «</translation>
    </message>
    <message>
        <source>键</source>
        <translation>»</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>اسحب يسارًا، بزاوية منخفضة</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>اسحب يسارًا، بزاوية مرتفعة</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>اسحب يمينًا، بزاوية منخفضة</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>اسحب يمينًا، بزاوية مرتفعة</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>انقر مرتين على الحافة اليسرى للبطاقة</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>انقر مرتين على الحافة اليمنى للبطاقة</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>انقر مرتين على أسفل البطاقة</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>نقرة مزدوجة</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>تحريك يسارًا</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>تحريك للأعلى</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>تحريك يمينًا</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>تحريك للأسفل</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>السهم الأيسر</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>السهم الأيمن</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>السهم العلوي</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>السهم السفلي</translation>
    </message>
    <message>
        <source>左</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>上</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>右</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>下</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>بلا إجراء</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>قلب البطاقة</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>الإجابة بـ«مجددًا»</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>الإجابة بـ«صعب»</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>الإجابة بـ«جيد»</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>الإجابة بـ«سهل»</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>تعليق/استئناف البطاقة</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>التراجع عن الخطوة الأخيرة</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>تعديل البطاقة</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>قراءة البطاقة بصوت عالٍ</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>التمرير للأعلى</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>التمرير للأسفل</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>تغطية عشوائية للفراغات</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>حركة القلب</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>إظهار إجابات الفراغات على الظهر</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>حذف البطاقة</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>إعادة إلى جديدة</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>حذف هذه البطاقة</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>ستُحذف هذه البطاقة وملاحظتها</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>استئناف هذه البطاقة؟</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>تعليق هذه البطاقة؟</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>ستُجدول البطاقة مرة أخرى</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>لن تُجدول البطاقة بعد الآن</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>ابدأ بـ # للبحث في الوسوم</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>اختر مرشّحًا</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>مرشّح</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>الإنشاء</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>مرات النسيان</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>الإتقان</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>المدروسة</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>الإجابة المعطاة</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>آخر نصف سنة</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>السنة الماضية</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 أو أقل</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>أكثر من 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>غير مفضلة</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>مفضلة</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>إعادة التعيين تمحو سجل دراسة هذه البطاقة</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>الدراسة بملء الشاشة</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>إظهار مشغّل لصوت البطاقات</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>إظهار مشغّل القراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>اكتب ملاحظتك</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>مساعد الحفظ بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>قراءة التحديد بصوت عالٍ</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>جارٍ الإنشاء…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>تعذّر الحصول على شرح. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>نص البطاقة</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>تسجيل صوت</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>تعذّر بدء التسجيل</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>مسح رمز QR</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>خدمة الذكاء الاصطناعي غير مُعدّة</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>تخطيط البطاقة</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>محاذاة النص</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>كريمي</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>ليلي</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>القراءة بصوت عالٍ تلقائيًا</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>إظهار الظهر بعد القراءة</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>قراءة الظهر أيضًا</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>تكرار القراءة</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>سرعة القراءة</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>صوت الوجه</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>صوت الظهر</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation> د</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation> س</translation>
    </message>
    <message>
        <source>天后</source>
        <translation> ي</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>إضافة وسم</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>أُزيل الوسم</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>لم يُعثر على الملاحظة</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>بحث/إضافة</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>إدارة</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>تعديل القالب</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>هذا الوسم مضاف بالفعل</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>تعذّر عرض صفحة البطاقة؛ يُعرض نصها بدلًا منها</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>أدخل وسمًا</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>البطاقات التي تحمل هذا الوسم</translation>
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
        <translation>ترتبط بـ </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>مرتبطة من </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>ترتبط بـ %n بطاقة</numerusform>
            <numerusform>ترتبط ببطاقة واحدة</numerusform>
            <numerusform>ترتبط ببطاقتين</numerusform>
            <numerusform>ترتبط بـ %n بطاقات</numerusform>
            <numerusform>ترتبط بـ %n بطاقة</numerusform>
            <numerusform>ترتبط بـ %n بطاقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>مرتبطة من %n بطاقة</numerusform>
            <numerusform>مرتبطة من بطاقة واحدة</numerusform>
            <numerusform>مرتبطة من بطاقتين</numerusform>
            <numerusform>مرتبطة من %n بطاقات</numerusform>
            <numerusform>مرتبطة من %n بطاقة</numerusform>
            <numerusform>مرتبطة من %n بطاقة</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> بطاقة</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> بطاقة</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>إظهار السؤال</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>تصفّح البطاقات</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>قيد التعلّم</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>قيد التعلّم</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>مستحقة اليوم</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>مستحقة بعد %1 يوم</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>لا تزال %1 ملاحظة تستخدم نوع الملاحظة هذا، لذا لا يمكن حذفه</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>تم التنظيف؛ أُبقي على %1 من أنواع الملاحظات التي لا تزال مستخدمة</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>تم التنظيف؛ أُبقي على %n من أنواع الملاحظات التي لا تزال مستخدمة</numerusform>
            <numerusform>تم التنظيف؛ أُبقي على نوع ملاحظات واحد لا يزال مستخدمًا</numerusform>
            <numerusform>تم التنظيف؛ أُبقي على نوعين من الملاحظات لا يزالان مستخدمين</numerusform>
            <numerusform>تم التنظيف؛ أُبقي على %n من أنواع الملاحظات التي لا تزال مستخدمة</numerusform>
            <numerusform>تم التنظيف؛ أُبقي على %n من أنواع الملاحظات التي لا تزال مستخدمة</numerusform>
            <numerusform>تم التنظيف؛ أُبقي على %n من أنواع الملاحظات التي لا تزال مستخدمة</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>أدخل قيمة صالحة</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>جارٍ المزامنة...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>جارٍ رفع البيانات</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>جارٍ الرفع </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>جارٍ تنزيل البيانات</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>جارٍ اعتماد البيانات</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>رفع البيانات المحلية</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>اعتماد البيانات المحلية أساسًا</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>تنزيل بيانات السحابة</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>اعتماد بيانات السحابة أساسًا</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>دمج الطرفين (موصى به)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>دمج بيانات السحابة والبيانات المحلية</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>أدخل بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>أدخل الرمز</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>الحصول على الرمز</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>طرق أخرى لتسجيل الدخول</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>قرأت وأوافق على </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>اتفاقية المستخدم</translation>
    </message>
    <message>
        <source>和</source>
        <translation> و</translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>يُرجى الموافقة على اتفاقية المستخدم وسياسة الخصوصية</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>أدخل رقم هاتف صالحًا</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>أدخل رقم هاتف صالحًا</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>لا ترسل الخدمة المحلية رسائل نصية أو بريدًا؛ الرمز مكتوب في سجل الخدمة: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>لم يُضبط عنوان الخدمة: ابدأ بـ scripts/run.sh أو اضبط MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>الدراسة</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>جديدة اليوم</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>مستحقة اليوم</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>دقائق اليوم</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> ابدأ الدراسة </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>ادرس المزيد</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>خريطة ذهنية</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>مخطط المعرفة</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>الإتقان</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>تدريب عشوائي</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>بطاقات اليوم</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>للدراسة</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>أبقِ على رزمة واحدة على الأقل</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>حذفها يحذف أيضًا كل رزمها الفرعية وبطاقاتها</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>حذف %1؟</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>مراجعة</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n يوم دراسة</numerusform>
            <numerusform>يوم دراسة واحد</numerusform>
            <numerusform>يوما دراسة</numerusform>
            <numerusform>%n أيام دراسة</numerusform>
            <numerusform>%n يومًا دراسيًا</numerusform>
            <numerusform>%n يوم دراسة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n بطاقة جديدة</numerusform>
            <numerusform>بطاقة جديدة واحدة</numerusform>
            <numerusform>بطاقتان جديدتان</numerusform>
            <numerusform>%n بطاقات جديدة</numerusform>
            <numerusform>%n بطاقة جديدة</numerusform>
            <numerusform>%n بطاقة جديدة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n مراجعة</numerusform>
            <numerusform>مراجعة واحدة</numerusform>
            <numerusform>مراجعتان</numerusform>
            <numerusform>%n مراجعات</numerusform>
            <numerusform>%n مراجعة</numerusform>
            <numerusform>%n مراجعة</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>ادرس</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>نشر</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>تعديل الرزمة</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>إنشاء رزمة</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>اختر غلافًا أو ارفعه</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>هناك مزامنة جارية بالفعل</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>اكتملت مزامنة الوسائط</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>مساحة السحابة غير كافية</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>حزمة Anki</translation>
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
        <translation>صور ومقاطع فيديو</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>بطاقات بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>مخطط تفصيلي</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>استيراد رزمة</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>اختر مقطع فيديو</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>التقط صورة</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>نشر الرزمة</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>الصعوبات الأخيرة</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>سجل الدراسة</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>أُضيفت اليوم</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>علامات الألوان</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>لم تُدرس</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>لا بطاقات في هذه القائمة بعد</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>لا بطاقات لإضافتها</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>ادرس المزيد اليوم</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>بطاقات جديدة إضافية اليوم</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>مراجعات إضافية اليوم</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>أدخل اسمًا</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>أدخل رقمًا</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>المحدّد </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>إلغاء التعليق</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>تعيين كجديدة</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>حسب وقت الإنشاء</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>حسب حقل الفرز</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>حسب وقت تغيير البطاقة</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>حسب وقت تغيير الملاحظة</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>حسب موعد الاستحقاق</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>حسب عدد المراجعات</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>حسب الفاصل</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>حدّد البطاقات أولًا</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>تم الحذف</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>ملفات الوسائط</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>ذاكرة الكلام المؤقتة</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>غير مستخدمة</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>حذف الملفات</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>تنظيف غير المستخدم</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>%1 ملف إجمالًا</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>اسم الملف: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>أُنشئ: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>تشغيل المحدّد</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>حدّد الملفات أولًا</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>حذف ملفات الوسائط هذه؟</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>لا يمكن استرجاع ملفات الوسائط المحذوفة.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>تنتقل الملفات المحذوفة إلى المجلد %1 ضمن ملفات الوسائط، وتُحذف نهائيًا بعد %2 يومًا.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>تنظيف الملفات التي لا تحتاجها أي بطاقة؟</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>%1 ملف غير مستخدم، بحجم %2 إجمالًا. تنتقل إلى مجلد المهملات وتبقى فيه %3 يومًا.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>جارٍ تنظيف ملفات الوسائط</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>فحص الملفات</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>تم التنظيف</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>لا ملفات وسائط غير مستخدمة</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>نُقلت الملفات إلى %1؛ وتُحذف نهائيًا بعد %2 يومًا.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>تعذّر حذف %1 ملف</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>تعذّر حذف %n ملف</numerusform>
            <numerusform>تعذّر حذف ملف واحد</numerusform>
            <numerusform>تعذّر حذف ملفين</numerusform>
            <numerusform>تعذّر حذف %n ملفات</numerusform>
            <numerusform>تعذّر حذف %n ملفًا</numerusform>
            <numerusform>تعذّر حذف %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>مسح كل الصوت المخزّن مؤقتًا؟</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>بعد المسح، يجب أن تجلب كل قراءة صوتها من جديد.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>اختر مكان التصدير</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>نُسخ الملف</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>تعذّر نسخ الملف</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>لا صوت لتشغيله</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>التقدّم %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>حذف هذه البطاقة؟</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>لا يمكن استرجاع البطاقة المحذوفة</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>إعادة تسمية الرزمة</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>رزمة فرعية جديدة</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>الرزمة الأم</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>خيارات الرزمة</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>البحث في البطاقات</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>نص البحث طويل جدًا</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>حرف واحد على الأقل</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>حرف واحد على الأقل</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>توجد رزمة بهذا الاسم</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>توجد رزمة بهذا الاسم</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>هناك خطأ في البيانات</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>هناك خطأ في البيانات</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> تسجيل </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>نطق</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>تغيير نوع الملاحظة</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>تغيير الرزمة</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>لا شيء للحفظ</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>اختر نوع الملاحظة</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>اختر رزمة</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>اختر نوع الملاحظة</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>الحقول</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>اختر رزمة</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>يستخدم هذا الملف صيغة Anki الأحدث التي لا يمكن استيرادها بعد. صدّره مجددًا في Anki مع تحديد «دعم إصدارات Anki الأقدم» ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>تعذّر فك ضغط الملف</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>الملف أكبر من أن يُستورد</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>يتضخم الأرشيف بشكل غير طبيعي عند فك ضغطه</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>فشل الاستيراد؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>استيراد ملف</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>بطاقات من نص</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>رفع ملف Excel</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>رتّب الورقة حسب القالب المختار: تملأ أعمدتها حقول القالب بالترتيب</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>تخطيط سؤال وجواب</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>تخطيط اختيار من متعدد 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>تخطيط ملء الفراغات</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>تخطيط اختيار من متعدد 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>تخطيط نقطة معرفية</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>تعذّرت قراءة ملف Excel هذا</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>استيراد مخطط OPML</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>اختر رزمة (وإلا تُنشأ رزمة جديدة)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>تبدأ البطاقات من المستوى %1 (المستويات فوق %1 تصبح رزمًا)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>ارفع ملفًا (ملفات OPML من Xmind وMubu وغيرها)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>اختر ملف ‎.opml</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>اختر ملف OPML</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>جارٍ إنشاء البطاقات</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>أُنشئت رزم المخطط؛ تجدها في الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>تعذّر إنشاء البطاقات</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>تعذّر إنشاء الرزم؛ تحقّق من وجود رزمة بالاسم نفسه</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>بطاقات من مستند Word</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>إنشاء الكل</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>انقر على المحتوى أولًا</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>أُنشئت البطاقات! حدّث الصفحة الرئيسية لرؤيتها</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>إنشاء بطاقات</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>فاصل الحقول</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>فاصل الحقول</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>فاصل البطاقات</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>أضف نصك بهذا الشكل</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>تحميل ملف ‎.txt</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>أُنشئت البطاقات</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>جارٍ إنشاء البطاقات</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>النص فارغ</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>من كتب «خواطر ليلة هادئة»؟** لي باي
//
من كتب «فجر الربيع»؟**منغ هاو ران</translation>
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
        <translation>من كتب «خواطر ليلة هادئة»؟**A. لي باي
B. دو فو
C. وانغ وي
D. باي جوي**1**«أمام سريري ضوء القمر» مطلع «خواطر ليلة هادئة» للي باي.
//
من كتب «منظر الربيع»؟**A. لي باي
B. دو فو
C. وانغ وي
D. باي جوي**2**«تحطّمت الدولة وبقيت الجبال والأنهار» مطلع «منظر الربيع» لدو فو.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>كتب {{c1::لي باي}} «خواطر ليلة هادئة».** لي باي، واسم المجاملة تايباي، لقّب نفسه ناسك اللوتس الأزرق.
//
كتب {{c1::دو فو}} «منظر الربيع».**دو فو، واسم المجاملة زيمي، يُلقّب بحكيم الشعر.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>من كتب «خواطر ليلة هادئة»؟**A. لي باي||B. دو فو||C. وانغ وي||D. باي جوي**1**«أمام سريري ضوء القمر» مطلع «خواطر ليلة هادئة» للي باي.
//
من كتب «منظر الربيع»؟**A. لي باي||B. دو فو||C. وانغ وي||D. باي جوي**2**«تحطّمت الدولة وبقيت الجبال والأنهار» مطلع «منظر الربيع» لدو فو.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>من كتب «خواطر ليلة هادئة»؟** لي باي**من أشهر أعمال لي باي «هاتوا الخمر» و«طريق شو صعب».
//
من كتب «منظر الربيع»؟**دو فو**من أشهر أعمال دو فو «الموظفون الثلاثة» و«الوداعات الثلاثة».</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>بطاقات من نص</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(استيراد من Anki)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(بطاقات من مستند)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>بطاقات من Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>بطاقات من صور أو مقاطع فيديو</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>أضف صورًا أو مقاطع فيديو أولًا</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>لا يحتوي الأرشيف على صور أو مقاطع فيديو</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>اختر رزمة أولًا</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>رفع ملف ZIP</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>ينشئ التطبيق بطاقة لكل صورة، بترتيب أرقام الصور المفكوكة</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>إضافة صور أو مقاطع فيديو</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>جارٍ فك الضغط، يُرجى الانتظار</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>استورد ملف ZIP</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>بطاقات تلقائية</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>ارفع ملفًا (Word وPDF وصور وغيرها)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>البطاقات المنشأة حتى الآن: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>جارٍ التنظيف</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>جارٍ إنشاء البطاقات</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>لا بطاقات للحفظ بعد</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>جارٍ تحليل الملف</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>جارٍ تحليل المحتوى</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>جارٍ إنشاء البطاقات</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>فشل التصدير: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>جارٍ التصدير: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>جارٍ التصدير…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>الرزمة لم تعد موجودة</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>نُشرت؛ وستظهر في القائمة بعد المراجعة</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>اختر المرحلة</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>تعيين الغلاف</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>نبذة</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>أدخل نبذة</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>المرحلة</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>التصنيف</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>جامعة</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>أدخل السعر</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>التقدّم لتصبح صانع محتوى</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>نرحّب بمؤلفي الأعمال الأصلية لنشر بطاقات عالية الجودة هنا؛ والمنصة لا تأخذ أي عمولة!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>موقع النشر: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>نبذة عنك</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>عرّفنا بنفسك</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>يرجى إدخال رقم هاتفك</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>أدخل رقم هاتف أو معرّف WeChat</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>رقم بطاقة الهوية</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>الأكثر رواجًا</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(مرتبط)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(غير مرتبط)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>معرّف Apple </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>المركز الشخصي</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>حُفظت في صورك</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>امسحها عند فشل المزامنة السحابية ثم حاول مجددًا</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>امسحها عندما تكون نسخة السحابة مكررة أو مشوشة</translation>
    </message>
    <message>
        <source>微信 </source>
        <translation>WeChat </translation>
    </message>
    <message>
        <source>微信号：</source>
        <translation>معرّف WeChat: </translation>
    </message>
    <message>
        <source>您的作者身份正在审核中～</source>
        <translation>طلب التأليف الخاص بك قيد المراجعة</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat غير مثبّت</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>كن مؤلف بطاقات معتمدًا</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>طلباتي</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>مفضلاتي</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>لا مزيد</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>مرّر للأسفل لرؤية المزيد</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>المتعلّمون</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>تاريخ الدفع: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>المبلغ المدفوع ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>تفاصيل الرزمة</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>نبذة</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> تقييم)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> شراء</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>اشترِ هذه الرزمة من الموقع </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation>، ثم عد إلى هنا لتنزيلها</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>يجري تنزيل ملف آخر، حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>تم الاستيراد. حدّث الصفحة الرئيسية لرؤيتها</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>لا توجد نبذة بعد</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>مؤلف مميّز</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>الرزم</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>رزم هذا المؤلف (الأكثر مبيعًا أولًا)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> متعلّم </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> تقييم</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> بطاقة</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>بطاقة واحدة</numerusform>
            <numerusform>بطاقتان</numerusform>
            <numerusform>%n بطاقات</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>الهاتف </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>لا يمكن أن يكون الاسم المستعار فارغًا</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>لا يوجد تحديث</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>حُدّثت صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>حُدّث الاسم المستعار</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>هذا الجهاز لا يدعم تسجيل الدخول باستخدام Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>حُذف الحساب</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>حذف الحساب يزيل كل بياناتك على المنصة</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>مسح بيانات السحابة</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>تم المسح</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>مسح البيانات المحلية</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>مسح البيانات المحلية يحذف كل شيء على هذا الجهاز ويعيد التطبيق إلى حالة التثبيت الجديد.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>مسح بيانات السحابة يحذف كل ما في السحابة نهائيًا. احتفظ ببياناتك المحلية لتتمكن من المزامنة مجددًا.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>جارٍ مسح بيانات السحابة…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>تعذّر المسح</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>مسح سجلات المزامنة المحلية</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>مسح سجلات المزامنة المحلية يزيلها؛ ثم يزامن التطبيق كجهاز جديد.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>زائر</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>معرّف المستخدم</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>حذف الحساب؟</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>مسح بيانات السحابة؟</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>مسح البيانات المحلية؟</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>مسح سجلات المزامنة المحلية؟</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>ربط</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>مرتبط</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>ربط رقم هاتف</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>قيّمنا</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>خدمة العملاء</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>المزامنة السحابية التلقائية</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>إلغاء ربط تسجيل الدخول بـ Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>بعد إلغاء الربط لن تتمكن من تسجيل الدخول إلى هذا الحساب باستخدام Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>بعد إلغاء الربط لن تتمكن من تسجيل الدخول إلى هذا الحساب باستخدام WeChat</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>تعذّر إلغاء الربط</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>إلغاء ربط تسجيل الدخول بـ WeChat</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>أُلغي الربط</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>تعيين الاسم المستعار</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>استخدمه بحذر</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>مركز الحساب</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>سلسلة الدراسة: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>سلسلة الدراسة: %n يوم</numerusform>
            <numerusform>سلسلة الدراسة: يوم واحد</numerusform>
            <numerusform>سلسلة الدراسة: يومان</numerusform>
            <numerusform>سلسلة الدراسة: %n أيام</numerusform>
            <numerusform>سلسلة الدراسة: %n يومًا</numerusform>
            <numerusform>سلسلة الدراسة: %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>بيانات المبيعات</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>أدخل رقم بطاقة هويتك</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>رقم الهاتف أو البريد الإلكتروني</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>رابط لأعمال سابقة (اختياري)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>أدخل رابطًا لأعمال سابقة</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>تم الإرسال؛ يُرجى انتظار المراجعة</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>ملف النسخة الاحتياطية غير موجود</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>ملف النسخة الاحتياطية تالف ولا يمكن استعادته</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>النسخة الاحتياطية من إصدار أحدث ولا يمكن استعادتها</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>هناك عملية أخرى جارية. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>فشلت الاستعادة. لم تتغير مجموعتك</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>فشلت الاستعادة. أُعيدت المجموعة التي كانت قبل الاستعادة</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>فشل المسح. لم تتغير مجموعتك</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>جارٍ مسح البيانات…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>تم المسح</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>جارٍ استعادة النسخة الاحتياطية…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>تعذّر إنشاء النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>أُنشئت النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>تعذّر الحذف</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>استُعيدت النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>جارٍ تنظيف النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>فحص الملفات</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>النسخ الاحتياطية للبيانات</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>إنشاء نسخة احتياطية</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>لا نسخ احتياطية بعد</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>تاريخ النسخة: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>حجم الملف: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>حذف هذه النسخة الاحتياطية؟</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>بعد الحذف لا يمكن العثور على هذه النسخة الاحتياطية مجددًا.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>استعادة هذه النسخة الاحتياطية؟</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>استعادة هذه النسخة تعرض بياناتك كما كانت فيها.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>حذف كل ملفات النسخ الاحتياطية؟</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>سيُحذف كل ملف نسخة احتياطية. مسح الكل؟</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>متأخرة بمقدار </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 الأسبوع %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>الشهر %1</translation>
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
        <translation>كل الرزم</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>البطاقات المدروسة</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>جارٍ جلب الطلب…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>اكتمل الشراء</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>عمليات الشراء داخل التطبيق غير متاحة في إصدار سطح المكتب هذا</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>عملات Morvane الخاصة بي</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>لا تُستخدم عملات Morvane إلا للمحتوى المدفوع</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> عملة Morvane</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n عملة Morvane</numerusform>
            <numerusform>عملة Morvane واحدة</numerusform>
            <numerusform>عملتان من Morvane</numerusform>
            <numerusform>%n عملات Morvane</numerusform>
            <numerusform>%n عملة Morvane</numerusform>
            <numerusform>%n عملة Morvane</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. يمكن استخدام عملات Morvane لشراء المحتوى الافتراضي داخل التطبيق مباشرة (باستثناء المنتجات المادية والدورات الحضورية والاشتراكات الشهرية).
2. لا يمكن استخدام الرصيد على iOS والأنظمة الأخرى إلا على النظام نفسه، ولا يمكن نقله.
3. عملات Morvane عملة افتراضية؛ لا تنتهي صلاحيتها بعد الشحن، لكن لا يمكن استردادها أو سحبها أو تحويلها إلى الآخرين.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>تأكيد الدفع</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>شحن الرصيد</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>استعادة المشتريات</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>سجل السحب</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>مركز الأرباح</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>المتاح للسحب</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>إجمالي الدخل</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>المسحوب</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>سجل الدخل</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>تقييمات المستخدمين</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>لا تقييمات بعد</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>السحب إلى: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>المتاح للسحب: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>أدخل المبلغ المراد سحبه</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>أدخل الحساب</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>أدخل الاسم والحساب</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (غير مرتبط)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>أُرسل طلب السحب</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>أدخل اسم المستخدم</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>تم الربط!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>منحنى النسيان</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>حسب اليوم</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>حسب الأسبوع</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>حسب الشهر</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>حسب السنة</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>وقت الدراسة</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>أيام الدراسة</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>المراجعات</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> د</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation> بطاقة</translation>
    </message>
    <message>
        <source>次</source>
        <translation> مرة</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> مرة</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>إجمالي</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>إتقان البطاقات</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>البطاقات يوميًا</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>الوقت يوميًا</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>إجمالي المراجعات: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>المراجعات يوميًا: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>المراجعات سنويًا: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>المراجعات شهريًا: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>المراجعات أسبوعيًا: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>البطاقات المتقنة: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>نسبة البطاقات المتقنة: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>البطاقات المدروسة: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>البطاقات يوميًا: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>البطاقات سنويًا: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>البطاقات شهريًا: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>البطاقات أسبوعيًا: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>الوقت الإجمالي: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>الوقت يوميًا: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>الوقت لكل بطاقة: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>دُرست </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>دُرست %n بطاقة</numerusform>
            <numerusform>دُرست بطاقة واحدة</numerusform>
            <numerusform>دُرست بطاقتان</numerusform>
            <numerusform>دُرست %n بطاقات</numerusform>
            <numerusform>دُرست %n بطاقة</numerusform>
            <numerusform>دُرست %n بطاقة</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>البطاقات المدروسة في ذلك اليوم</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>دقائق الدراسة في ذلك اليوم</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>الوقت الإجمالي: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>الدقائق يوميًا: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>الدقائق سنويًا: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>الدقائق شهريًا: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>الدقائق أسبوعيًا: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>متقنة: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>نسبة الإتقان: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>منحناك</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>منحنى النسيان المعتاد</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>البطاقات المدروسة: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>البطاقات المتقنة: </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 د</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation> س</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>مستحقة اليوم</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> ي حتى المراجعة</translation>
    </message>
    <message>
        <source>天</source>
        <translation> ي</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>المراجعات</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>معلومات البطاقة</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>المسافة تقلب البطاقة، و1 2 3 4 للإجابة مجددًا صعب جيد سهل، و← → للبطاقة السابقة والتالية، وL للقراءة بصوت عالٍ، وE للتعديل، وD للحذف</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>المسافة تقلب البطاقة، و← → للبطاقة السابقة والتالية، وL للقراءة بصوت عالٍ، وE للتعديل، وD للحذف</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>تأكد من تفعيل طريقة إدخال إنجليزية</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>انتهيت من كل شيء لليوم</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>خدمة الكلام غير مُعدّة</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>دُرست كل البطاقات</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>عُلّقت</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>استُعيدت</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>أُعيد تعيينها</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>لا بطاقات للتدريب</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>تعذّرت الكتابة في المجموعة</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>تعذّرت الكتابة في المجلد %1؛ تحقّق من أذونات المجلد. تُرك ملف المجموعة كما هو تمامًا.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>تعذّرت الكتابة في الملف %1؛ تحقّق من أذونات الملف. تُرك ملف المجموعة كما هو تمامًا.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>هذه البطاقة لا ترتبط بأي بطاقة أخرى</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>لا توجد بطاقات ترتبط بهذه البطاقة</translation>
    </message>
    <message>
        <source>无</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>تم المسح</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>استُعيدت أنواع الملاحظات</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>أنواع الملاحظات الرسمية</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>أنواع ملاحظات أخرى</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(اسحب يمينًا للتعديل أو الحذف)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>مسح غير الرسمية</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>استعادة المدمجة</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>قد لا تُعرض البطاقات التي تستخدم نوع الملاحظة هذا بعد حذفه</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>مسح كل أنواع الملاحظات غير الرسمية؟</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>المسح يزيل أنواع الملاحظات هذه؛ ولن تُعرض البطاقات التي تستخدمها بشكل صحيح</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>في المفضلة </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> بطاقة</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>الإجمالي </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> ملاحظة</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>البنية</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>كل البطاقات</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>فهارس</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>تنازليًا</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>تصاعديًا</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>تدرّب على هذه</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>حسب رقم الاسم</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>حسب وقت الإنشاء</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>الترتيب الحالي</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>ترتيب البطاقات</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>الرزمة: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>لا يمكن هنا ترتيب سوى بطاقات الرزمة نفسها. اسحب للأسفل في الفهرس بعد ذلك لرؤية الترتيب الجديد</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>جارٍ تعيين الترتيب</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>عُيّن الترتيب</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>الدراسة بهذا الترتيب؟</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>الدراسة بهذا الترتيب تعيد ترقيم البطاقات حسب الترتيب المعروض</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>الإجمالي </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>البطاقات الجديدة يوميًا</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>المراجعات يوميًا</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>ترتيب البطاقات الجديدة</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>ترتيب الطابور</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>إعادة تعيين التقدّم</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>نقل الرزمة</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>نسخ الرزمة وبطاقاتها</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>تغيير نوع الملاحظة</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>حذف الرزمة</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>جارٍ الحذف</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>ذاكرة طويلة المدى</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>ذاكرة متوسطة المدى</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>مذاكرة مكثفة</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>دراسة طويلة المدى بخوارزمية التكرار المتباعد</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>امتحان بعد 3–6 أشهر</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>امتحان خلال الأيام القادمة</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>ترتيب عشوائي</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>ترتيب الإضافة</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>دراسة البطاقات الجديدة بترتيب عشوائي</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>دراسة البطاقات الجديدة بترتيب الإضافة</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>تُختار البطاقات الجديدة عشوائيًا</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>تأتي البطاقات الجديدة بترتيب إضافتها</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>خلط البطاقات الجديدة والمراجعات</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>المراجعات أولًا</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>البطاقات الجديدة أولًا</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>تُدرس البطاقات الجديدة والمراجعات مختلطة</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>إنهاء المراجعات قبل البطاقات الجديدة</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>إنهاء البطاقات الجديدة قبل المراجعات</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>استئناف هذه الرزمة؟</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>إيقاف هذه الرزمة مؤقتًا؟</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>أثناء الإيقاف المؤقت لا تُجدول أي بطاقة من هذه الرزمة</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>خطوات التعلّم (بالدقائق)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>الخطوات التي تمر بها البطاقة بـ«جيد» قبل أن تصبح للمراجعة</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>خطوات التعلّم</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>فاصل التخرّج (بالأيام)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>الفاصل التالي بعد التخرّج بـ«جيد»</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>فاصل التخرّج</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>فاصل «سهل» (بالأيام)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>الفاصل التالي لبطاقة جديدة أُجيب عنها بـ«سهل»</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>فاصل «سهل»</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>السهولة الابتدائية (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>معامل نمو الفاصل بعد التخرّج</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>السهولة الابتدائية</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>أقصى فاصل (بالأيام)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>أطول فاصل لبطاقة المراجعة</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>أقصى فاصل</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>مكافأة «سهل» (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>نمو إضافي للفاصل عند «سهل»</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>مكافأة «سهل»</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>أدخل مكافأة «سهل»</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>معدِّل الفاصل (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>يطيل كل فاصل مراجعة أو يقصّره</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>معدِّل الفاصل (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>خطوة إعادة التعلّم (بالدقائق)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>متى تعود المراجعة المنسية اليوم</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>خطوة إعادة التعلّم</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>الفاصل الجديد (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>نسبة الفاصل القديم التي تحتفظ بها البطاقة المنسية</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>الفاصل الجديد (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>أدنى فاصل (بالأيام)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>أقصر فاصل بعد النسيان</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>أدنى فاصل</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>أدنى فاصل</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>تعليق البطاقات العنيدة</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>تعليق البطاقات التي تُنسى كثيرًا</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>حدّ البطاقة العنيدة</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>عدد مرات النسيان التي تجعل البطاقة عنيدة</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>حدّ البطاقة العنيدة</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>خطة الدراسة</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>حدّ البطاقة العنيدة</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>إعادة تعيين تقدّم الدراسة تمحو سجلات الدراسة السابقة لكل بطاقة في هذه الرزمة</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>سيغيّر هذا نوع الملاحظة لكل بطاقة في هذه الرزمة</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>حذف الرزمة يحذف كل بطاقة فيها</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>تنتقل كل بطاقات هذه الرزمة معها إلى الرزمة الهدف</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>تُنسخ هذه الرزمة وكل بطاقاتها إلى الرزمة الهدف</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>نقل هذه الرزمة إلى: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>نسخ هذه الرزمة إلى: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>لا يمكن نقل رزمة إلى نفسها أو إلى إحدى رزمها الفرعية</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>الرزمة الهدف فيها بالفعل رزمة بهذا الاسم</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>تم النقل. حدّث الصفحة الرئيسية لرؤيتها</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>تم النسخ. حدّث الصفحة الرئيسية لرؤيتها</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>تم الإنشاء</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>تعذّر إنشاء الرزمة</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>خريطة حرارية للدراسة</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (انقر على يوم لرؤية بطاقاته)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>البطاقات المدروسة في ذلك اليوم: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
            <numerusform>البطاقات المدروسة في ذلك اليوم: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>لوحة صدارة الدراسة</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>أيام دراسة متتالية</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>ينال الثلاثة الأوائل في أيام الدراسة المتتالية لهذا العام هدية قيّمة في نهاية العام</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>قراءة الوجه أيضًا عند قراءة الظهر</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>إظهار الظهر بعد القراءة</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>قراءة متكررة</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>عدد الدورات</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>صوت الوجه</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>صوت الظهر</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>تعيين عدد الدورات</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>اختر صوتًا</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>إزالة رابط البطاقة</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>إزالة الرابط تلغي العلاقة بين البطاقات</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>اختر بطاقة</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@بطاقة</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>رزمة/بطاقة</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>انقر لإضافة بطاقة</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>تساعدك هذه الصفحة على ربط البطاقات في مخطط معرفتك الخاص. انقر على بطاقة لتحديدها، وانقر عليها مرتين لعرضها، واضغط عليها مطولًا لإزالة رابطها. انقر على + لربط بطاقة بالبطاقة المحددة.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>انقر على رزمة لتحديدها، وانقر عليها مرتين لرؤية بطاقاتها، واضغط عليها مطولًا لحذفها. انقر على + لإنشاء رزمة فرعية، وانقر مرتين على + لإضافة بطاقة إلى الرزمة المحددة.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>تعذّر إدراج الملف</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>جارٍ جلب الصوت…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>لم يُنشأ أي كلام بعد</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>جارٍ تنزيل الصورة</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>النص طويل جدًا: 150 حرفًا كحد أقصى</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>خدمة الصور غير مُعدّة</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>لم يُعثر على كاميرا</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>يُرجى السماح بالوصول إلى مكتبة الصور</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>لا وصول إلى مكتبة الصور</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>نص بفراغات</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>إخفاء أجزاء الصورة</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>في السحابة بيانات بالفعل: اختر طريقة المزامنة</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>جارٍ تحميل لوحة الصدارة…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>تعذّر تحميل لوحة الصدارة؛ حاول لاحقًا</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>تظهر لوحة الصدارة عندما يكون فيها ثلاثة أشخاص لديهم أيام دراسة</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 للصحيح و0 للخطأ</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>فراغ بصيغة {{c1::نص مخفي}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>أرقام الخيارات الصحيحة مفصولة بفواصل، مثل 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>خيار واحد في كل سطر، دون A وB وC وD</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>نقاط ذات صلة (اختياري)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>ملاحظة (اختياري)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>أُنشئ تلقائيًا؛ يمكنك تغييره</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>شرح (اختياري)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>أدخل كلمة أو جملة</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>أدخل الإجابة</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>أدخل السؤال</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>أدخل السؤال</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>افصل الخيارات بـ ||، دون A وB وC وD</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. إصلاح أخطاء مهمة</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>بحث في القاموس</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>جارٍ قراءة الملف</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>أُنشئت: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>حُدّثت: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>مرات الدراسة: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>سجل الدراسة:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>، الإجابة: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>دُرست: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>بطاقات من PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>بطاقات سريعة</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>اختر رزمة (وإلا تُنشأ رزمة جديدة)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>رفع ملف PDF</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>صفحة بصفحة</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>إنشاء بطاقات سريعة؟</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>البطاقات السريعة تحوّل كل صفحة من ملف PDF إلى بطاقة للدراسة</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>أنشئها</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>جارٍ إنشاء البطاقات…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>اختر ملف PDF أولًا</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>تعذّر فتح ملف PDF هذا</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>بطاقة من صورة</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>أُنشئت البطاقة</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>مخطط OPML أو خريطة ذهنية</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>حذف كل البطاقات المحددة؟</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>البطاقات المعلّقة لا تُجدول للدراسة بعد الآن</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>تعليق كل البطاقات المحددة؟</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>تغيير قالب كل البطاقات المحددة؟</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>ستُعرض البطاقات بالقالب المختار؛ وقد لا تظهر بعض الحقول بعد الآن</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>نسخ البطاقات المحددة؟</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>النسخ ينشئ بطاقات جديدة بالمحتوى نفسه</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>يُرجى قراءة اتفاقية المستخدم</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>与</source>
        <translation> و</translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>اقرأ </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>مرحبًا بك في تطبيق Morvane</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>وفقًا لأحدث المتطلبات القانونية كتبنا اتفاقية مستخدم وسياسة خصوصية؛ يُرجى قراءتهما بعناية والتأكد من فهم شروطهما. عند استخدامك منتجنا أو خدماتنا ستقدّم معلومات شخصية ومحتوى متعلقًا بالميزات التي تستخدمها (وقد يشمل ذلك معلومات الجهاز والمحتوى المنشور ومعلومات خدمات SDK الخاصة بجهات خارجية).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> باختصار: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. لنتيح لك نشر المحتوى، قد نطلب الوصول إلى التخزين والميكروفون والكاميرا وصورك؛ </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. للعثور على الأخطاء، نطلب الإذن بجمع معلومات الجهاز والسجلات؛ </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. للوصول إلى خدمات الشبكة، نطلب الوصول إلى Wi-Fi وبيانات الجوال؛</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. يمكنك الاطلاع على معلوماتك الشخصية وتصحيحها وحذفها، ونوفّر طرقًا لإغلاق حسابك وتقديم الشكاوى؛ </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. نحمي معلوماتك الشخصية بتدابير أمنية؛ ولا نحصل عليها من جهات خارجية أو نشاركها أو نسلّمها دون موافقتك. باختيار «موافقة» تؤكد أنك قرأت اتفاقية المستخدم وسياسة الخصوصية وقبلتهما.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>جارٍ جلب رمز QR لتسجيل الدخول</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>تسمية لونية</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>تحديد متعدد</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>إيقاف التحديد</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>没有选中的卡片</source>
        <translation>لم تُحدَّد أي بطاقة</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>البطاقات في هذا المجلد</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>استخدام الترتيب</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>الحد اليومي للمراجعات</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>الحد اليومي للبطاقات الجديدة</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>الاستئناف يجدول البطاقات الجديدة والمراجعات بالحدود الافتراضية</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>ذاكرة مخصصة</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>أدخل أرقامًا مفصولة بمسافات</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>أدخل الفاصل بالأيام</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>أدخل السهولة الابتدائية</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>أدخل معامل الفاصل</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>أدخل خطوات ما بعد النسيان</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>الفاصل الجديد</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>الاختصارات: Ctrl+S حفظ، Ctrl+T إدراج صورة، Ctrl+W نص بفراغات، Ctrl+B غامق</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>حذف الوسم يزيله من هذه البطاقة</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>حذف هذا الوسم؟</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>للتعديل على الويب، زُر </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>تعذّر حفظ الصورة: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>الصورة أكبر من 20 ميغابايت</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>أدخل نصًا</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>صيغة ملف غير مدعومة</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>اختر رزمة</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>تعديل النمط</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>اسم القالب</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>شيفرة قالب الوجه</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>شيفرة قالب الظهر</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>النمط (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>أدخل كلمة مفتاحية</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>قالب سؤال وجواب أساسي بحقلين، السؤال والجواب: السؤال على الوجه والجواب على الظهر.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>لأسئلة الاختيار من متعدد بأربعة حقول: السؤال والخيارات والإجابة والشرح. لا حاجة إلى إضافة A وB وC وD إلى الخيارات؛ اكتب كل خيار في سطر مستقل.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>تستخدم أسئلة ملء الفراغات الصيغة {{c1::المحتوى المخفي}} للفراغات. انقر لإظهار المحتوى المخفي.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>لأسئلة الاختيار من متعدد بأربعة حقول: السؤال والخيارات والإجابة والشرح. لا حاجة إلى إضافة A وB وC وD إلى الخيارات؛ افصل كل خيار بـ ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>قالب ملاحظة معرفية بأربعة حقول: السؤال والإجابة والملاحظة والنقاط المعرفية ذات الصلة.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>أسئلة صح أو خطأ</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>بعد إدخال الكلمات تُنشأ المعاني والنطق تلقائيًا</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>لا وسوم بعد</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>حذف الوسم يزيله من كل البطاقات التي تحمله</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>تم الحذف</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>تدرس في Morvane منذ %1 يومًا ودرست %2 بطاقة</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>فشل الرفع</translation>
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
        <translation>فشلت المزامنة</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>سجل الدراسة</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>لا نص للملاحظة</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>الصينية - أنثى</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>الصينية - ذكر</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>الصينية - أسلوب كلاسيكي، أنثى</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>الصينية - لهجة الشمال الشرقي، ذكر</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>الصينية - راوٍ، ذكر</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>الإنجليزية (الولايات المتحدة) - أنثى</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>الإنجليزية (الولايات المتحدة) - ذكر</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>اليابانية - أنثى</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>اليابانية - ذكر</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>لا يمكن استعادة التسجيل المحذوف.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>حذف التسجيل؟</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>جديدة %1  قيد التعلّم %2  مراجعة %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>مساحة القرص غير كافية</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>لا يستطيع هذا المتصفح تشغيل الصوت.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>لم يُعثر على القالب</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>لم يُعثر على نوع الملاحظة</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>راسلنا بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>البريد الإلكتروني: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>تسجيل الدخول بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>تم إرسال الرمز. تحقّق من بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>رفع %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>تنزيل %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>الشرح</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>نقاط ذات صلة</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>المعنى</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>النطق</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>الفرنسية (فرنسا)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>العربية (السعودية)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>الألمانية (ألمانيا)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>الإسبانية (إسبانيا)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>الافتراضية</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>دليل استخدام Morvane</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. ماذا يمكن أن يفعل Morvane؟</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>يجدول Morvane كل بطاقة بالتكرار المتباعد وفق منحنى النسيان، فينتقل ما تتعلمه خطوة بخطوة إلى الذاكرة طويلة المدى. (يمكنك حذف هذه البطاقة بعد قراءتها.)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. كيف تضبط إعدادات الحفظ في Morvane، مثل عدد البطاقات الجديدة والمراجعات في اليوم، وكيف تجعل المراجعات أكثر تقاربًا؟</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>في صفحة المجموعة، يفتح زر «المزيد» أعلى اليمين إعدادات المجموعة. تضبط خطة الدراسة فيها خوارزمية الحفظ بخطوة واحدة، من الحفظ طويل المدى إلى المراجعة المكثفة بكثافة مراجعة متزايدة؛ وتضبط الإعدادات المتقدمة فواصل البطاقات الجديدة وبطاقات المراجعة واحدًا واحدًا. (يمكنك حذف هذه البطاقة بعد قراءتها.)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. الميزات الشائعة في Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>كيف تستخدم المزامنة؟</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>كيف تضبط القراءة بصوت عالٍ؟</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>المزامنة: انقر الدائرة أعلى الصفحة الرئيسية لبدء مزامنة يدوية، على الجهازين كليهما، أولًا على الجهاز الذي يحمل البطاقات أو استُخدم مؤخرًا.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>القراءة بصوت عالٍ: في صفحة الدراسة افتح «المزيد» ← «إعدادات الدراسة» ← «إعدادات القراءة»، واختر لغة للوجه الأمامي وأخرى للخلفي؛ وفي إعدادات الدراسة مفتاح يُظهر عناصر التحكم الكاملة في الصوت، فتستمر القراءة حتى مع قفل الشاشة. (يمكنك حذف هذه البطاقة بعد قراءتها.)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>الشرح</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>ذو صلة</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = صحيح، 0 = خطأ</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n مرة</numerusform>
            <numerusform>مرة واحدة</numerusform>
            <numerusform>مرتان</numerusform>
            <numerusform>%n مرات</numerusform>
            <numerusform>%n مرة</numerusform>
            <numerusform>%n مرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>بطاقة واحدة</numerusform>
            <numerusform>بطاقتان</numerusform>
            <numerusform>%n بطاقات</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>بطاقة واحدة</numerusform>
            <numerusform>بطاقتان</numerusform>
            <numerusform>%n بطاقات</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>وقت الدراسة</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>ملاحظة هذه البطاقة مفقودة</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>البطاقة غير موجودة</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>لم يُعثر على الملاحظة</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>كان ملف المجموعة تالفًا؛ فأُنشئت مجموعة جديدة ونُقل الملف القديم إلى %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>تعذّر استيراد بعض الوسائط</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>أُنشئت البطاقات؛ لكن بعض المحتوى لم يكن بالصيغة المتوقعة</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>تم الاستيراد</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>ملاحظات جديدة: %1 · بطاقات جديدة: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>لا جديد: كل شيء موجود</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>جارٍ استيراد الوسائط…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>جارٍ استيراد الملاحظة %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>جارٍ استيراد البطاقة %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>جارٍ معالجة ملف الوسائط %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>استورد ملف ‎.apkg</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>محتوى الملف تالف</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>النص طويل جدًا</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>لا يمكن قراءة النصوص التي تتجاوز 500 حرف بصوت عالٍ</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>تعذّر جلب الصوت</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>تعذّر تشغيل الصوت</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>فشل رفع الملف</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>تمت مزامنة المجموعة</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>تمت مزامنة المجموعة، لكن تعذّر إكمال التحقق مع الخدمة</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>فحص البيانات</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>لا بطاقات في المفضلة</numerusform>
            <numerusform>بطاقة واحدة في المفضلة</numerusform>
            <numerusform>بطاقتان في المفضلة</numerusform>
            <numerusform>%n بطاقات في المفضلة</numerusform>
            <numerusform>%n بطاقة في المفضلة</numerusform>
            <numerusform>%n بطاقة في المفضلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>لا مجلدات</numerusform>
            <numerusform>مجلد واحد إجمالًا</numerusform>
            <numerusform>مجلدان إجمالًا</numerusform>
            <numerusform>%n مجلدات إجمالًا</numerusform>
            <numerusform>%n مجلدًا إجمالًا</numerusform>
            <numerusform>%n مجلد إجمالًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>لا بطاقات</numerusform>
            <numerusform>بطاقة واحدة إجمالًا</numerusform>
            <numerusform>بطاقتان إجمالًا</numerusform>
            <numerusform>%n بطاقات إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>لا ملاحظات</numerusform>
            <numerusform>ملاحظة واحدة إجمالًا</numerusform>
            <numerusform>ملاحظتان إجمالًا</numerusform>
            <numerusform>%n ملاحظات إجمالًا</numerusform>
            <numerusform>%n ملاحظة إجمالًا</numerusform>
            <numerusform>%n ملاحظة إجمالًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>لا بطاقات</numerusform>
            <numerusform>بطاقة واحدة إجمالًا</numerusform>
            <numerusform>بطاقتان إجمالًا</numerusform>
            <numerusform>%n بطاقات إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>جرّب هذا في تطبيق الجوال</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>سؤال وجواب أساسي</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>سؤال اختيار من متعدد</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>ملء الفراغات</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>سؤال اختيار من متعدد 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>ملاحظة معرفية</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>صح أو خطأ</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>بطاقة مفردات</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>سؤال وجواب</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>فراغات</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>صح أو خطأ</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>كلمة</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: جارٍ رفع %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>لا ملفات</numerusform>
            <numerusform>ملف واحد إجمالًا</numerusform>
            <numerusform>ملفان إجمالًا</numerusform>
            <numerusform>%n ملفات إجمالًا</numerusform>
            <numerusform>%n ملفًا إجمالًا</numerusform>
            <numerusform>%n ملف إجمالًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>لا ملفات غير مستخدمة، %1 إجمالًا. تبقى في مجلد المهملات %2 يومًا.</numerusform>
            <numerusform>ملف واحد غير مستخدم، %1 إجمالًا. ينتقل إلى مجلد المهملات ويبقى فيه %2 يومًا.</numerusform>
            <numerusform>ملفان غير مستخدمين، %1 إجمالًا. ينتقلان إلى مجلد المهملات ويبقيان فيه %2 يومًا.</numerusform>
            <numerusform>%n ملفات غير مستخدمة، %1 إجمالًا. تنتقل إلى مجلد المهملات وتبقى فيه %2 يومًا.</numerusform>
            <numerusform>%n ملفًا غير مستخدم، %1 إجمالًا. تنتقل إلى مجلد المهملات وتبقى فيه %2 يومًا.</numerusform>
            <numerusform>%n ملف غير مستخدم، %1 إجمالًا. تنتقل إلى مجلد المهملات وتبقى فيه %2 يومًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>لا متعلّمين </numerusform>
            <numerusform>متعلّم واحد </numerusform>
            <numerusform>متعلّمان </numerusform>
            <numerusform>%n متعلّمين </numerusform>
            <numerusform>%n متعلّمًا </numerusform>
            <numerusform>%n متعلّم </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>لا تقييمات</numerusform>
            <numerusform>تقييم واحد</numerusform>
            <numerusform>تقييمان</numerusform>
            <numerusform>%n تقييمات</numerusform>
            <numerusform>%n تقييمًا</numerusform>
            <numerusform>%n تقييم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>لا بطاقات</numerusform>
            <numerusform>بطاقة واحدة إجمالًا</numerusform>
            <numerusform>بطاقتان إجمالًا</numerusform>
            <numerusform>%n بطاقات إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
            <numerusform>%n بطاقة إجمالًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>لا ملاحظات تستخدم نوع الملاحظة هذا</numerusform>
            <numerusform>ما زالت ملاحظة واحدة تستخدم نوع الملاحظة هذا، لذا لا يمكن حذفه</numerusform>
            <numerusform>ما زالت ملاحظتان تستخدمان نوع الملاحظة هذا، لذا لا يمكن حذفه</numerusform>
            <numerusform>ما زالت %n ملاحظات تستخدم نوع الملاحظة هذا، لذا لا يمكن حذفه</numerusform>
            <numerusform>ما زالت %n ملاحظة تستخدم نوع الملاحظة هذا، لذا لا يمكن حذفه</numerusform>
            <numerusform>ما زالت %n ملاحظة تستخدم نوع الملاحظة هذا، لذا لا يمكن حذفه</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>قائمة الرزم</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>تدرس في Morvane منذ %1، ودرست %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>أقل من يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>بطاقة واحدة</numerusform>
            <numerusform>بطاقتين</numerusform>
            <numerusform>%n بطاقات</numerusform>
            <numerusform>%n بطاقة</numerusform>
            <numerusform>%n بطاقة</numerusform>
        </translation>
    </message>
</context>
</TS>
