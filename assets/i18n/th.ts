<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane กำลังใช้โฟลเดอร์ข้อมูล %1 อยู่แล้ว แต่ไม่สามารถแสดงหน้าต่างของมันที่นี่ได้</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane กำลังใช้โฟลเดอร์ข้อมูล %1 อยู่แล้วแต่ไม่ตอบสนอง ปิดโปรแกรมแล้วเริ่มใหม่</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>ก้าวสู่การเรียนรู้อย่างมีประสิทธิภาพอีกระดับ</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>สถิติ</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>ฉัน</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>ขอบคุณที่อยู่กับเราเสมอ! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>ถ้าแอปของเราช่วยคุณได้ โปรดสละเวลาสักครู่ให้คะแนนแอป!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>ทุกรีวิวดี ๆ คือกำลังใจของเรา!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>ได้เลย ให้คะแนน!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>คอลเลกชันนี้มาจาก Morvane รุ่นที่ใหม่กว่า</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>ไฟล์คอลเลกชัน %1 ถูกเขียนโดย Morvane รุ่นที่ใหม่กว่า ซึ่งรุ่นนี้เปิดไม่ได้ ไฟล์ยังคงอยู่เหมือนเดิม โปรดติดตั้งรุ่นล่าสุดแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>นี่ไม่ใช่คอลเลกชันของ Morvane</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>ไฟล์ %1 เป็นฐานข้อมูลของโปรแกรมอื่น ไม่ใช่คอลเลกชัน ไฟล์ยังคงอยู่เหมือนเดิม ย้ายไปไว้ที่อื่นแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>เปิดคอลเลกชันไม่ได้</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>ข้อมูลของคอลเลกชันเสียหาย: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>เปิดไฟล์คอลเลกชัน %1 ไม่ได้ ไฟล์ยังคงอยู่เหมือนเดิม</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>คอลเลกชันเสียหายและถูกย้ายแยกไว้</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>ไฟล์คอลเลกชันไม่มีการตั้งค่าจึงใช้งานไม่ได้ ไฟล์ถูกย้ายไปที่ %1 และได้สร้างคอลเลกชันใหม่แล้ว</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>สร้างการ์ด</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> อีกครั้ง </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> ยาก </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> ดี </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> ง่าย </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>อีกครั้ง</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>ง่าย</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>ปิดบัง</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>ถูกต้อง</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>ลืม</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>จำได้แล้ว</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>ไม่มีอะไรให้เลิกทำ</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>แสดงคำตอบ</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>ธง</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>บันทึกย่อ</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>ใหม่ </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>กำลังเรียน </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>ทบทวน </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>ธง</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>ไม่มีสี</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>ส้ม</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>ตั้งค่าการเรียน</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>แชร์การ์ด</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>ตั้งค่าการอ่านออกเสียง</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>รูปแบบเลย์เอาต์</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>เลย์เอาต์</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>การจัดวาง</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>กระดานวาดแบบแบ่งจอ</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>สลับด้านหน้าและด้านหลัง</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>เล่นเสียงของการ์ดอัตโนมัติ</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>แตะสองครั้งเพื่อพลิกการ์ด</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>ตั้งค่าทางลัด</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>การทำงานของทางลัด</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>ท่าทาง</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>จอยสติ๊ก</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>เกมแพด</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>เปิดใช้ทางลัดด้วยท่าทาง</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>เปิดใช้จอยสติ๊กบนหน้าจอ</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>เปิดใช้แป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>เปิดใช้การควบคุมด้วยเกมแพด</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>ปรับเทียบปุ่ม</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(ตั้งค่าเริ่มต้นไว้แล้ว ปรับเทียบหากใช้งานไม่ได้)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>ปรับเทียบ</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>ปรับเทียบแล้ว</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>เปลี่ยนการทำงานเริ่มต้นนี้ไม่ได้</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>ตรวจสอบว่าเชื่อมต่อเกมแพดแล้ว จากนั้นกดปุ่ม </translation>
    </message>
    <message>
        <source>键</source>
        <translation> ภายใน 3 วินาที</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>ปัดไปทางซ้าย มุมต่ำ</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>ปัดไปทางซ้าย มุมสูง</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>ปัดไปทางขวา มุมต่ำ</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>ปัดไปทางขวา มุมสูง</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>แตะขอบซ้ายของการ์ดสองครั้ง</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>แตะขอบขวาของการ์ดสองครั้ง</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>แตะด้านล่างของการ์ดสองครั้ง</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>แตะ</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>แตะสองครั้ง</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>เลื่อนไปทางซ้าย</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>เลื่อนไปทางขวา</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>ลูกศรซ้าย</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>ลูกศรขวา</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>ลูกศรขึ้น</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>ลูกศรลง</translation>
    </message>
    <message>
        <source>左</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>上</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>右</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>下</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>ไม่มีการทำงาน</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>พลิกการ์ด</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>ตอบ อีกครั้ง</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>ตอบ ยาก</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>ตอบ ดี</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>ตอบ ง่าย</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>พัก/เรียนต่อการ์ด</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>เลิกทำขั้นตอนล่าสุด</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>แก้ไขการ์ด</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>อ่านการ์ดออกเสียง</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>ปิดช่องว่างแบบสุ่ม</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>ภาพเคลื่อนไหวการพลิก</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>แสดงคำตอบของช่องว่างที่ด้านหลัง</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>ลบการ์ด</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>พัก</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>เรียนต่อ</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>รีเซ็ตเป็นการ์ดใหม่</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>ลบการ์ดนี้</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>การ์ดนี้และบันทึกของการ์ดจะถูกลบ</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>เรียนการ์ดนี้ต่อไหม?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>พักการ์ดนี้ไหม?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>การ์ดจะถูกจัดตารางอีกครั้ง</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>การ์ดจะไม่ถูกจัดตารางอีก</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>พัก</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>เรียนต่อ</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>เริ่มด้วย # เพื่อค้นหาแท็ก</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>โปรดเลือกตัวกรอง</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>วันที่สร้าง</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>จำนวนครั้งที่ลืม</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>ความชำนาญ</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>เรียนแล้ว</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>คำตอบที่ให้</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>เดือนที่แล้ว</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>ครึ่งปีที่ผ่านมา</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>ปีที่แล้ว</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3 ครั้งหรือน้อยกว่า</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>มากกว่า 3 ครั้ง</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>สัปดาห์ที่แล้ว</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>ไม่ใช่รายการโปรด</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>การรีเซ็ตจะล้างประวัติการเรียนของการ์ดนี้</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>เรียนแบบเต็มจอ</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>แสดงเครื่องเล่นสำหรับเสียงของการ์ด</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>แสดงเครื่องเล่นการอ่านออกเสียง</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>เพิ่มบันทึกย่อ</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>พิมพ์บันทึกย่อ</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>ตัวช่วยจำ AI</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>AI</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>อ่านส่วนที่เลือกออกเสียง</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>กำลังสร้าง…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>ไม่สามารถรับคำอธิบายได้ โปรดลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>ข้อความของการ์ด</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>เริ่มบันทึกเสียงไม่ได้</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>สแกนคิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>บันทึกรูปภาพ</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>ยังไม่ได้ตั้งค่าบริการ AI</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>ขนาดตัวอักษร</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>เลย์เอาต์ของการ์ด</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>การจัดข้อความ</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>ครีม</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>เขียวอ่อน</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>กลางคืน</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>อ่านออกเสียงอัตโนมัติ</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>แสดงด้านหลังหลังอ่าน</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>อ่านด้านหลังด้วย</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>อ่านซ้ำ</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>จำนวนรอบ</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>ความเร็วในการอ่าน</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>เสียงด้านหน้า</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>เสียงด้านหลัง</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>ตามลำดับ</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>ซ้ำ</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation> นาที</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation> ชม.</translation>
    </message>
    <message>
        <source>天后</source>
        <translation> วัน</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>เพิ่มแท็ก</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>นำแท็กออกแล้ว</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>ไม่พบบันทึก</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>ค้นหา/เพิ่ม</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>แก้ไขเทมเพลต</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>เพิ่มแท็กนี้ไปแล้ว</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>แสดงหน้าการ์ดไม่ได้ จึงแสดงข้อความแทน</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>พิมพ์แท็ก</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>การ์ดที่มีแท็กนี้</translation>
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
        <translation>ลิงก์ไปยัง </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>ลิงก์มาจาก </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>ลิงก์ไปยัง %n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>ลิงก์มาจาก %n ใบ</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation> ใบ</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation> ใบ</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>แสดงคำถาม</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>เรียกดูการ์ด</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>พักไว้</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>ชำนาญแล้ว</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>กำลังเรียน</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>ทบทวน</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>พักไว้</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>ชำนาญแล้ว</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>กำลังเรียน</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>กำลังทบทวน</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>ถึงกำหนดวันนี้</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>ถึงกำหนดในอีก %1 วัน</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>ยังมีบันทึก %1 รายการที่ใช้ชนิดบันทึกนี้ จึงลบไม่ได้</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>ล้างแล้ว เก็บชนิดบันทึกที่ยังมีการใช้งานไว้ %1 ชนิด</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>ล้างแล้ว เก็บชนิดบันทึกที่ยังมีการใช้งานไว้ %n ชนิด</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>โปรดป้อนค่าที่ถูกต้อง</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>กำลังซิงค์...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>กำลังอัปโหลดข้อมูล</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>กำลังอัปโหลด </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>กำลังดาวน์โหลดข้อมูล</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>กำลังยืนยันข้อมูล</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>อัปโหลดข้อมูลในเครื่อง</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>ใช้ข้อมูลในเครื่องเป็นหลัก</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>ดาวน์โหลดข้อมูลบนคลาวด์</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>ใช้ข้อมูลบนคลาวด์เป็นหลัก</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>รวมทั้งสองฝั่ง (แนะนำ)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>รวมข้อมูลบนคลาวด์และในเครื่อง</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>โปรดป้อนอีเมลของคุณ</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>โปรดป้อนรหัส</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>รับรหัส</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>วิธีเข้าสู่ระบบอื่น</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>ฉันได้อ่านและยอมรับ </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>ข้อตกลงผู้ใช้</translation>
    </message>
    <message>
        <source>和</source>
        <translation> และ </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>โปรดยอมรับข้อตกลงผู้ใช้และนโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>โปรดป้อนหมายเลขโทรศัพท์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>โปรดป้อนหมายเลขโทรศัพท์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>บริการในเครื่องไม่ส่ง SMS หรืออีเมล รหัสถูกเขียนไว้ในบันทึกของบริการ: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>ยังไม่ได้ตั้งที่อยู่บริการ: เริ่มด้วย scripts/run.sh หรือตั้งค่า MORVANE_SERVICE_URL</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>เรียน</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>สารบัญ</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>ใหม่วันนี้</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>ถึงกำหนดวันนี้</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>นาทีวันนี้</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> เริ่มเรียน </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>เรียนเพิ่ม</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>ผังความคิด</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>กราฟความรู้</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>ความชำนาญ</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>ฝึกแบบสุ่ม</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>การ์ดของวันนี้</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>รอเรียน</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>ต้องมีสำรับอย่างน้อยหนึ่งสำรับ</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>การลบจะลบสำรับย่อยและการ์ดทั้งหมดด้วย</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>ลบ %1 หรือไม่</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>ทบทวน</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n วันที่เรียน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n ใหม่</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n ทบทวน</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>รอทบทวน</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>เรียน</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>เผยแพร่</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>แก้ไขสำรับ</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>สร้างสำรับ</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>เลือกหรืออัปโหลดภาพปก</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>กำลังซิงค์อยู่แล้ว</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>ซิงค์สื่อเสร็จแล้ว</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>พื้นที่คลาวด์ไม่พอ</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>แพ็กเกจ Anki</translation>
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
        <translation>รูปภาพและวิดีโอ</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>การ์ด AI</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>โครงร่าง</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>นำเข้าสำรับ</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>เลือกรูปภาพ</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>เลือกวิดีโอ</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>ถ่ายรูป</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>เผยแพร่สำรับ</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>ความยากล่าสุด</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>บันทึกการเรียน</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>เพิ่มวันนี้</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>ธงสี</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>ยังไม่ได้เรียน</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>ยังไม่มีการ์ดในรายการนี้</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>ไม่มีการ์ดให้เพิ่ม</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>เรียนเพิ่มวันนี้</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>การ์ดใหม่เพิ่มเติมวันนี้</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>การทบทวนเพิ่มเติมวันนี้</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>ป้อนชื่อ</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>โปรดป้อนตัวเลข</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>เลือกแล้ว </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>ไม่เลือกเลย</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>พัก</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>เลิกพัก</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>ตั้งเป็นการ์ดใหม่</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>ตามเวลาที่สร้าง</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>ตามฟิลด์เรียงลำดับ</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>ตามเวลาที่แก้การ์ด</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>ตามเวลาที่แก้บันทึก</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>ตามกำหนด</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>ตามจำนวนการทบทวน</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>ตามช่วงเวลา</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>เลือกการ์ดก่อน</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>ไฟล์สื่อ</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>แคชเสียงพูด</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>ไม่ได้ใช้</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>ล้างไฟล์ที่ไม่ได้ใช้</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>ทั้งหมด %1 ไฟล์</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>ชื่อไฟล์: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>สร้างเมื่อ: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>เล่นทั้งหมด</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>เล่นที่เลือก</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>หยุดเล่น</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>เลือกไฟล์ก่อน</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>ลบไฟล์สื่อเหล่านี้ไหม?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>ไฟล์สื่อที่ลบแล้วจะหาคืนไม่ได้</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>ไฟล์ที่ลบจะถูกย้ายไปที่โฟลเดอร์ %1 ในไฟล์สื่อของคุณ และจะถูกลบถาวรหลังจาก %2 วัน</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>ล้างไฟล์ที่ไม่มีการ์ดใดต้องใช้ไหม?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>ไฟล์ที่ไม่ได้ใช้ %1 ไฟล์ รวม %2 จะถูกย้ายไปถังขยะและเก็บไว้ %3 วัน</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>กำลังล้างไฟล์สื่อ</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>กำลังตรวจสอบไฟล์</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>ล้างแล้ว</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>ไม่มีไฟล์สื่อที่ไม่ได้ใช้</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>ย้ายไฟล์ไปที่ %1 แล้ว ไฟล์จะถูกลบถาวรหลังจาก %2 วัน</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>ลบไฟล์ไม่ได้ %1 ไฟล์</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>ลบไฟล์ไม่ได้ %n ไฟล์</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>ล้างเสียงที่แคชไว้ทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>หลังล้าง การอ่านทุกครั้งต้องดึงเสียงใหม่</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>เลือกตำแหน่งที่จะส่งออก</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>คัดลอกไฟล์แล้ว</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>คัดลอกไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>ไม่มีเสียงให้เล่น</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>ความคืบหน้า %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>ลบการ์ดนี้ไหม?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>การ์ดที่ลบแล้วกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>เปลี่ยนชื่อสำรับ</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>สำรับย่อยใหม่</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>สำรับหลัก</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>ตัวเลือกสำรับ</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>ค้นหาการ์ด</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>ข้อความค้นหายาวเกินไป</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>อย่างน้อยหนึ่งตัวอักษร</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>อย่างน้อยหนึ่งตัวอักษร</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>มีสำรับชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>มีสำรับชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>ข้อมูลมีปัญหา</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>ข้อมูลมีปัญหา</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> บันทึกเสียง </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>เปลี่ยนชนิดบันทึก</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>เปลี่ยนสำรับ</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>ไม่มีอะไรให้บันทึก</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>บันทึกไม่ได้</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>เลือกชนิดบันทึก</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>เลือกสำรับ</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>เลือกชนิดบันทึก</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>ฟิลด์</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>เลือกสำรับ</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>ไฟล์นี้ใช้รูปแบบ Anki ที่ใหม่กว่า ซึ่งยังนำเข้าไม่ได้ โปรดส่งออกใหม่ใน Anki โดยเลือก “รองรับ Anki รุ่นเก่า” แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>แตกไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>ไฟล์ใหญ่เกินกว่าจะนำเข้าได้</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>ไฟล์บีบอัดขยายตัวผิดปกติเมื่อแตกไฟล์</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>นำเข้าไม่สำเร็จ ไม่มีการเขียนข้อมูลใด ๆ</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>นำเข้าไฟล์</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>การ์ดจากข้อความ</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>อัปโหลดไฟล์ Excel</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>จัดแผ่นงานตามเทมเพลตที่เลือก: คอลัมน์จะเติมฟิลด์ของเทมเพลตตามลำดับ</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>เลย์เอาต์ถาม-ตอบ</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>เลย์เอาต์ปรนัย 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>เลย์เอาต์เติมคำ</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>เลย์เอาต์ปรนัย 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>เลย์เอาต์ประเด็นความรู้</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>อ่านไฟล์ Excel นี้ไม่ได้</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>นำเข้าโครงร่าง OPML</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>เลือกสำรับ (ถ้าไม่เลือกจะสร้างสำรับใหม่)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>การ์ดเริ่มที่ระดับ %1 (ระดับที่สูงกว่า %1 จะกลายเป็นสำรับ)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>อัปโหลดไฟล์ (ไฟล์ OPML จาก Xmind, Mubu และอื่น ๆ)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>ระดับ %1</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>โปรดเลือกไฟล์ .opml</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>โปรดเลือกไฟล์ OPML</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>กำลังสร้างการ์ด</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>สร้างสำรับจากโครงร่างแล้ว ดูได้ที่หน้าแรก</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>สร้างการ์ดไม่ได้</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>สร้างสำรับไม่ได้ ตรวจสอบว่ามีสำรับชื่อเดียวกันอยู่หรือไม่</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>การ์ดจากเอกสาร Word</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>สร้างทั้งหมด</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>แตะเนื้อหาก่อน</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>สร้างการ์ดแล้ว! รีเฟรชหน้าแรกเพื่อดู</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>สร้างการ์ด</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>ตัวคั่นฟิลด์</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>ตัวคั่นฟิลด์</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>ตัวคั่นการ์ด</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>ป้อนข้อความในรูปแบบนี้</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>โหลดไฟล์ .txt</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>สร้างการ์ดแล้ว</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>กำลังสร้างการ์ด</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>ข้อความว่างเปล่า</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>อ่านไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>ใครแต่ง “คิดถึงในคืนสงัด”?** หลี่ไป๋
//
ใครแต่ง “รุ่งอรุณฤดูใบไม้ผลิ”?**เมิ่งเฮ่าหราน</translation>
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
        <translation>ใครแต่ง “คิดถึงในคืนสงัด”?**A. หลี่ไป๋
B. ตู้ฝู่
C. หวังเหวย
D. ไป๋จวีอี้**1**“หน้าเตียงมีแสงจันทร์” คือวรรคแรกของ “คิดถึงในคืนสงัด” ของหลี่ไป๋
//
ใครแต่ง “ทัศนาฤดูใบไม้ผลิ”?**A. หลี่ไป๋
B. ตู้ฝู่
C. หวังเหวย
D. ไป๋จวีอี้**2**“แผ่นดินแตกสลาย ภูเขาและสายน้ำยังอยู่” คือวรรคแรกของ “ทัศนาฤดูใบไม้ผลิ” ของตู้ฝู่</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>“คิดถึงในคืนสงัด” แต่งโดย {{c1::หลี่ไป๋}}** หลี่ไป๋ ชื่อรองไท่ไป๋ เรียกตนเองว่าฤๅษีบัวเขียว
//
“ทัศนาฤดูใบไม้ผลิ” แต่งโดย {{c1::ตู้ฝู่}}**ตู้ฝู่ ชื่อรองจื่อเหม่ย ได้รับสมญาว่าปราชญ์แห่งกวี</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>ใครแต่ง “คิดถึงในคืนสงัด”?**A. หลี่ไป๋||B. ตู้ฝู่||C. หวังเหวย||D. ไป๋จวีอี้**1**“หน้าเตียงมีแสงจันทร์” คือวรรคแรกของ “คิดถึงในคืนสงัด” ของหลี่ไป๋
//
ใครแต่ง “ทัศนาฤดูใบไม้ผลิ”?**A. หลี่ไป๋||B. ตู้ฝู่||C. หวังเหวย||D. ไป๋จวีอี้**2**“แผ่นดินแตกสลาย ภูเขาและสายน้ำยังอยู่” คือวรรคแรกของ “ทัศนาฤดูใบไม้ผลิ” ของตู้ฝู่</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>ใครแต่ง “คิดถึงในคืนสงัด”?** หลี่ไป๋**ผลงานที่มีชื่อเสียงของหลี่ไป๋ได้แก่ “เชิญดื่มสุรา” และ “ทางสู่ซู่ยากลำบาก”
//
ใครแต่ง “ทัศนาฤดูใบไม้ผลิ”?**ตู้ฝู่**ผลงานที่มีชื่อเสียงของตู้ฝู่ได้แก่ “สามขุนนาง” และ “สามการจากลา”</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>การ์ดจากข้อความ</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(นำเข้าจาก Anki)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(การ์ดจากเอกสาร)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>การ์ดจาก Excel</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>การ์ดจากรูปภาพหรือวิดีโอ</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>เพิ่มรูปภาพหรือวิดีโอก่อน</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>ไฟล์บีบอัดไม่มีรูปภาพหรือวิดีโอ</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>เลือกสำรับก่อน</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>อัปโหลดไฟล์ ZIP</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>แอปจะสร้างการ์ดหนึ่งใบต่อรูป ตามลำดับหมายเลขของรูปที่แตกไฟล์ออกมา</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>เพิ่มรูปภาพหรือวิดีโอ</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>กำลังแตกไฟล์ โปรดรอ</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>โปรดนำเข้าไฟล์ ZIP</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>การ์ดอัตโนมัติ</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>อัปโหลดไฟล์ (Word, PDF, รูปภาพ และอื่น ๆ)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>การ์ดที่สร้างแล้ว: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>กำลังเก็บกวาด</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>กำลังสร้างการ์ด</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>ยังไม่มีการ์ดให้บันทึก</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>กำลังวิเคราะห์ไฟล์</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>กำลังวิเคราะห์เนื้อหา</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>กำลังสร้างการ์ด</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ส่งออกไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>กำลังส่งออก: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>กำลังส่งออก…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>สำรับนี้ไม่มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>เผยแพร่แล้ว จะแสดงในรายการหลังตรวจสอบ</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>เลือกระดับชั้น</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>ตั้งภาพปก</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>ป้อนคำแนะนำ</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>ระดับชั้น</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>ป้ายกำกับ</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>มหาวิทยาลัย</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>ราคา</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>ป้อนราคา</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>สมัครเป็นครีเอเตอร์</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>ผู้สร้างผลงานต้นฉบับสามารถเผยแพร่การ์ดคุณภาพสูงที่นี่ได้ แพลตฟอร์มไม่หักค่าคอมมิชชัน!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>เว็บไซต์สำหรับเผยแพร่: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>ป้อนชื่อของคุณ</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>เกี่ยวกับคุณ</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>แนะนำตัวเองให้เรารู้จัก</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>กรุณากรอกหมายเลขโทรศัพท์</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>หมายเลขโทรศัพท์</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>ป้อนหมายเลขโทรศัพท์หรือ WeChat ID</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>เลขบัตรประชาชน</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>ยอดนิยม</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(ผูกแล้ว)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(ยังไม่ผูก)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Apple ID </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>กำลังดาวน์โหลด…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>ศูนย์ส่วนตัว</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>กระเป๋าเงิน</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>เกี่ยวกับเรา</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>บันทึกลงในรูปภาพแล้ว</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>ล้างเมื่อซิงค์คลาวด์ล้มเหลว แล้วลองใหม่</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>ล้างเมื่อสำเนาบนคลาวด์ซ้ำซ้อนหรือยุ่งเหยิง</translation>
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
        <translation>ใบสมัครผู้แต่งของคุณอยู่ระหว่างตรวจสอบ</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>ยังไม่ได้ติดตั้ง WeChat</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>เป็นผู้แต่งการ์ดที่ได้รับการรับรอง</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>คำสั่งซื้อของฉัน</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>รายการโปรดของฉัน</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>ไม่มีอีกแล้ว</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>ยังไม่มีอะไรที่นี่</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>เลื่อนลงเพื่อดูเพิ่ม</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>ผู้เรียน</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>ฟรี</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>ชำระเมื่อ: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>ยอดที่ชำระ ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>รายละเอียดสำรับ</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>การ์ด</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation> คะแนน)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> ซื้อ</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>โปรดซื้อสำรับนี้ที่เว็บไซต์ </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation> แล้วกลับมาที่นี่เพื่อดาวน์โหลด</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>กำลังดาวน์โหลดไฟล์อื่นอยู่ โปรดลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>นำเข้าแล้ว รีเฟรชหน้าแรกเพื่อดู</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>ยังไม่มีคำอธิบายตัวเอง</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>ผู้แต่งยอดนิยม</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>สำรับ</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>สำรับของผู้แต่งคนนี้ (ขายดีก่อน)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>ผู้แต่ง</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation> ผู้เรียน </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation> คะแนน</translation>
    </message>
    <message>
        <source>卡</source>
        <translation> ใบ</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n ใบ</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>โทรศัพท์ </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>ไม่มีอัปเดต</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>อัปเดตรูปโปรไฟล์แล้ว</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>อัปเดตชื่อเล่นแล้ว</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>อุปกรณ์นี้ไม่รองรับการลงชื่อเข้าใช้ด้วย Apple</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>ลบบัญชีแล้ว</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>ลบบัญชี</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>การลบบัญชีจะลบข้อมูลทั้งหมดของคุณบนแพลตฟอร์ม</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>ล้างข้อมูลบนคลาวด์</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>ล้างแล้ว</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>ล้างข้อมูลในเครื่อง</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>การล้างข้อมูลในเครื่องจะลบทุกอย่างบนอุปกรณ์นี้และรีเซ็ตแอปเหมือนติดตั้งใหม่</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>การล้างข้อมูลบนคลาวด์จะลบทุกอย่างบนคลาวด์อย่างถาวร เก็บข้อมูลในเครื่องไว้เพื่อให้ซิงค์ใหม่ได้</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>กำลังล้างข้อมูลบนคลาวด์…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>ล้างไม่ได้</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>ล้างประวัติการซิงค์ในเครื่อง</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>การล้างจะลบประวัติการซิงค์ในเครื่อง จากนั้นแอปจะซิงค์ใหม่เหมือนเป็นอุปกรณ์ใหม่</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>รหัสผู้ใช้</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>ลบบัญชีไหม?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>ล้างข้อมูลบนคลาวด์ไหม?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>ล้างข้อมูลในเครื่องไหม?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>ล้างประวัติการซิงค์ในเครื่องไหม?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>ผูก</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>ผูกแล้ว</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>ผูกหมายเลขโทรศัพท์</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>ให้คะแนนเรา</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>ฝ่ายบริการลูกค้า</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>ซิงค์คลาวด์อัตโนมัติ</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>เลิกผูกการลงชื่อเข้าใช้ด้วย Apple</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>หลังเลิกผูก คุณจะลงชื่อเข้าใช้บัญชีนี้ด้วย Apple ไม่ได้อีก</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>หลังเลิกผูก คุณจะลงชื่อเข้าใช้บัญชีนี้ด้วย WeChat ไม่ได้อีก</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>เลิกผูกไม่ได้</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>เลิกผูกการลงชื่อเข้าใช้ด้วย WeChat</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>เลิกผูกแล้ว</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>ตั้งชื่อเล่น</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>ใช้อย่างระมัดระวัง</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>ศูนย์บัญชี</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>เรียนต่อเนื่อง: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>เรียนต่อเนื่อง: %n วัน</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>ข้อมูลการขาย</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>ป้อนเลขบัตรประชาชน</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>หมายเลขโทรศัพท์หรืออีเมล</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>รหัส</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>ลิงก์ผลงานก่อนหน้า (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>ป้อนลิงก์ผลงานก่อนหน้า</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>ส่งแล้ว โปรดรอการตรวจสอบ</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>พักไว้</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>ไม่มีไฟล์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>ไฟล์สำรองข้อมูลเสียหายและกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>ข้อมูลสำรองมาจากรุ่นที่ใหม่กว่าและกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>มีการดำเนินการอื่นอยู่ โปรดลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>กู้คืนไม่สำเร็จ คอลเลกชันของคุณไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>กู้คืนไม่สำเร็จ นำคอลเลกชันก่อนการกู้คืนกลับมาแล้ว</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>ล้างไม่สำเร็จ คอลเลกชันของคุณไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>กำลังล้างข้อมูล…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>ล้างแล้ว</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>กำลังกู้คืนข้อมูลสำรอง…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>สร้างข้อมูลสำรองไม่ได้</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>สร้างข้อมูลสำรองแล้ว</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>ลบไม่ได้</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>กู้คืนข้อมูลสำรองแล้ว</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>กำลังล้างข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>กำลังตรวจสอบไฟล์</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>ข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>สร้างข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>ยังไม่มีข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>วันที่สำรอง: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>ขนาดไฟล์: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>ลบข้อมูลสำรองนี้ไหม?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>เมื่อลบแล้ว จะหาข้อมูลสำรองนี้คืนไม่ได้</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>กู้คืนข้อมูลสำรองนี้ไหม?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>การกู้คืนจะแสดงข้อมูลของคุณตามที่อยู่ในข้อมูลสำรองนี้</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>ลบไฟล์สำรองข้อมูลทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>จะลบไฟล์สำรองข้อมูลทุกไฟล์ ล้างทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>พักไว้</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>เลยกำหนด</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>เลยกำหนดมา </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>สัปดาห์ที่ %1</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1 สัปดาห์ที่ %2</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>เดือน %1</translation>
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
        <translation>ทุกสำรับ</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>ภาพรวม</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>การ์ดที่เรียน</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>กำลังดึงคำสั่งซื้อ…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>ซื้อสำเร็จ</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>เวอร์ชันเดสก์ท็อปนี้ไม่มีการซื้อภายในแอป</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>เหรียญ Morvane ของฉัน</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>เหรียญ Morvane ใช้ได้กับเนื้อหาแบบเสียเงินเท่านั้น</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> เหรียญ Morvane</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n เหรียญ Morvane</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. เหรียญ Morvane ใช้ซื้อเนื้อหาเสมือนในแอปได้โดยตรง (ไม่รวมสินค้าจริง คอร์สออฟไลน์ และสมาชิกแบบรายเดือน)
2. ยอดคงเหลือบน iOS และระบบอื่นใช้ได้เฉพาะในระบบนั้น และโอนข้ามระบบไม่ได้
3. เหรียญ Morvane เป็นเงินเสมือน เมื่อเติมแล้วจะไม่หมดอายุ แต่ขอคืนเงิน ถอน หรือโอนให้ผู้อื่นไม่ได้</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>ยืนยันการชำระเงิน</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>เติมเงิน</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>กู้คืนการซื้อ</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>ประวัติการถอน</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>ศูนย์รายได้</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>ถอนได้</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>ถอน</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>รายได้ทั้งหมด</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>ถอนแล้ว</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>ประวัติรายได้</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>รีวิวจากผู้ใช้</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>ยังไม่มีรีวิว</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>ถอนไปที่: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>ถอนได้: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>ป้อนจำนวนที่จะถอน</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>ป้อนบัญชี</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>ป้อนชื่อและบัญชี</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (ยังไม่ผูก)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>ส่งคำขอถอนเงินแล้ว</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>ป้อนชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>ผูกแล้ว!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>อนุมัติแล้ว</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>ถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>เส้นโค้งการลืม</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>รายเดือน</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>รายปี</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>เวลาเรียน</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>วันที่เรียน</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>การทบทวน</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> นาที</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation> นาที</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation> ใบ</translation>
    </message>
    <message>
        <source>次</source>
        <translation> ครั้ง</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation> ครั้ง</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>โดยรวม</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>ความชำนาญของการ์ด</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>การ์ดต่อวัน</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>เวลาต่อวัน</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>ทบทวนทั้งหมด: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>ทบทวนต่อวัน: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>ทบทวนต่อปี: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>ทบทวนต่อเดือน: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>ทบทวนต่อสัปดาห์: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>การ์ดที่ชำนาญแล้ว: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>สัดส่วนการ์ดที่ชำนาญ: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>การ์ดที่เรียน: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>การ์ดต่อวัน: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>การ์ดต่อปี: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>การ์ดต่อเดือน: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>การ์ดต่อสัปดาห์: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>เวลาทั้งหมด: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>เวลาต่อวัน: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>เวลาต่อการ์ด: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>เรียน </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>เรียน %n ใบ</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>การ์ดที่เรียนในวันนั้น</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>นาทีที่เรียนในวันนั้น</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>เวลาทั้งหมด: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>นาทีต่อวัน: </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>นาทีต่อปี: </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>นาทีต่อเดือน: </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>นาทีต่อสัปดาห์: </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>ชำนาญแล้ว</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>ชำนาญแล้ว: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>สัดส่วนที่ชำนาญ: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>เส้นโค้งของคุณ</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>เส้นโค้งการลืมทั่วไป</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>การ์ดที่เรียน: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>การ์ดที่ชำนาญ: </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation> ชม.</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>ถึงกำหนดวันนี้</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation> วันจะถึงรอบทบทวน</translation>
    </message>
    <message>
        <source>天</source>
        <translation> วัน</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>การทบทวน</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>ข้อมูลการ์ด</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Space พลิกการ์ด, 1 2 3 4 ตอบ อีกครั้ง ยาก ดี ง่าย, ← → การ์ดก่อนหน้าและถัดไป, L อ่านออกเสียง, E แก้ไข, D ลบ</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>Space พลิกการ์ด, ← → การ์ดก่อนหน้าและถัดไป, L อ่านออกเสียง, E แก้ไข, D ลบ</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>ตรวจสอบว่าเปิดใช้แป้นพิมพ์ภาษาอังกฤษอยู่</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>วันนี้เรียนครบแล้ว</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>ยังไม่ได้ตั้งค่าบริการเสียงพูด</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>เรียนการ์ดครบทุกใบแล้ว</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>พักไว้แล้ว</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>กู้คืนแล้ว</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>รีเซ็ตแล้ว</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>ไม่มีการ์ดให้ฝึก</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>เขียนลงคอลเลกชันไม่ได้</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>เขียนลงโฟลเดอร์ %1 ไม่ได้ ตรวจสอบสิทธิ์ของโฟลเดอร์ ไฟล์คอลเลกชันยังคงอยู่เหมือนเดิม</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>เขียนลงไฟล์ %1 ไม่ได้ ตรวจสอบสิทธิ์ของไฟล์ ไฟล์คอลเลกชันยังคงอยู่เหมือนเดิม</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>การ์ดนี้ไม่ได้ลิงก์ไปยังการ์ดอื่น</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>ไม่มีการ์ดใดลิงก์มายังการ์ดนี้</translation>
    </message>
    <message>
        <source>无</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>ล้างแล้ว</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>กู้คืนชนิดบันทึกแล้ว</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>ชนิดบันทึกทางการ</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>ชนิดบันทึกอื่น</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(ปัดซ้ายเพื่อแก้ไขหรือลบ)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>ล้างชนิดที่ไม่เป็นทางการ</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>กู้คืนชนิดในตัว</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>การ์ดที่ใช้ชนิดบันทึกนี้อาจแสดงไม่ได้หลังจากลบ</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>ล้างชนิดบันทึกที่ไม่เป็นทางการทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>การล้างจะลบชนิดบันทึกเหล่านี้ การ์ดที่ใช้ชนิดเหล่านี้จะแสดงผลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>รายการโปรด </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation> ใบ</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>ทั้งหมด </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation> บันทึก</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>โครงสร้าง</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>การ์ดทั้งหมด</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>สารบัญ</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>มากไปน้อย</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>น้อยไปมาก</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>ฝึกชุดนี้</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>ตามหมายเลขในชื่อ</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>ตามเวลาที่สร้าง</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>ลำดับปัจจุบัน</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>ลำดับการ์ด</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>สำรับ: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>ที่นี่เรียงได้เฉพาะการ์ดในสำรับเดียวกัน จากนั้นดึงลงในสารบัญเพื่อดูลำดับใหม่</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>กำลังตั้งลำดับ</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>ตั้งลำดับแล้ว</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>เรียนตามลำดับนี้ไหม?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>การเรียนตามลำดับนี้จะเรียงหมายเลขการ์ดใหม่ตามลำดับที่แสดง</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>ทั้งหมด </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>การ์ดใหม่ต่อวัน</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>การทบทวนต่อวัน</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>ลำดับการ์ดใหม่</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>ลำดับคิว</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>รีเซ็ตความคืบหน้า</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>ย้ายสำรับ</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>คัดลอกสำรับและการ์ด</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>เปลี่ยนชนิดบันทึก</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>ลบสำรับ</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>กำลังลบ</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>ความจำระยะยาว</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>ความจำระยะกลาง</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>อ่านแบบเร่งรัด</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>เรียนระยะยาวด้วยอัลกอริทึมทบทวนแบบเว้นระยะ</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>สอบใน 3–6 เดือน</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>สอบในอีกไม่กี่วัน</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>ลำดับสุ่ม</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>ลำดับที่เพิ่ม</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>เรียนการ์ดใหม่แบบสุ่มลำดับ</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>เรียนการ์ดใหม่ตามลำดับที่เพิ่ม</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>เลือกการ์ดใหม่แบบสุ่ม</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>การ์ดใหม่มาตามลำดับที่เพิ่ม</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>ผสมการ์ดใหม่กับการทบทวน</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>ทบทวนก่อน</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>การ์ดใหม่ก่อน</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>เรียนการ์ดใหม่และการทบทวนปนกัน</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>ทบทวนให้เสร็จก่อนการ์ดใหม่</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>เรียนการ์ดใหม่ให้เสร็จก่อนทบทวน</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>เรียนสำรับนี้ต่อไหม?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>หยุดสำรับนี้ชั่วคราวไหม?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>ระหว่างหยุดชั่วคราว การ์ดในสำรับนี้จะไม่ถูกจัดตาราง</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>ขั้นการเรียน (นาที)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>ขั้นที่การ์ดต้องผ่านด้วย ดี ก่อนจะเป็นการ์ดทบทวน</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>ขั้นการเรียน</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>ช่วงจบการเรียน (วัน)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>ช่วงถัดไปหลังจบการเรียนด้วย ดี</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>ช่วงจบการเรียน</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>ช่วงง่าย (วัน)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>ช่วงถัดไปของการ์ดใหม่ที่ตอบ ง่าย</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>ช่วงง่าย</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>ความง่ายเริ่มต้น (%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>ตัวคูณการเพิ่มช่วงหลังจบการเรียน</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>ความง่ายเริ่มต้น</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>ช่วงสูงสุด (วัน)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>ช่วงที่ยาวที่สุดของการ์ดทบทวน</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>ช่วงสูงสุด</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>โบนัสง่าย (%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>การเพิ่มช่วงพิเศษเมื่อตอบ ง่าย</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>โบนัสง่าย</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>ป้อนโบนัสง่าย</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>ตัวปรับช่วง (%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>ยืดหรือหดช่วงทบทวนทุกครั้ง</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>ตัวปรับช่วง (%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>ขั้นเรียนใหม่ (นาที)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>เวลาที่การ์ดทบทวนที่ลืมจะกลับมาในวันนี้</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>ขั้นเรียนใหม่</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>ช่วงใหม่ (%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>สัดส่วนของช่วงเดิมที่การ์ดที่ลืมยังเก็บไว้</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>ช่วงใหม่ (%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>ช่วงต่ำสุด (วัน)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>ช่วงที่สั้นที่สุดหลังลืม</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>ช่วงต่ำสุด</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>ช่วงต่ำสุด</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>พักการ์ดที่ลืมบ่อย</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>พักการ์ดที่ลืมบ่อยเกินไป</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>เกณฑ์การ์ดลืมบ่อย</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>จำนวนครั้งที่ลืมจนการ์ดกลายเป็นการ์ดลืมบ่อย</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>เกณฑ์การ์ดลืมบ่อย</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>แผนการเรียน</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>เกณฑ์การ์ดลืมบ่อย</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>การรีเซ็ตความคืบหน้าจะล้างประวัติการเรียนเดิมของการ์ดทุกใบในสำรับนี้</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>จะเปลี่ยนชนิดบันทึกของการ์ดทุกใบในสำรับนี้</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>การลบสำรับจะลบการ์ดทุกใบในสำรับ</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>การ์ดทั้งหมดของสำรับนี้จะย้ายไปยังสำรับปลายทางพร้อมกัน</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>สำรับนี้และการ์ดทั้งหมดจะถูกคัดลอกไปยังสำรับปลายทาง</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>ย้ายสำรับนี้ไปที่: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>คัดลอกสำรับนี้ไปที่: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>ย้ายสำรับเข้าไปในตัวเองหรือสำรับย่อยของตัวเองไม่ได้</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>สำรับปลายทางมีสำรับชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>ย้ายแล้ว รีเฟรชหน้าแรกเพื่อดู</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>คัดลอกแล้ว รีเฟรชหน้าแรกเพื่อดู</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>สร้างแล้ว</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>สร้างสำรับไม่ได้</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>แผนที่ความร้อนการเรียน</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (แตะวันเพื่อดูการ์ดของวันนั้น)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>การ์ดที่เรียนในวันนั้น: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>การ์ดที่เรียนในวันนั้น: %n ใบ</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>อันดับการเรียน</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>วันที่เรียนต่อเนื่อง</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>สามอันดับแรกของวันที่เรียนต่อเนื่องในปีจะได้รับของขวัญดี ๆ ตอนสิ้นปี</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>อ่านด้านหน้าด้วยเมื่ออ่านด้านหลัง</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>แสดงด้านหลังหลังอ่าน</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>อ่านวนซ้ำ</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>จำนวนรอบ</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>เสียงด้านหน้า</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>เสียงด้านหลัง</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>ตั้งจำนวนรอบ</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>เลือกเสียง</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>นำลิงก์การ์ดออก</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>การนำลิงก์ออกจะลบความสัมพันธ์ระหว่างการ์ด</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>เลือกการ์ด</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@การ์ด</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>สำรับ/การ์ด</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>แตะเพื่อเพิ่มการ์ด</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>หน้านี้ช่วยให้คุณเชื่อมการ์ดเป็นกราฟความรู้ของตัวเอง แตะการ์ดเพื่อเลือก แตะสองครั้งเพื่อดู กดค้างเพื่อนำลิงก์ออก แตะ + เพื่อลิงก์การ์ดกับการ์ดที่เลือก</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>แตะสำรับเพื่อเลือก แตะสองครั้งเพื่อดูการ์ด กดค้างเพื่อลบ แตะ + เพื่อสร้างสำรับย่อย แตะ + สองครั้งเพื่อเพิ่มการ์ดลงในสำรับที่เลือก</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>อังกฤษ</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>เกาหลี</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>อาหรับ</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>เยอรมัน</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>แทรกไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>แปลง</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>กำลังดึงเสียง…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>ยังไม่มีการสร้างเสียงพูด</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>กำลังดาวน์โหลดรูปภาพ</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>ข้อความยาวเกินไป: ไม่เกิน 150 ตัวอักษร</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>ยังไม่ได้ตั้งค่าบริการรูปภาพ</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>ไม่พบกล้อง</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>โปรดอนุญาตให้เข้าถึงคลังรูปภาพ</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>เข้าถึงคลังรูปภาพไม่ได้</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>ข้อความเติมคำ</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>การปิดบังรูปภาพ</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>บนคลาวด์มีข้อมูลอยู่แล้ว: เลือกวิธีซิงค์</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>กำลังโหลดอันดับ…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>โหลดอันดับไม่ได้ โปรดลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>อันดับจะแสดงเมื่อมีผู้ที่มีวันเรียนครบสามคน</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>1 คือจริง 0 คือเท็จ</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>เติมคำด้วย {{c1::ข้อความที่ซ่อน}}</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>หมายเลขตัวเลือกที่ถูก คั่นด้วยจุลภาค เช่น 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>หนึ่งตัวเลือกต่อบรรทัด ไม่ต้องมี A, B, C, D</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>ประเด็นที่เกี่ยวข้อง (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>บันทึกย่อ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>สร้างอัตโนมัติ คุณแก้ไขได้</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>คำอธิบาย (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>ป้อนคำหรือประโยค</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>ป้อนคำตอบ</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>ป้อนคำถาม</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>ป้อนคำถาม</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>คั่นตัวเลือกด้วย || ไม่ต้องมี A, B, C, D</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. แก้ไขข้อบกพร่องสำคัญ</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>ค้นหาความหมาย</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>กำลังอ่านไฟล์</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>สร้างเมื่อ: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>อัปเดตเมื่อ: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>จำนวนครั้งที่เรียน: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>ประวัติการเรียน:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, คำตอบ: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>เรียนเมื่อ: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>การ์ดจาก PDF</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>การ์ดด่วน</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>เลือกสำรับ (ถ้าไม่เลือกจะสร้างสำรับใหม่)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>อัปโหลดไฟล์ PDF</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>ทีละหน้า</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>สร้างการ์ดด่วนไหม?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>การ์ดด่วนจะเปลี่ยนทุกหน้าของ PDF เป็นการ์ดเรียนหนึ่งใบ</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>สร้างเลย</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>กำลังสร้างการ์ด…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>เลือกไฟล์ PDF ก่อน</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>เปิดไฟล์ PDF นี้ไม่ได้</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>การ์ดจากรูปภาพ</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>สร้างการ์ดแล้ว</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>โครงร่าง OPML หรือผังความคิด</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>ลบการ์ดที่เลือกทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>การ์ดที่พักไว้จะไม่ถูกจัดตารางเรียนอีก</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>พักการ์ดที่เลือกทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>เปลี่ยนเทมเพลตของการ์ดที่เลือกทั้งหมดไหม?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>การ์ดจะแสดงด้วยเทมเพลตที่เลือก บางฟิลด์อาจไม่แสดงอีก</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>คัดลอกการ์ดที่เลือกไหม?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>การคัดลอกจะสร้างการ์ดใหม่ที่มีเนื้อหาเดียวกัน</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>โปรดอ่านข้อตกลงผู้ใช้</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>与</source>
        <translation> และ </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>อ่าน </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>ไม่ยอมรับ</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>ยินดีต้อนรับสู่แอป Morvane</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>ตามข้อกำหนดทางกฎหมายล่าสุด เราได้จัดทำข้อตกลงผู้ใช้และนโยบายความเป็นส่วนตัว โปรดอ่านอย่างละเอียดและตรวจสอบว่าคุณเข้าใจเงื่อนไข เมื่อใช้ผลิตภัณฑ์หรือบริการของเรา คุณจะให้ข้อมูลส่วนบุคคลและเนื้อหาที่เกี่ยวข้องกับฟีเจอร์ที่ใช้ (ซึ่งอาจรวมถึงข้อมูลอุปกรณ์ เนื้อหาที่เผยแพร่ และข้อมูลของบริการ SDK ของบุคคลที่สาม)</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> โดยสรุป: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. เพื่อให้คุณเผยแพร่เนื้อหาได้ เราอาจขอสิทธิ์เข้าถึงพื้นที่เก็บข้อมูล ไมโครโฟน กล้อง และรูปภาพของคุณ </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. เพื่อค้นหาข้อบกพร่อง เราขออนุญาตเก็บข้อมูลอุปกรณ์และบันทึกการทำงาน </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. เพื่อใช้บริการเครือข่าย เราขอสิทธิ์เข้าถึง Wi-Fi และข้อมูลมือถือ</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. คุณดู แก้ไข และลบข้อมูลส่วนบุคคลของคุณได้ และเรามีช่องทางปิดบัญชีและร้องเรียน </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. เราปกป้องข้อมูลส่วนบุคคลของคุณด้วยมาตรการความปลอดภัย และจะไม่รับข้อมูลจากบุคคลที่สาม แบ่งปัน หรือส่งต่อโดยไม่ได้รับความยินยอม การเลือก ยอมรับ หมายความว่าคุณได้อ่านและยอมรับข้อตกลงผู้ใช้และนโยบายความเป็นส่วนตัวของเราแล้ว</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>กำลังรับคิวอาร์โค้ดเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>ป้ายสี</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>เลือกหลายรายการ</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>เลิกเลือก</translation>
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
        <translation>ยังไม่ได้เลือกการ์ด</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>การ์ดในโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>ใช้ลำดับนี้</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>จำนวนทบทวนสูงสุดต่อวัน</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>จำนวนการ์ดใหม่สูงสุดต่อวัน</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>เมื่อเรียนต่อ การ์ดใหม่และการทบทวนจะถูกจัดตารางด้วยขีดจำกัดเริ่มต้น</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>ความจำแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>ป้อนตัวเลขคั่นด้วยช่องว่าง</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>ป้อนช่วงเป็นวัน</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>ป้อนความง่ายเริ่มต้น</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>ป้อนตัวคูณช่วง</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>ป้อนขั้นหลังลืม</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>ช่วงใหม่</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>ทางลัด: Ctrl+S บันทึก, Ctrl+T แทรกรูปภาพ, Ctrl+W ข้อความเติมคำ, Ctrl+B ตัวหนา</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>การลบแท็กจะนำแท็กออกจากการ์ดนี้</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>ลบแท็กนี้ไหม?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>หากต้องการแก้ไขบนเว็บ ไปที่ </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>บันทึกรูปภาพไม่ได้: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>รูปภาพใหญ่กว่า 20 MB</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>ป้อนข้อความ</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>ไม่รองรับรูปแบบไฟล์นี้</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>เลือกสำรับ</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>แก้ไขสไตล์</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>ชื่อเทมเพลต</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>โค้ดเทมเพลตด้านหน้า</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>โค้ดเทมเพลตด้านหลัง</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>สไตล์ (CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>ป้อนคำค้น</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>เทมเพลตถาม-ตอบพื้นฐานที่มีสองฟิลด์ คือคำถามและคำตอบ คำถามอยู่ด้านหน้า คำตอบอยู่ด้านหลัง</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>สำหรับคำถามปรนัย มีสี่ฟิลด์ ได้แก่ คำถาม ตัวเลือก คำตอบ และคำอธิบาย ไม่ต้องใส่ A, B, C, D หน้าตัวเลือก ให้เขียนหนึ่งตัวเลือกต่อบรรทัด</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>คำถามเติมคำใช้รูปแบบ {{c1::เนื้อหาที่ซ่อน}} เป็นช่องว่าง คลิกเพื่อเปิดเนื้อหาที่ซ่อนไว้</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>สำหรับคำถามปรนัย มีสี่ฟิลด์ ได้แก่ คำถาม ตัวเลือก คำตอบ และคำอธิบาย ไม่ต้องใส่ A, B, C, D หน้าตัวเลือก ให้คั่นแต่ละตัวเลือกด้วย ||</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>เทมเพลตบันทึกความรู้ มีสี่ฟิลด์ ได้แก่ คำถาม คำตอบ บันทึกย่อ และประเด็นความรู้ที่เกี่ยวข้อง</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>คำถามถูกหรือผิด</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>หลังกรอกคำศัพท์ ความหมายและการออกเสียงจะถูกสร้างให้อัตโนมัติ</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>ยังไม่มีแท็ก</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>การลบแท็กจะนำแท็กออกจากการ์ดทุกใบที่มีแท็กนี้</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>คุณเรียนกับ Morvane มาแล้ว %1 วัน และเรียนการ์ดไปแล้ว %2 ใบ</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>อัปโหลดไม่สำเร็จ</translation>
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
        <translation>ซิงค์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>ประวัติการเรียน</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>ไม่มีข้อความบันทึก</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>จีน - หญิง</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>จีน - ชาย</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>จีน - สไตล์คลาสสิก หญิง</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>จีน - สำเนียงตะวันออกเฉียงเหนือ ชาย</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>จีน - นักเล่าเรื่อง ชาย</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>อังกฤษ (สหรัฐฯ) - หญิง</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>อังกฤษ (สหรัฐฯ) - ชาย</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>ญี่ปุ่น - หญิง</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>ญี่ปุ่น - ชาย</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>หญิง</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>ชาย</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>การบันทึกเสียงที่ลบแล้วกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>ลบการบันทึกเสียงไหม?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>ใหม่ %1  กำลังเรียน %2  ทบทวน %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>พื้นที่ดิสก์ไม่พอ</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>ข้อผิดพลาดของเครือข่าย</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>เบราว์เซอร์นี้เล่นเสียงไม่ได้</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>ไม่พบเทมเพลต</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>ไม่พบชนิดบันทึก</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>ส่งอีเมลถึงเรา</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>อีเมล: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>เข้าสู่ระบบด้วยอีเมล</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>ส่งรหัสแล้ว โปรดตรวจสอบอีเมล</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 วิ</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1 วิ</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>อัปโหลด %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>ดาวน์โหลด %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>คำถาม</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>ความรู้ที่เกี่ยวข้อง</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>ความหมาย</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>การออกเสียง</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>คำแปล</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>ฝรั่งเศส (ฝรั่งเศส)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>อาหรับ (ซาอุดีอาระเบีย)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>เยอรมัน (เยอรมนี)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>สเปน (สเปน)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>สำรับเริ่มต้น</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>คู่มือการใช้ Morvane</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. Morvane ทำอะไรได้บ้าง?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane จัดเวลาทบทวนการ์ดแต่ละใบด้วยการทบทวนแบบเว้นระยะตามเส้นโค้งการลืม เพื่อให้สิ่งที่เรียนค่อย ๆ เข้าสู่ความจำระยะยาว (อ่านจบแล้วลบการ์ดนี้ได้)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. ตั้งค่าการจำใน Morvane อย่างไร เช่น จำนวนการ์ดใหม่และการ์ดทบทวนต่อวัน และทำให้การทบทวนถี่ขึ้นได้อย่างไร?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>ในหน้าชุดการ์ด ปุ่ม “เพิ่มเติม” มุมขวาบนจะเปิดการตั้งค่าชุดการ์ด แผนการเรียนในนั้นตั้งอัลกอริทึมการจำได้ในขั้นเดียว ตั้งแต่ความจำระยะยาวจนถึงทบทวนเข้มข้น ซึ่งทบทวนถี่ขึ้นตามลำดับ ส่วนการตั้งค่าขั้นสูงกำหนดช่วงเวลาของการ์ดใหม่และการ์ดทบทวนได้ทีละรายการ (อ่านจบแล้วลบการ์ดนี้ได้)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. ฟังก์ชันที่ใช้บ่อยของ Morvane:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>ใช้การซิงค์อย่างไร?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>ตั้งค่าการอ่านออกเสียงอย่างไร?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>ซิงค์: แตะวงกลมด้านบนของหน้าแรกเพื่อเริ่มซิงค์เอง ต้องซิงค์ทั้งสองเครื่อง โดยซิงค์เครื่องที่มีการ์ดหรือใช้ล่าสุดก่อน</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>อ่านออกเสียง: ในหน้าเรียน เปิด “เพิ่มเติม” → “ตั้งค่าการเรียน” → “ตั้งค่าการอ่านออกเสียง” แล้วเลือกภาษาให้ด้านหน้าและด้านหลังได้อย่างละหนึ่งภาษา ในตั้งค่าการเรียนยังมีสวิตช์ที่เปิดแล้วจะแสดงตัวควบคุมเสียงแบบเต็ม และอ่านต่อได้แม้ล็อกหน้าจอ (อ่านจบแล้วลบการ์ดนี้ได้)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>บันทึกย่อ</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>ที่เกี่ยวข้อง</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = ถูก, 0 = ผิด</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n นาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n ครั้ง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n วัน</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>เวลาเรียน</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>ไม่มีบันทึกของการ์ดนี้</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>ไม่มีการ์ดนี้</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>ไม่พบบันทึก</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>ไฟล์คอลเลกชันเสียหาย จึงสร้างคอลเลกชันใหม่และย้ายไฟล์เดิมไปที่ %1</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>นำเข้าสื่อบางส่วนไม่ได้</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>สร้างการ์ดแล้ว แต่เนื้อหาบางส่วนไม่อยู่ในรูปแบบที่คาดไว้</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>นำเข้าแล้ว</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>โน้ตใหม่: %1 · การ์ดใหม่: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>ไม่มีรายการใหม่</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>กำลังนำเข้าสื่อ…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>กำลังนำเข้าบันทึก %1</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>กำลังนำเข้าการ์ด %1</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>กำลังประมวลผลไฟล์สื่อ %1</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>โปรดนำเข้าไฟล์ .apkg</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>เนื้อหาของไฟล์เสียหาย</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>ข้อความยาวเกินไป</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>ข้อความที่ยาวเกิน 500 ตัวอักษรอ่านออกเสียงไม่ได้</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>ดึงเสียงไม่ได้</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>เล่นเสียงไม่ได้</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>อัปโหลดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>ซิงค์คอลเลกชันแล้ว</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>ซิงค์คอลเลกชันแล้ว แต่ตรวจสอบกับบริการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>ตรวจสอบข้อมูล</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>เก็บการ์ดไว้ในรายการโปรด %n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>ทั้งหมด %n โฟลเดอร์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>การ์ดทั้งหมด %n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>ทั้งหมด %n บันทึก</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>การ์ดทั้งหมด %n ใบ</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>ลองทำสิ่งนี้ในแอปมือถือ</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>ถาม-ตอบพื้นฐาน</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>คำถามปรนัย</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>เติมคำ</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>คำถามปรนัย 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>บันทึกความรู้</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>ถูกหรือผิด</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>การ์ดคำศัพท์</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>ถาม-ตอบ</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>เติมคำ</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>ถูกผิด</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>คำศัพท์</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: กำลังอัปโหลด %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>ทั้งหมด %n ไฟล์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>ไฟล์ที่ไม่ได้ใช้ %n ไฟล์ รวม %1 จะถูกย้ายไปถังขยะและเก็บไว้ %2 วัน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>ผู้เรียน %n คน </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n คะแนน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>การ์ดทั้งหมด %n ใบ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>ยังมีบันทึก %n รายการที่ใช้ชนิดบันทึกนี้ จึงลบไม่ได้</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>รายการสำรับ</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>คุณเรียนกับ Morvane มาแล้ว %1 เรียนไปแล้ว %2</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n วัน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n ใบ</numerusform>
        </translation>
    </message>
</context>
</TS>
