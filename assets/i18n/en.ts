<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane is already using the data folder %1, but its window cannot be shown here.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane is already using the data folder %1 but does not answer. Close it, then start again.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>Unlock a new level of efficient learning</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>Thank you for staying with us! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>If our app has helped you, please take a moment to rate it!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>Every good review keeps us going!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>Sure, rate it!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>Maybe later</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>The collection comes from a newer Morvane</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>The collection file %1 was written by a newer version of Morvane, which this version cannot open. The file was left exactly as it was. Please install the latest version and try again.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>This is not a Morvane collection</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>The file %1 is another program's database, not a collection. The file was left exactly as it was. Move it elsewhere and try again.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>The collection cannot be opened</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>The collection&apos;s data is damaged: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>The collection file %1 cannot be opened. The file was left exactly as it was.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>The collection was damaged and has been set aside</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>The collection file lacks its settings and cannot be used. It was moved to %1, and a new collection was made.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>Make cards</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> Again </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> Hard </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> Good </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> Easy </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>Forgot</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>Learned</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>New </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>Learn </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>Review </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>No colour</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>Study settings</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>Share card</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>Read-aloud settings</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>Layout style</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>Split drawing board</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>Swap front and back</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>Play card audio automatically</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>Double tap turns the card</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Shortcut settings</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>Shortcut actions</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>Gestures</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>Enable gesture shortcuts</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>Enable the on-screen joystick</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>Enable keyboard shortcuts</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>Enable gamepad control</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>Calibrate buttons</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(defaults are set; calibrate if they don't work)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>This default action cannot be changed</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>Make sure the gamepad is connected, then within 3 seconds press the </translation>
    </message>
    <message>
        <source>键</source>
        <translation> button</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>Swipe left, low angle</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>Swipe left, high angle</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>Swipe right, low angle</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>Swipe right, high angle</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>Double-tap the card's left edge</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>Double-tap the card's right edge</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>Double-tap the card's bottom</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double tap</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>Flip the card</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>Answer Again</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>Answer Hard</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>Answer Good</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>Answer Easy</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>Suspend/resume the card</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>Edit the card</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>Read the card aloud</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>Scroll down</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>Random cloze cover</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>Flip animation</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>Show cloze answers on the back</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>Delete card</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>Reset to new</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>Delete this card</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>This card and its note will be deleted</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>Resume this card?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>Suspend this card?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>The card will be scheduled again</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>The card will no longer be scheduled</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>Restore</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>Start with # to search tags</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>Please choose a filter</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>Lapses</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>Mastery</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>Studied</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>Answer given</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>Last half year</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 or fewer</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>More than 3</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>Not favourite</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>Resetting clears this card's study history</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>Full-screen study</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>Show a player for card audio</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>Show the read-aloud player</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>Type your note</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>AI memory aid</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>AI</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>Read selection aloud</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>Generating…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>Could not get an explanation. Please try again later.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>Card text</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Record audio</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>Cannot start recording</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>Scan the QR code</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>The AI service is not set up</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>Card layout</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>Text alignment</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>Read aloud automatically</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>Show the back after reading</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>Read the back too</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>Repeat reading</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>Reading speed</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>Front voice</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>Back voice</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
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
        <translation>Add tag</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>Tag removed</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>The note was not found</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>Search/Add</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>Edit template</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>This tag has been added already</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>The card page failed; its text is shown instead</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>Enter a tag</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>Cards with this tag</translation>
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
        <translation>Links </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>Linked from </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>Links to %n card</numerusform>
            <numerusform>Links to %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>Linked from %n card</numerusform>
            <numerusform>Linked from %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> cards</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> cards</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>Show question</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>Browse cards</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>New</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>New</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>Learning</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>Review</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>Reviewing</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>Due today</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>Due in %1 days</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>%1 notes still use this note type, so it cannot be deleted</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>Cleared; %1 note types that notes still use were kept</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>Cleared; %n note type that notes still use was kept</numerusform>
            <numerusform>Cleared; %n note types that notes still use were kept</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>Please enter a valid value</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>Syncing...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>Uploading data</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Uploading </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>Downloading data</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>Committing data</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>Upload local data</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>Use the local data as the basis</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>Download cloud data</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>Use the cloud data as the basis</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>Merge both sides (recommended)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>Merge the cloud and local data</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Please enter your e-mail address</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Please enter the code</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Get code</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>Other ways to sign in</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>I have read and agree to the </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and the </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>Please agree to the User Agreement and the Privacy Policy</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>Please enter a valid phone number</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>Please enter a valid phone number</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>The local service sends no SMS or e-mail; the code is written to the service log: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>No service address is set: start with scripts/run.sh, or set MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>New today</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>Due today</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>Minutes today</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> Start studying </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>Study more</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>Mind map</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>Knowledge graph</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Mastery</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>Random practice</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>Today&apos;s cards</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>To study</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>Keep at least one deck</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>Deleting it also deletes all its sub-decks and cards</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>New</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>Review</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n Study day</numerusform>
            <numerusform>%n Study days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n New card</numerusform>
            <numerusform>%n New cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n Review</numerusform>
            <numerusform>%n Reviews</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>To review</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>Edit deck</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>Create deck</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>Choose or upload a cover</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>A sync is already running</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>Media sync complete</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>Not enough cloud space</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Anki package</translation>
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
        <translation>Images and videos</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>AI cards</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>Import a deck</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>Choose a video</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>Take a photo</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>Publish deck</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>Recent difficulties</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Study record</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>Added today</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Colour flags</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>Not studied</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>No cards in this list yet</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>No cards to add</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>Study more today</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>Extra new cards today</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>Extra review cards today</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>Please enter a number</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>Selected </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>Unsuspend</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>Set as new</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>By creation time</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>By sort field</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>By card change time</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>By note change time</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>By due time</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>By reviews</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>By interval</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>Select the cards first</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>Media files</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>Speech cache</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Delete files</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>Clean up unused</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>%1 files in all</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>File name: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>Created: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>Play all</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>Play selected</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop playing</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>Select the files first</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>Delete these media files?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>Deleted media files cannot be found again.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>Deleted files go to the %1 folder among your media files and are deleted for good after %2 days.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>Clean up the files no card needs?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>%1 unused files, %2 in all. They move to the trash folder and stay there for %3 days.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>Cleaning up media files</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>Check Files</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>Cleaned up</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>No unused media files</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>The files were moved to %1; they are deleted for good after %2 days.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>%1 files could not be deleted</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>%n file could not be deleted</numerusform>
            <numerusform>%n files could not be deleted</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>Clear all cached audio?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>After clearing, every reading has to fetch its audio again.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>Choose where to export</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>The file was copied</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>The file could not be copied</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>No audio to play</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>Progress %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>Delete this card?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>A deleted card cannot be recovered</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>Rename deck</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>New sub-deck</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>Parent deck</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>Deck options</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>Search cards</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>The search text is too long</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>At least one character</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>At least one character</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>A deck of that name exists</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>A deck of that name exists</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>Something is wrong with the data</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>Something is wrong with the data</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Images</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> Record </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>Change note type</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>Change deck</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>Nothing to save</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Choose a note type</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>Choose a deck</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>Choose a note type</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>Choose a deck</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>This file uses the newer Anki format, which cannot be imported yet. Export it again in Anki with “Support older Anki versions” ticked, then try again.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>The file cannot be unpacked</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>The file is too large to import</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>The archive inflates abnormally</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>Import failed; nothing was written</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>Cards from text</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Upload an Excel file</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>Lay out the sheet for the chosen template: its columns fill the template's fields in order</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>Question and answer layout</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>Multiple choice layout 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>Cloze layout</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>Multiple choice layout 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>Knowledge point layout</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Failed to load</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>This Excel file cannot be read</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>Import an OPML outline</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>Choose a deck (a new one is made if you don't)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>Cards start at level %1 (levels above %1 become decks)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>Upload a file (OPML files from Xmind, Mubu and others)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>Please choose an .opml file</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>Please choose an OPML file</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>Making cards</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>The outline's decks were made; see them on the home page</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>Cards could not be made</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>Could not make the decks; check whether a deck of the same name exists</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Cards from a Word document</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>Make all</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>Tap the content first</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>Cards made! Refresh the home page to see them</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>Make cards</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Field separator</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>Field separator</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>Card separator</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>Add your text in this form</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>Load a .txt file</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>Cards made</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>Making cards</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>The text is empty</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>Who wrote &quot;Quiet Night Thought&quot;?** Li Bai
//
Who wrote &quot;Spring Dawn&quot;?**Meng Haoran</translation>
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
        <translation>Who wrote &quot;Quiet Night Thought&quot;?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**1**&quot;Before my bed the moonlight&quot; opens Li Bai's &quot;Quiet Night Thought&quot;.
//
Who wrote &quot;Spring View&quot;?**A. Li Bai
B. Du Fu
C. Wang Wei
D. Bai Juyi**2**&quot;The state is broken, hills and rivers remain&quot; opens Du Fu's &quot;Spring View&quot;.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>&quot;Quiet Night Thought&quot; was written by {{c1::Li Bai}}.** Li Bai, courtesy name Taibai, called himself the Recluse of the Blue Lotus.
//
&quot;Spring View&quot; was written by {{c1::Du Fu}}.**Du Fu, courtesy name Zimei, is called the Poet Sage.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>Who wrote &quot;Quiet Night Thought&quot;?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**1**&quot;Before my bed the moonlight&quot; opens Li Bai's &quot;Quiet Night Thought&quot;.
//
Who wrote &quot;Spring View&quot;?**A. Li Bai||B. Du Fu||C. Wang Wei||D. Bai Juyi**2**&quot;The state is broken, hills and rivers remain&quot; opens Du Fu's &quot;Spring View&quot;.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>Who wrote &quot;Quiet Night Thought&quot;?** Li Bai**Li Bai's best-known works include &quot;Bring in the Wine&quot; and &quot;The Road to Shu Is Hard&quot;.
//
Who wrote &quot;Spring View&quot;?**Du Fu**Du Fu's best-known works include the &quot;Three Officers&quot; and the &quot;Three Partings&quot;.</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>Cards from text</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(Anki import)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(cards from a document)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Cards from Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>Cards from images or videos</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>Add pictures or videos first</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>The archive holds no pictures or videos</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>Choose a deck first</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>Upload a ZIP file</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>The app makes one card per picture, in the order of the unpacked pictures' numbers</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>Add pictures or videos</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>Unpacking, please wait</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>Please import a ZIP file</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>Automatic cards</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>Upload a file (Word, PDF, pictures and more)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>Cards made so far: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>Cleaning up</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>Please try again</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>Cards are being made</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>No cards to save yet</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>Analysing the file</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>Analysing the content</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>Making cards</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export failed: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>Exporting: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>The deck no longer exists</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>Published; it will be listed once reviewed</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>Choose a stage</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>Set cover</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>Enter an introduction</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>University</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>Enter a price</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>Apply to become a creator</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>Authors of original work are welcome to publish high-quality cards here; the platform takes no commission!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>Publishing web site: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>About you</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>Tell us about yourself</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>Enter a phone number or WeChat ID</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>ID card number</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(bound)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(not bound)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Apple ID </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Personal centre</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>Saved to your pictures</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>Clear it when cloud sync fails, then try again</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>Clear it when the cloud copy is redundant or muddled</translation>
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
        <translation>Your author application is being reviewed</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat is not installed</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>Become a certified card author</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>My orders</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>My favourites</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>No more</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Nothing here yet</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Scroll down for more</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>Learners</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>Paid at: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>Amount paid ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>Deck details</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> ratings)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> Buy</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>Please buy this deck on the web site </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation>, then come back here to download it</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>Another file is downloading, please try again later</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>Imported. Refresh the home page to see it</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>No signature yet</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>Top author</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>Decks by this author (best selling first)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> learners </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> ratings</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> cards</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>Phone </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>The nickname cannot be empty</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>No update available</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>Profile photo updated</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>Nickname updated</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>This device does not support signing in with Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>Account deleted</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>Deleting the account removes all your data on the platform</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>Clear cloud data</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>Clear local data</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>Clearing local data deletes everything on this device and resets the app to a new installation.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>Clearing the cloud data deletes everything in the cloud for good. Keep your local data so that you can sync again.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>Clearing cloud data…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>Could not clear</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>Clear local sync records</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>Clearing the local sync records removes them; the app then syncs again as a new device.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>Delete the account?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>Clear the cloud data?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>Clear the local data?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>Clear the local sync records?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Bound</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Bind a phone number</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>Rate us</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Customer service</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>Automatic cloud sync</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Unbind Apple sign-in</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>After unbinding you can no longer sign in to this account with Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>After unbinding you can no longer sign in to this account with WeChat</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>Could not unbind</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>Unbind WeChat sign-in</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Unbound</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>Set nickname</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>Use with care</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>Account centre</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>Study streak: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>Study streak: %n day</numerusform>
            <numerusform>Study streak: %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>Signed out</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>Sales data</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>Enter your ID card number</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone number or e-mail</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>Link to earlier work (optional)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>Enter a link to earlier work</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>Submitted; please wait for the review</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>The backup file does not exist</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>The backup file is damaged and cannot be restored</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>The backup comes from a newer version and cannot be restored</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>Another operation is running. Please try again later</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>Restore failed. Your collection was not changed</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>Restore failed. The collection from before the restore was put back</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>Clearing failed. Your collection was not changed</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>Clearing data…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>Restoring the backup…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>The backup could not be made</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>Backup created</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Could not delete</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>Backup restored</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>Cleaning up the backups</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>Check Files</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Data backups</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>Create backup</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>No backups yet</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>Backup date: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>File size: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>Delete this backup?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>Once deleted, this backup cannot be found again.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>Restore this backup?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>Restoring this backup shows your data as it was in this backup.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>Delete all backup files?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>This deletes every backup file. Clear them all?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>Overdue by </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 week %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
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
        <translation>All decks</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>Cards studied</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>Study time</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>Getting the order…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>Purchase completed</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>In-app purchases are not available in this desktop version</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>My Morvane Coins</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Morvane Coins can only be used for paid content</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> Morvane Coins</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n Morvane Coin</numerusform>
            <numerusform>%n Morvane Coins</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Morvane Coins can be used to purchase in-app virtual content directly (excluding physical products, offline courses, and subscription-based memberships).
2. Balances on iOS and other systems can only be used within their respective platforms and cannot be transferred.
3. Morvane Coins are virtual currency. Once recharged, they do not expire but cannot be refunded, withdrawn, or transferred to others.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>Confirm payment</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>Restore purchases</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>Withdrawal records</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>Earnings centre</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>Available to withdraw</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Total income</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>Withdrawn</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>Income records</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>User reviews</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>No reviews yet</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>Withdraw to: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>Available to withdraw: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>Enter the amount to withdraw</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Enter the account</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>Enter the name and the account</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (not bound)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>The withdrawal request has been sent</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Enter the user name</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>Bound!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>Forgetting curve</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>By day</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>By week</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>By month</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>By year</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>Study time</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>Study days</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>Reviews</translation>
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
        <translation> cards</translation>
    </message>
    <message>
        <source>次</source>
        <translation> times</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> times</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>Card mastery</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>Cards per day</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>Time per day</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>Total reviews: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>Reviews per day: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>Reviews per year: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>Reviews per month: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>Reviews per week: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>Mastered cards: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>Share of cards mastered: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>Cards studied: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>Cards per day: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>Cards per year: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>Cards per month: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>Cards per week: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>Total time: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>Time per day: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>Time per card: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>studied </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>studied %n card</numerusform>
            <numerusform>studied %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>Cards studied that day</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>Minutes studied that day</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>Total time: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>Minutes per day: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>Minutes per year: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>Minutes per month: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>Minutes per week: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>Mastered: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>Share mastered: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>Your curve</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>Typical forgetting curve</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>Cards studied: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>Cards mastered: </translation>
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
        <translation>Due today</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> d to review</translation>
    </message>
    <message>
        <source>天</source>
        <translation> d</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>Reviews</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>Card info</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Space turns the card, 1 2 3 4 answer Again Hard Good Easy, ← → previous and next card, L reads aloud, E edits, D deletes</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Space turns the card, ← → previous and next card, L reads aloud, E edits, D deletes</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>Make sure an English input method is active</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>All done for today</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>Speech service not set up</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>All cards studied</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>No cards to practise</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>Cannot write to the collection</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Cannot write to the folder %1; check the folder's permissions. The collection file was left exactly as it was.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>Cannot write to the file %1; check the file's permissions. The collection file was left exactly as it was.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>This card links to no other cards</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>No cards link to this card</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Note types restored</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>Official note types</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>Other note types</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(swipe left to edit or delete)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>Clear unofficial</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>Restore built-ins</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>Cards that use this note type may no longer display after it is deleted</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>Clear all unofficial note types?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>Clearing removes these note types; cards that use them will no longer display properly</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>Favourited </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> cards</translation>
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
        <translation>All cards</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>directories</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>Practise these</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>By name number</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>By creation time</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>Current order</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>Card order</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>Deck: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>Only cards of the same deck can be ordered here. Pull down in the directory afterwards to see the new order</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>Setting the order</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Order set</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>Study in this order?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>Studying in this order renumbers the cards in the order shown</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>New cards per day</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>Reviews per day</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>New card order</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>Queue order</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>Reset progress</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>Move deck</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>Copy deck and cards</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>Change note type</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>Delete deck</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>Deleteing</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>Long-term memory</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>Mid-term memory</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>Cram</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>Long-term study with the spaced repetition algorithm</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>An exam in 3-6 months</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>An exam in the next few days</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>Random order</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>Order added</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>Study new cards in random order</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>Study new cards in the order added</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>New cards are picked at random</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>New cards come in the order they were added</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>Mix new cards and reviews</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>Reviews first</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>New cards first</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>New cards and reviews are studied mixed</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>Finish the reviews before new cards</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>Finish the new cards before reviews</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>Resume this deck?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>Pause this deck?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>While paused, no card of this deck is scheduled</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>Learning steps (minutes)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>Steps a card passes with Good before it becomes a review</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>Learning steps</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>Graduating interval (days)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>Next interval after graduating with Good</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>Graduating interval</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>Easy interval (days)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>Next interval of a new card answered Easy</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>Easy interval</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>Starting ease (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>Interval growth factor after graduating</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>Starting ease</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>Maximum interval (days)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>The longest interval of a review card</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>Maximum interval</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>Easy bonus (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>Extra interval growth for Easy</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>Easy bonus</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>Enter the easy bonus</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>Interval modifier (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>Lengthens or shortens every review interval</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>Interval modifier (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>Relearning step (minutes)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>When a forgotten review comes back today</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>Relearning step</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>New interval (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>Share of the old interval a forgotten card keeps</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>New interval (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>Minimum interval (days)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>The shortest interval after a lapse</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>Minimum interval</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>Minimum interval</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>Suspend leeches</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>Suspend cards forgotten too often</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>Leech threshold</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>Lapses that make a card a leech</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>Leech threshold</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>Study plan</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>Leech threshold</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>Resetting the study progress clears the earlier study records of every card in this deck</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>This changes the note type of every card in this deck</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>Deleting the deck deletes every card in it</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>All cards of this deck move with it to the target deck</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>This deck and all its cards are copied into the target deck</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>Move this deck to: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>Copy this deck to: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>A deck cannot move into itself or one of its sub-decks</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>The target deck already has a deck of this name</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>Moved. Refresh the home page to see it</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>Copied. Refresh the home page to see it</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Could not create the deck</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>Study heat map</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (tap a day to see its cards)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>Cards studied that day: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>%n card studied that day</numerusform>
            <numerusform>%n cards studied that day</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>Study leaderboard</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>consecutive study days</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>The top three of the year's consecutive study days get a fine gift at the end of the year</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>Also read the front when reading the back</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>Show the back after reading</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>Loop reading</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>Loop count</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>Front voice</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>Back voice</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>Set the loop count</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>Choose a voice</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>Remove card link</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>Removing the link takes away the relation between the cards</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>Choose a card</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@Card</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>Deck/Card</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>Tap to add a card</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>This page helps you link cards into your own knowledge graph. Tap a card to select it, double tap it to see the card, press and hold it to remove its link. Tap + to link a card to the selected one.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>Tap a deck to select it, double tap it to see its cards, press and hold it to delete it. Tap + to make a sub-deck, double tap + to add a card to the selected deck.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>Could not insert the file</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>Fetching the audio…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>No speech has been made yet</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>Downloading the picture</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>The text is too long: at most 150 characters</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>The stock image service is not set up</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>Please allow access to the photo library</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>No access to the photo library</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>Cloze text</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>Image occlusion</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>The cloud already holds data: choose how to sync</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>Loading the leaderboard…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>The leaderboard could not be loaded; try again later</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>The leaderboard shows once three people have study days on it</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 for true, 0 for false</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>Cloze with {{c1::hidden text}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>Numbers of the right options, separated by commas, e.g. 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>One option per line, without A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>Related points (optional)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>Note (optional)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>Made automatically; you can change it</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>Explanation (optional)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>Enter a word or a sentence</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>Enter the answer</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>Enter the question</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>Enter the question</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>Separate options with ||, without A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. Fixed important bugs</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>Reading the file</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>Created: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>Updated: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>Times studied: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>Study history:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, answer: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>Studied: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>Cards from PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>Quick cards</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>Choose a deck (a new one is made if you don't)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>Upload a PDF file</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>Page by page</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>Make cards quickly?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>Quick cards turns every page of the PDF into one card to study</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>Make them</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>Making cards…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>Choose a PDF file first</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>This PDF file cannot be opened</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>Card from picture</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>Card made</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>OPML outline or mind map</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>Delete all selected cards?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>Suspended cards are no longer scheduled for study</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>Suspend all selected cards?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>Change the template of all selected cards?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>The cards will show with the chosen template; some fields may no longer show</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>Copy the selected cards?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>Copying makes new cards with the same content</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>Please read the user agreement</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>与</source>
        <translation> and </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>Read the </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Welcome to the Morvane app</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>Following the latest legal requirements we have written a user agreement and a privacy policy; please read them carefully and make sure you understand their terms. When you use our product or services you will provide personal information and content related to the features you use (which may include device information, published content and information of third-party SDK services).</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> In short: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. To let you publish content, we may ask for access to storage, the microphone, the camera and your photos; </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. To find bugs, we ask for permission to collect device information and logs; </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. To reach network services, we ask for Wi-Fi and mobile data access;</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. You can view, correct and delete your personal information, and we offer ways to close your account and to complain; </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. We protect your personal information with security measures; without your consent we do not obtain it from third parties, share it or hand it over. By choosing Agree you confirm that you have read and accept our User Agreement and Privacy Policy.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>Getting the sign-in QR code</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>Colour label</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>Select several</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>Stop selecting</translation>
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
        <translation>No card selected</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>Cards in this folder</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>Use order</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>Daily review limit</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>Daily new card limit</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>Resuming schedules new and review cards with the default limits</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>Custom memory</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>Enter numbers separated by spaces</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>Enter the interval in days</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>Enter the starting ease</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>Enter the interval factor</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>Enter the lapse steps</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>New interval</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>Shortcuts: Ctrl+S save, Ctrl+T insert picture, Ctrl+W cloze text, Ctrl+B bold</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>Deleting the tag removes it from this card</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>Delete this tag?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>To edit on the web, visit </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Could not save the picture: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>the picture is larger than 20 MB</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>Unsupported file format</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>Choose a deck</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>Edit the style</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>Front template code</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>Back template code</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>Style (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>Enter a keyword</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>Classic Q&amp;A template, with two fields: question and answer. The question appears on the front, and the answer on the back.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>Supports multiple-choice questions with four fields: question, options, answer, and explanation. No need to add A, B, C, D to the options, separate each option with a line break.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>Fill-in-the-blank questions use the format {{c1::cloze content}} for blanks. Click to reveal the hidden content.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>Supports multiple-choice questions with four fields: question, options, answer, and explanation. No need to add A, B, C, D to the options; separate each option with ||.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>Knowledge note template, with four fields: question, answer, note, and related knowledge points.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>True or False questions</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>After filling in the words, the meanings and pronunciations will be automatically generated</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>No tags yet</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>Deleting the tag removes it from every card that has it</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>You have studied in Morvane for %1 days and %2 cards</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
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
        <translation>Sync failed</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>Study history</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>No note text</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>Chinese - female</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>Chinese - male</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>Chinese - classical style, female</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>Chinese - northeastern, male</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>Chinese - storyteller, male</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>English (US) - female</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>English (US) - male</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>Japanese - female</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>Japanese - male</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>A deleted recording cannot be restored.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>Delete the recording?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>MMM d, yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>New %1  Learning %2  Review %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>The request failed</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>This browser cannot play audio.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>Template not found</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>Not found model</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>Please send us email</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>Email Sign-in</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>Code has been sent,check email</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1S</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1S</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>Up%1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>Down%1%</translation>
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
        <translation>Answer</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>Related</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>Pronunciation</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>French (France)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>Arabic (Saudi Arabia)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>German (Germany)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>Spanish (Spain)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane User Guide</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. What can Morvane do?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane schedules every card by spaced repetition along the forgetting curve, so that what you learn moves step by step into long-term memory.</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. How to set memory parameters in Morvane? For example, the number of new cards per day, review card count, and how to make the review schedule more frequent?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>On the deck page, the More button at the top right opens the deck settings. Their study plan sets the memory algorithm in one step, from long-term to intensive, with rising review density; the advanced settings set the intervals of new and review cards one by one.</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Common Features of Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>How to use the sync feature?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>How to configure the text-to-speech feature?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>Sync: tap the circle at the top of the home page to start a sync by hand, on both devices, first on the device that has the cards or was used most recently.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Read-aloud: on the study page open More, Study settings, Read-aloud settings, and choose one language for the front and one for the back.</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>Related</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = true, 0 = false</translation>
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
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>This card&apos;s note is missing</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>The card does not exist</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>Note not found</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>The collection file was damaged; a new collection was made and the old file moved to %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>Some media could not be imported</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>Cards made; some content was not in the expected format</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>New notes: %1 · New cards: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>Nothing new: all already here</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>Importing media…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>Importing note %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>Importing card %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>Processing media file %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>Please import an .apkg file</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>The file content is damaged</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>The text is too long</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>Texts over 500 characters cannot be read aloud</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>Could not fetch the audio</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>Could not play the audio</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>The file upload failed</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>Collection synced</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>Collection synced, but the check with the service could not be completed</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>Check Data</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>%n card collected</numerusform>
            <numerusform>%n cards collected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>Total %n folder</numerusform>
            <numerusform>Total %n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>Total %n card</numerusform>
            <numerusform>Total %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>Total %n note</numerusform>
            <numerusform>Total %n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>Total %n card</numerusform>
            <numerusform>Total %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>Try this in the mobile app</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>Base Q&amp;A</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Multiple Choice Question</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>Cloze</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>Multiple Choice Question2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>Knowledge Note</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>True or False</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>Word Card</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>Q&amp;A</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>Cloze</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>True or False</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: uploading %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>%n file in all</numerusform>
            <numerusform>%n files in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>%n unused file, %1 in all. It moves to the trash folder and stays there for %2 days.</numerusform>
            <numerusform>%n unused files, %1 in all. They move to the trash folder and stay there for %2 days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n learner </numerusform>
            <numerusform>%n learners </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n rating</numerusform>
            <numerusform>%n ratings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>Total %n card</numerusform>
            <numerusform>Total %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>%n note still uses this note type, so it cannot be deleted</numerusform>
            <numerusform>%n notes still use this note type, so it cannot be deleted</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>Decks List</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>You have studied in Morvane for %1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
</context>
</TS>
