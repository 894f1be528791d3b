<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Morvane</name>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但它的窗口无法在这里显示。</source>
        <translation>Morvane이 이미 데이터 폴더 %1을(를) 사용 중이지만 그 창을 여기에 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Morvane 已在使用数据文件夹 %1，但没有应答。请关闭它后再启动。</source>
        <translation>Morvane이 이미 데이터 폴더 %1을(를) 사용 중이지만 응답하지 않습니다. 종료한 후 다시 시작하세요.</translation>
    </message>
    <message>
        <source>解锁高效学习新境界</source>
        <translation>효율적인 학습의 새로운 경지</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>스토어</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>내 정보</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>感谢您一直在使用我们！❤️❤️️</source>
        <translation>함께해 주셔서 감사합니다! ❤️❤️️</translation>
    </message>
    <message>
        <source>如果我们的应用帮助了你，请花一点时间给我们一个评价！</source>
        <translation>앱이 도움이 되었다면 잠시 시간을 내어 평가해 주세요!</translation>
    </message>
    <message>
        <source>您的好评，都是我们前进的动力！</source>
        <translation>좋은 리뷰 하나하나가 큰 힘이 됩니다!</translation>
    </message>
    <message>
        <source>好呀，评分！</source>
        <translation>평가하기!</translation>
    </message>
    <message>
        <source>再想想</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>记忆库来自更新版本的 Morvane</source>
        <translation>컬렉션이 더 새로운 Morvane에서 만들어졌습니다</translation>
    </message>
    <message>
        <source>记忆库文件 %1 由更新版本的 Morvane 写入，这个版本无法打开它。文件保持原样，未做任何改动。请安装最新版本后再试。</source>
        <translation>컬렉션 파일 %1은(는) 더 새로운 버전의 Morvane이 작성하여 이 버전에서는 열 수 없습니다. 파일은 그대로 두었습니다. 최신 버전을 설치한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>这不是 Morvane 的记忆库</source>
        <translation>Morvane 컬렉션이 아닙니다</translation>
    </message>
    <message>
        <source>文件 %1 是其他程序的数据库，不是记忆库。文件保持原样，未做任何改动。请把它移走后重试。</source>
        <translation>파일 %1은(는) 컬렉션이 아니라 다른 프로그램의 데이터베이스입니다. 파일은 그대로 두었습니다. 다른 곳으로 옮긴 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>记忆库无法打开</source>
        <translation>컬렉션을 열 수 없습니다</translation>
    </message>
    <message>
        <source>记忆库数据已损坏：</source>
        <translation>컬렉션 데이터가 손상되었습니다: </translation>
    </message>
    <message>
        <source>记忆库文件 %1 无法打开。文件保持原样，未做任何改动。</source>
        <translation>컬렉션 파일 %1을(를) 열 수 없습니다. 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>记忆库已损坏，已移到备份文件夹</source>
        <translation>컬렉션이 손상되어 따로 옮겨 두었습니다</translation>
    </message>
    <message>
        <source>记忆库文件缺少设置数据，无法使用。原文件已移到 %1，并已新建一个记忆库。</source>
        <translation>컬렉션 파일에 설정이 없어 사용할 수 없습니다. %1(으)로 옮기고 새 컬렉션을 만들었습니다.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>制卡</source>
        <translation>카드 만들기</translation>
    </message>
    <message>
        <source> 忘记 </source>
        <translation> 다시 </translation>
    </message>
    <message>
        <source> 困难 </source>
        <translation> 어려움 </translation>
    </message>
    <message>
        <source> 一般 </source>
        <translation> 보통 </translation>
    </message>
    <message>
        <source> 简单 </source>
        <translation> 쉬움 </translation>
    </message>
    <message>
        <source>忘记</source>
        <translation>다시</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>挖空</source>
        <translation>가리기</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>忘记了</source>
        <translation>잊음</translation>
    </message>
    <message>
        <source>学会了</source>
        <translation>외움</translation>
    </message>
    <message>
        <source>没有可执行的操作</source>
        <translation>실행 취소할 항목이 없습니다</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>정답 보기</translation>
    </message>
    <message>
        <source>旗标</source>
        <translation>깃발</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>新 </source>
        <translation>새 카드 </translation>
    </message>
    <message>
        <source>学 </source>
        <translation>학습 중 </translation>
    </message>
    <message>
        <source>复 </source>
        <translation>복습 </translation>
    </message>
    <message>
        <source>标记</source>
        <translation>깃발</translation>
    </message>
    <message>
        <source>无色</source>
        <translation>색 없음</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>学习设置</source>
        <translation>학습 설정</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>分享知识卡片</source>
        <translation>카드 공유</translation>
    </message>
    <message>
        <source>朗读设置</source>
        <translation>읽어 주기 설정</translation>
    </message>
    <message>
        <source>布局样式</source>
        <translation>레이아웃 스타일</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>分屏画板</source>
        <translation>분할 그림판</translation>
    </message>
    <message>
        <source>正反面互换</source>
        <translation>앞면과 뒷면 바꾸기</translation>
    </message>
    <message>
        <source>自动播放内置音频</source>
        <translation>카드 오디오 자동 재생</translation>
    </message>
    <message>
        <source>双击切换正反面</source>
        <translation>두 번 탭하여 카드 뒤집기</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>단축키 설정</translation>
    </message>
    <message>
        <source>快捷键操作列表</source>
        <translation>단축 동작</translation>
    </message>
    <message>
        <source>手势控制</source>
        <translation>제스처</translation>
    </message>
    <message>
        <source>虚拟摇杆</source>
        <translation>조이스틱</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>游戏手柄</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>启用手势快捷控制</source>
        <translation>제스처 단축키 사용</translation>
    </message>
    <message>
        <source>启用虚拟遥感控制</source>
        <translation>화면 조이스틱 사용</translation>
    </message>
    <message>
        <source>启用键盘按键控制</source>
        <translation>키보드 단축키 사용</translation>
    </message>
    <message>
        <source>启用游戏手柄控制</source>
        <translation>게임패드 조작 사용</translation>
    </message>
    <message>
        <source>校准按键</source>
        <translation>버튼 보정</translation>
    </message>
    <message>
        <source>（已有默认配置，如无效请校准）</source>
        <translation>(기본값이 설정되어 있습니다. 작동하지 않으면 보정하세요)</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>已校准</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>当前默认操作不能修改</source>
        <translation>이 기본 동작은 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>请确定连接好手柄后，在3秒内按</source>
        <translation>게임패드가 연결되어 있는지 확인한 후 3초 안에 </translation>
    </message>
    <message>
        <source>键</source>
        <translation> 버튼을 누르세요</translation>
    </message>
    <message>
        <source>左滑低角度</source>
        <translation>왼쪽으로 스와이프, 낮은 각도</translation>
    </message>
    <message>
        <source>左滑高角度</source>
        <translation>왼쪽으로 스와이프, 높은 각도</translation>
    </message>
    <message>
        <source>右滑低角度</source>
        <translation>오른쪽으로 스와이프, 낮은 각도</translation>
    </message>
    <message>
        <source>右滑高角度</source>
        <translation>오른쪽으로 스와이프, 높은 각도</translation>
    </message>
    <message>
        <source>卡片左侧双击</source>
        <translation>카드 왼쪽 가장자리 두 번 탭</translation>
    </message>
    <message>
        <source>卡片右侧双击</source>
        <translation>카드 오른쪽 가장자리 두 번 탭</translation>
    </message>
    <message>
        <source>卡片底部双击</source>
        <translation>카드 아래쪽 두 번 탭</translation>
    </message>
    <message>
        <source>单击</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>두 번 탭</translation>
    </message>
    <message>
        <source>左移动</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>上移动</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>右移动</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>下移动</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>左箭头</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>右箭头</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>上箭头</source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>下箭头</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>上</source>
        <translation>위</translation>
    </message>
    <message>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>下</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>동작 없음</translation>
    </message>
    <message>
        <source>切换正反面</source>
        <translation>카드 뒤집기</translation>
    </message>
    <message>
        <source>回答忘记</source>
        <translation>'다시'로 답하기</translation>
    </message>
    <message>
        <source>回答困难</source>
        <translation>'어려움'으로 답하기</translation>
    </message>
    <message>
        <source>回答一般</source>
        <translation>'보통'으로 답하기</translation>
    </message>
    <message>
        <source>回答简单</source>
        <translation>'쉬움'으로 답하기</translation>
    </message>
    <message>
        <source>停学/恢复卡片</source>
        <translation>카드 보류/재개</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>마지막 단계 실행 취소</translation>
    </message>
    <message>
        <source>编辑卡片</source>
        <translation>카드 편집</translation>
    </message>
    <message>
        <source>朗读卡片</source>
        <translation>카드 읽어 주기</translation>
    </message>
    <message>
        <source>向上滚动页面</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>向下滚动页面</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>随机挖空</source>
        <translation>빈칸 무작위 가리기</translation>
    </message>
    <message>
        <source>翻转动画</source>
        <translation>뒤집기 애니메이션</translation>
    </message>
    <message>
        <source>背面自动显示挖空</source>
        <translation>뒷면에 빈칸 정답 표시</translation>
    </message>
    <message>
        <source>删除卡片</source>
        <translation>카드 삭제</translation>
    </message>
    <message>
        <source>暂停学习</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>恢复学习</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>重置为新卡</source>
        <translation>새 카드로 재설정</translation>
    </message>
    <message>
        <source>删除这张卡片</source>
        <translation>이 카드 삭제</translation>
    </message>
    <message>
        <source>删除这张卡片这张卡片相关的笔记均会被删除</source>
        <translation>이 카드와 메모가 삭제됩니다</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>恢复学习此卡？</source>
        <translation>이 카드를 재개할까요?</translation>
    </message>
    <message>
        <source>暂停学习此卡片?</source>
        <translation>이 카드를 보류할까요?</translation>
    </message>
    <message>
        <source>恢复学习卡片将重新安排学习此卡</source>
        <translation>카드가 다시 일정에 포함됩니다</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排本卡片的学习</source>
        <translation>카드가 더 이상 일정에 포함되지 않습니다</translation>
    </message>
    <message>
        <source>确认暂停</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <comment>backup</comment>
        <translation>복원</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>以#号开头可以搜索标签</source>
        <translation>#으로 시작하면 태그를 검색합니다</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>请选择筛选条件</source>
        <translation>필터를 선택하세요</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>忘记次数</source>
        <translation>실패 횟수</translation>
    </message>
    <message>
        <source>掌握程度</source>
        <translation>숙련도</translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>when the cards were studied</comment>
        <translation>학습함</translation>
    </message>
    <message>
        <source>回答选择</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>近半年</source>
        <translation>최근 6개월</translation>
    </message>
    <message>
        <source>近一年</source>
        <translation>지난해</translation>
    </message>
    <message>
        <source>小于等于3次</source>
        <translation>3회 이하</translation>
    </message>
    <message>
        <source>大于3次</source>
        <translation>3회 초과</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>未收藏</source>
        <translation>즐겨찾기 아님</translation>
    </message>
    <message>
        <source>已收藏</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>疑难</source>
        <translation>어려운 카드</translation>
    </message>
    <message>
        <source>重置为新卡会导致此卡之前的学习记录清空</source>
        <translation>재설정하면 이 카드의 학습 기록이 지워집니다</translation>
    </message>
    <message>
        <source>全屏学习</source>
        <translation>전체 화면 학습</translation>
    </message>
    <message>
        <source>内置音频显示播放器</source>
        <translation>카드 오디오 플레이어 표시</translation>
    </message>
    <message>
        <source>朗读显示播放控制器</source>
        <translation>읽어 주기 플레이어 표시</translation>
    </message>
    <message>
        <source>添加笔记</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>请输入笔记</source>
        <translation>메모 입력</translation>
    </message>
    <message>
        <source>智能助记</source>
        <translation>AI 암기 도우미</translation>
    </message>
    <message>
        <source>智能助记</source>
        <comment>tab of the AI sheet</comment>
        <translation>AI</translation>
    </message>
    <message>
        <source>朗读选中内容</source>
        <translation>선택 부분 읽어 주기</translation>
    </message>
    <message>
        <source>正在生成…</source>
        <translation>생성 중…</translation>
    </message>
    <message>
        <source>智能助记获取失败，请稍后重试</source>
        <translation>설명을 가져오지 못했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>内容精学</source>
        <translation>카드 텍스트</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>无法开始录音</source>
        <translation>녹음을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>扫描二维码</source>
        <translation>QR 코드 스캔</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>사진 저장</translation>
    </message>
    <message>
        <source>AI服务未配置</source>
        <translation>AI 서비스가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>卡片布局</source>
        <translation>카드 레이아웃</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>위</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>文字对齐</source>
        <translation>텍스트 정렬</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>米黄</source>
        <translation>크림색</translation>
    </message>
    <message>
        <source>浅绿</source>
        <translation>연두색</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>야간</translation>
    </message>
    <message>
        <source>自动朗读</source>
        <translation>자동으로 읽어 주기</translation>
    </message>
    <message>
        <source>读完翻到背面</source>
        <translation>읽은 후 뒷면 표시</translation>
    </message>
    <message>
        <source>朗读背面内容</source>
        <translation>뒷면도 읽기</translation>
    </message>
    <message>
        <source>循环朗读</source>
        <translation>반복해서 읽기</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>朗读速度</source>
        <translation>읽기 속도</translation>
    </message>
    <message>
        <source>正面声音</source>
        <translation>앞면 음성</translation>
    </message>
    <message>
        <source>背面声音</source>
        <translation>뒷면 음성</translation>
    </message>
    <message>
        <source>顺序</source>
        <translation>순서대로</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Loading~</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>分钟后</source>
        <translation>분</translation>
    </message>
    <message>
        <source>小时后 </source>
        <translation>시간</translation>
    </message>
    <message>
        <source>天后</source>
        <translation>일</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>标签已移除～</source>
        <translation>태그를 제거했습니다</translation>
    </message>
    <message>
        <source>没找到对应的笔记</source>
        <translation>메모를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>搜索/添加</source>
        <translation>검색/추가</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>编辑模板</source>
        <translation>템플릿 편집</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>已添加相同标签</source>
        <translation>이미 추가된 태그입니다</translation>
    </message>
    <message>
        <source>卡片页面出错，已显示纯文本</source>
        <translation>카드 페이지를 표시하지 못해 텍스트로 보여 줍니다</translation>
    </message>
    <message>
        <source>双链</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>请输入标签</source>
        <translation>태그 입력</translation>
    </message>
    <message>
        <source>同标签卡片</source>
        <translation>이 태그가 있는 카드</translation>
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
        <translation>연결 대상 </translation>
    </message>
    <message>
        <source>被链接</source>
        <translation>연결 출처 </translation>
    </message>
    <message numerus="yes">
        <source>链接%n张</source>
        <translation>
            <numerusform>연결 대상 %n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>被链接%n张</source>
        <translation>
            <numerusform>연결 출처 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>张</source>
        <translation>장</translation>
    </message>
    <message>
        <source>张</source>
        <comment>unit after a number with decimals</comment>
        <translation>장</translation>
    </message>
    <message>
        <source>显示问题</source>
        <translation>질문 보기</translation>
    </message>
    <message>
        <source>卡片浏览</source>
        <translation>카드 둘러보기</translation>
    </message>
    <message>
        <source>新卡片</source>
        <translation>새 카드</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>已掌握</source>
        <translation>숙달</translation>
    </message>
    <message>
        <source>新卡</source>
        <comment>one card's state</comment>
        <translation>새 카드</translation>
    </message>
    <message>
        <source>学习中</source>
        <comment>one card's state</comment>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>复习卡</source>
        <comment>one card's state</comment>
        <translation>복습</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <comment>one card's state</comment>
        <translation>어려운 카드</translation>
    </message>
    <message>
        <source>停学</source>
        <comment>one card's state</comment>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>已掌握</source>
        <comment>one card's state</comment>
        <translation>숙달</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>복습 중</translation>
    </message>
    <message>
        <source>今天到期</source>
        <translation>오늘 예정</translation>
    </message>
    <message>
        <source>%1天后到期</source>
        <translation>%1일 후 예정</translation>
    </message>
    <message>
        <source>该模板下还有%1条笔记，无法删除</source>
        <translation>메모 %1개가 아직 이 메모 유형을 사용하므로 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>清除成功，%1个仍有笔记在用的模板已保留</source>
        <translation>정리했습니다. 메모가 사용 중인 메모 유형 %1개는 남겨 두었습니다</translation>
    </message>
    <message numerus="yes">
        <source>清除成功，%n个仍有笔记在用的模板已保留</source>
        <translation>
            <numerusform>정리했습니다. 메모가 사용 중인 메모 유형 %n개는 남겨 두었습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入有效的数值</source>
        <translation>올바른 값을 입력하세요</translation>
    </message>
    <message>
        <source>云同步中...</source>
        <translation>동기화 중...</translation>
    </message>
    <message>
        <source>上传数据中</source>
        <translation>데이터 업로드 중</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드 중 </translation>
    </message>
    <message>
        <source>下载数据中</source>
        <translation>데이터 다운로드 중</translation>
    </message>
    <message>
        <source>提交数据中～</source>
        <translation>데이터 반영 중</translation>
    </message>
    <message>
        <source>上传本地数据</source>
        <translation>로컬 데이터 업로드</translation>
    </message>
    <message>
        <source>以本地数据为基准进行操作</source>
        <translation>로컬 데이터를 기준으로 사용</translation>
    </message>
    <message>
        <source>下载云端数据</source>
        <translation>클라우드 데이터 다운로드</translation>
    </message>
    <message>
        <source>以云端数据为基准进行操作</source>
        <translation>클라우드 데이터를 기준으로 사용</translation>
    </message>
    <message>
        <source>合并两端的数据（推荐）</source>
        <translation>양쪽 병합(권장)</translation>
    </message>
    <message>
        <source>合并云端与本地数据</source>
        <translation>클라우드와 로컬 데이터를 병합</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>코드 받기</translation>
    </message>
    <message>
        <source>其他方式登录</source>
        <translation>다른 로그인 방법</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>다음 내용을 읽었으며 동의합니다: </translation>
    </message>
    <message>
        <source>《用户协议》</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>和</source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>请同意用户协议和隐私协议</source>
        <translation>이용 약관과 개인정보 처리방침에 동의해 주세요</translation>
    </message>
    <message>
        <source>请输入正确的手机号～</source>
        <translation>올바른 전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>请输入正确的手机号</source>
        <translation>올바른 전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>本地服务不发送短信或邮件，验证码写在服务日志中：</source>
        <translation>로컬 서비스는 문자나 이메일을 보내지 않습니다. 코드는 서비스 로그에 기록됩니다: </translation>
    </message>
    <message>
        <source>未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL</source>
        <translation>서비스 주소가 설정되지 않았습니다. scripts/run.sh로 시작하거나 MORVANE_SERVICE_URL을 설정하세요</translation>
    </message>
    <message>
        <source>学习</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>今日新卡</source>
        <translation>오늘의 새 카드</translation>
    </message>
    <message>
        <source>今日待复习</source>
        <translation>오늘 예정</translation>
    </message>
    <message>
        <source>今日已学分钟</source>
        <translation>오늘 학습 시간(분)</translation>
    </message>
    <message>
        <source> 开始学习 </source>
        <translation> 학습 시작 </translation>
    </message>
    <message>
        <source>增加学习量</source>
        <translation>더 학습하기</translation>
    </message>
    <message>
        <source>思维导图</source>
        <translation>마인드맵</translation>
    </message>
    <message>
        <source>知识图谱</source>
        <translation>지식 그래프</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>숙련도</translation>
    </message>
    <message>
        <source>随机练习</source>
        <translation>무작위 연습</translation>
    </message>
    <message>
        <source>今日卡片</source>
        <translation>오늘의 카드</translation>
    </message>
    <message>
        <source>今日待学</source>
        <translation>학습할 카드</translation>
    </message>
    <message>
        <source>请至少保留一个记忆库</source>
        <translation>덱을 하나 이상 남겨 두세요</translation>
    </message>
    <message>
        <source>删除后所有的子记忆库和卡片均会被删除</source>
        <translation>삭제하면 하위 덱과 카드도 모두 삭제됩니다</translation>
    </message>
    <message>
        <source>删除 %1 ?</source>
        <translation>%1을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>새 카드</translation>
    </message>
    <message>
        <source>复习卡</source>
        <translation>복습</translation>
    </message>
    <message numerus="yes">
        <source>%n 已学天数</source>
        <translation>
            <numerusform>%n 학습 일수</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 新卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n 새 카드</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 复习卡</source>
        <comment>today's count on the home screen</comment>
        <translation>
            <numerusform>%n 복습</numerusform>
        </translation>
    </message>
    <message>
        <source>待复习</source>
        <translation>복습할 카드</translation>
    </message>
    <message>
        <source>开始学习</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>颜色标签</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>编辑记忆库</source>
        <translation>덱 편집</translation>
    </message>
    <message>
        <source>创建记忆库</source>
        <translation>덱 만들기</translation>
    </message>
    <message>
        <source>选择/上传封面</source>
        <translation>표지 선택 또는 업로드</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>正在同步过程中～</source>
        <translation>이미 동기화 중입니다</translation>
    </message>
    <message>
        <source>媒体同步完成</source>
        <translation>미디어 동기화 완료</translation>
    </message>
    <message>
        <source>云空间不足～</source>
        <translation>클라우드 공간이 부족합니다</translation>
    </message>
    <message>
        <source>文本导入</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Anki导入</source>
        <translation>Anki 패키지</translation>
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
        <translation>사진과 동영상</translation>
    </message>
    <message>
        <source>AI制卡</source>
        <translation>AI 카드</translation>
    </message>
    <message>
        <source>大纲导入</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>导入记忆库</source>
        <translation>덱 가져오기</translation>
    </message>
    <message>
        <source>相册选择</source>
        <translation>사진 선택</translation>
    </message>
    <message>
        <source>视频选择</source>
        <translation>동영상 선택</translation>
    </message>
    <message>
        <source>拍照获取</source>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>发布记忆库</source>
        <translation>덱 게시</translation>
    </message>
    <message>
        <source>近期难点</source>
        <translation>최근 어려운 카드</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>학습 기록</translation>
    </message>
    <message>
        <source>今日新增</source>
        <translation>오늘 추가</translation>
    </message>
    <message>
        <source>回答情况</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>색상 깃발</translation>
    </message>
    <message>
        <source>未学习</source>
        <translation>학습 안 함</translation>
    </message>
    <message>
        <source>学习进度</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>当前分类暂没有卡片</source>
        <translation>이 목록에는 아직 카드가 없습니다</translation>
    </message>
    <message>
        <source>没有可增加的卡片</source>
        <translation>추가할 카드가 없습니다</translation>
    </message>
    <message>
        <source>增加临时学习量</source>
        <translation>오늘 더 학습하기</translation>
    </message>
    <message>
        <source>增加临时新卡学习量</source>
        <translation>오늘 추가 새 카드</translation>
    </message>
    <message>
        <source>增加临时复习卡学习量</source>
        <translation>오늘 추가 복습 카드</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>请输入数字</source>
        <translation>숫자를 입력하세요</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>선택됨 </translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>批量删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>批量暂停</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>取消暂停</source>
        <translation>보류 해제</translation>
    </message>
    <message>
        <source>设为新卡</source>
        <translation>새 카드로 설정</translation>
    </message>
    <message>
        <source>批量复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>按创建时间排序</source>
        <translation>생성 시간순</translation>
    </message>
    <message>
        <source>字段编号排序</source>
        <translation>정렬 필드순</translation>
    </message>
    <message>
        <source>按卡片修改时间排序</source>
        <translation>카드 변경 시간순</translation>
    </message>
    <message>
        <source>按笔记修改时间排序</source>
        <translation>메모 변경 시간순</translation>
    </message>
    <message>
        <source>按到期时间排序</source>
        <translation>예정일순</translation>
    </message>
    <message>
        <source>按学习次数排序</source>
        <translation>복습 횟수순</translation>
    </message>
    <message>
        <source>按复习间隔排序</source>
        <translation>간격순</translation>
    </message>
    <message>
        <source>请选择要操作的卡片</source>
        <translation>먼저 카드를 선택하세요</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>媒体管理</source>
        <translation>미디어 파일</translation>
    </message>
    <message>
        <source>音频缓存</source>
        <translation>음성 캐시</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>清理未使用</source>
        <translation>사용하지 않는 파일 정리</translation>
    </message>
    <message>
        <source>共%1个文件</source>
        <translation>총 %1개 파일</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>创建时间：</source>
        <translation>생성일: </translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>播放所有</source>
        <translation>모두 재생</translation>
    </message>
    <message>
        <source>播放选中</source>
        <translation>선택 항목 재생</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>请选择要操作的文件</source>
        <translation>먼저 파일을 선택하세요</translation>
    </message>
    <message>
        <source>确定删除此媒体文件吗？</source>
        <translation>이 미디어 파일을 삭제할까요?</translation>
    </message>
    <message>
        <source>删除此媒体文件，将不可再找到了</source>
        <translation>삭제한 미디어 파일은 되찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>删除的文件将移到媒体文件夹中的 %1 文件夹，%2天后彻底删除</source>
        <translation>삭제한 파일은 미디어 파일 안의 %1 폴더로 옮겨지고 %2일 후 영구 삭제됩니다.</translation>
    </message>
    <message>
        <source>确定清理不需要的文件吗？</source>
        <translation>어떤 카드에도 필요 없는 파일을 정리할까요?</translation>
    </message>
    <message>
        <source>%1个未使用的文件，共%2，将移到回收文件夹并保留%3天</source>
        <translation>사용하지 않는 파일 %1개, 총 %2. 휴지통 폴더로 옮겨져 %3일 동안 보관됩니다.</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <translation>미디어 파일 정리 중</translation>
    </message>
    <message>
        <source>清理媒体文件中</source>
        <comment>progress of files being cleared</comment>
        <translation>파일 확인 중</translation>
    </message>
    <message>
        <source>清理成功</source>
        <translation>정리됨</translation>
    </message>
    <message>
        <source>没有未使用的媒体文件</source>
        <translation>사용하지 않는 미디어 파일이 없습니다</translation>
    </message>
    <message>
        <source>文件已移到 %1，%2天后彻底删除</source>
        <translation>파일을 %1(으)로 옮겼습니다. %2일 후 영구 삭제됩니다.</translation>
    </message>
    <message>
        <source>%1个文件无法删除</source>
        <translation>파일 %1개를 삭제하지 못했습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n个文件无法删除</source>
        <translation>
            <numerusform>파일 %n개를 삭제하지 못했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>确定要清楚所有缓存音频吗</source>
        <translation>캐시된 오디오를 모두 지울까요?</translation>
    </message>
    <message>
        <source>清除后，所有朗读内容需要重新加载音频</source>
        <translation>지우면 읽을 때마다 오디오를 다시 가져와야 합니다.</translation>
    </message>
    <message>
        <source>选择导出位置</source>
        <translation>내보낼 위치 선택</translation>
    </message>
    <message>
        <source>文件已经复制</source>
        <translation>파일을 복사했습니다</translation>
    </message>
    <message>
        <source>文件复制失败</source>
        <translation>파일을 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>没有可播放的音频</source>
        <translation>재생할 오디오가 없습니다</translation>
    </message>
    <message>
        <source>进度 %1/%2 </source>
        <translation>진행률 %1/%2 </translation>
    </message>
    <message>
        <source>确定删除此卡片？</source>
        <translation>이 카드를 삭제할까요?</translation>
    </message>
    <message>
        <source>删除卡片之后将无法找回</source>
        <translation>삭제한 카드는 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>重命名记忆库</source>
        <translation>덱 이름 바꾸기</translation>
    </message>
    <message>
        <source>创建子记忆库</source>
        <translation>새 하위 덱</translation>
    </message>
    <message>
        <source>上级记忆库</source>
        <translation>상위 덱</translation>
    </message>
    <message>
        <source>记忆库设置</source>
        <translation>덱 옵션</translation>
    </message>
    <message>
        <source>搜索卡片</source>
        <translation>카드 검색</translation>
    </message>
    <message>
        <source>搜索内容过长</source>
        <translation>검색어가 너무 깁니다</translation>
    </message>
    <message>
        <source>最少1个有效字符</source>
        <translation>한 글자 이상 입력하세요</translation>
    </message>
    <message>
        <source>最少1个字符</source>
        <translation>한 글자 이상 입력하세요</translation>
    </message>
    <message>
        <source>已经存在同名记忆库</source>
        <translation>같은 이름의 덱이 있습니다</translation>
    </message>
    <message>
        <source>有同名记忆库了</source>
        <translation>같은 이름의 덱이 있습니다</translation>
    </message>
    <message>
        <source>数据出错</source>
        <translation>데이터에 문제가 있습니다</translation>
    </message>
    <message>
        <source>数据错误了</source>
        <translation>데이터에 문제가 있습니다</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>사진</translation>
    </message>
    <message>
        <source> 录音 </source>
        <translation> 녹음 </translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>更换模板</source>
        <translation>메모 유형 변경</translation>
    </message>
    <message>
        <source>更换保存位置</source>
        <translation>덱 변경</translation>
    </message>
    <message>
        <source>保存成功～</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>没有可以保存的内容</source>
        <translation>저장할 내용이 없습니다</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>메모 유형 선택</translation>
    </message>
    <message>
        <source>选择一个记忆库</source>
        <translation>덱 선택</translation>
    </message>
    <message>
        <source>选择一个模板</source>
        <translation>메모 유형 선택</translation>
    </message>
    <message>
        <source>字段有</source>
        <translation>필드</translation>
    </message>
    <message>
        <source>选择记忆库</source>
        <translation>덱 선택</translation>
    </message>
    <message>
        <source>此文件为新版Anki格式，暂不支持导入。请在Anki导出时勾选“支持旧版本Anki”后重试~</source>
        <translation>이 파일은 새로운 Anki 형식을 사용하여 아직 가져올 수 없습니다. Anki에서 “이전 Anki 버전 지원”을 선택하고 다시 내보낸 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>无法解压文件</source>
        <translation>파일의 압축을 풀 수 없습니다</translation>
    </message>
    <message>
        <source>文件过大，无法导入~</source>
        <translation>파일이 너무 커서 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>压缩包解压后体积异常~</source>
        <translation>압축 파일의 압축 해제 크기가 비정상입니다</translation>
    </message>
    <message>
        <source>导入失败，未写入任何内容~</source>
        <translation>가져오기에 실패했습니다. 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>文本制卡</source>
        <translation>텍스트로 카드 만들기</translation>
    </message>
    <message>
        <source>上传Excel文件</source>
        <translation>Excel 파일 업로드</translation>
    </message>
    <message>
        <source>请按选择的模版类型，制作Excel表格，表格的列依次作为目标模版的各字段</source>
        <translation>선택한 템플릿에 맞게 시트를 구성하세요. 열이 템플릿의 필드를 순서대로 채웁니다</translation>
    </message>
    <message>
        <source>问答题格式</source>
        <translation>문답형 레이아웃</translation>
    </message>
    <message>
        <source>选择题1格式</source>
        <translation>객관식 레이아웃 1</translation>
    </message>
    <message>
        <source>挖空题格式</source>
        <translation>빈칸 채우기 레이아웃</translation>
    </message>
    <message>
        <source>选择题2格式</source>
        <translation>객관식 레이아웃 2</translation>
    </message>
    <message>
        <source>知识点格式</source>
        <translation>지식 포인트 레이아웃</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>불러오지 못했습니다</translation>
    </message>
    <message>
        <source>无法读取该Excel文件~</source>
        <translation>이 Excel 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>导入OPML大纲</source>
        <translation>OPML 개요 가져오기</translation>
    </message>
    <message>
        <source>选择一个记忆库(不选会新建一个)</source>
        <translation>덱 선택(선택하지 않으면 새로 만듭니다)</translation>
    </message>
    <message>
        <source>从第%1层级开始制卡，(%1以上层级都作为目录)</source>
        <translation>카드는 %1단계부터 시작합니다(%1단계보다 위는 덱이 됩니다)</translation>
    </message>
    <message>
        <source>上传文件(支持Xmind、幕布等OPML文件)</source>
        <translation>파일 업로드(Xmind, Mubu 등의 OPML 파일)</translation>
    </message>
    <message>
        <source>第 %1 层</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>请选择opml文件</source>
        <translation>.opml 파일을 선택하세요</translation>
    </message>
    <message>
        <source>请选择一个opml文件</source>
        <translation>OPML 파일을 선택하세요</translation>
    </message>
    <message>
        <source>批量制卡中</source>
        <translation>카드 만드는 중</translation>
    </message>
    <message>
        <source>记忆库大纲目录创建成功,请首页查看</source>
        <translation>개요의 덱을 만들었습니다. 홈에서 확인하세요</translation>
    </message>
    <message>
        <source>制卡出错</source>
        <translation>카드를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>制作出错,清检查是否已有相同记忆库</source>
        <translation>덱을 만들지 못했습니다. 같은 이름의 덱이 있는지 확인하세요</translation>
    </message>
    <message>
        <source>Word文档制卡</source>
        <translation>Word 문서로 카드 만들기</translation>
    </message>
    <message>
        <source>批量生成</source>
        <translation>모두 만들기</translation>
    </message>
    <message>
        <source>请点击内容</source>
        <translation>먼저 내용을 탭하세요</translation>
    </message>
    <message>
        <source>批量制卡成功！请在首页刷新查看～</source>
        <translation>카드를 만들었습니다! 홈을 새로 고치면 보입니다</translation>
    </message>
    <message>
        <source>开始制卡</source>
        <translation>카드 만들기</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>필드 구분자</translation>
    </message>
    <message>
        <source>请输入字段分割符</source>
        <translation>필드 구분자</translation>
    </message>
    <message>
        <source>卡片之间分隔符</source>
        <translation>카드 구분자</translation>
    </message>
    <message>
        <source>请按如下格式加文本内容</source>
        <translation>이 형식으로 텍스트를 입력하세요</translation>
    </message>
    <message>
        <source>导入.txt文本</source>
        <translation>.txt 파일 불러오기</translation>
    </message>
    <message>
        <source>批量制卡成功</source>
        <translation>카드를 만들었습니다</translation>
    </message>
    <message>
        <source>正在制卡</source>
        <translation>카드 만드는 중</translation>
    </message>
    <message>
        <source>文本内容为空</source>
        <translation>텍스트가 비어 있습니다</translation>
    </message>
    <message>
        <source>无法读取文件~</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白
//
《春晓》的作者是谁？**孟浩然</source>
        <translation>「정야사」의 작가는?** 이백
//
「춘효」의 작가는?**맹호연</translation>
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
        <translation>「정야사」의 작가는?**A. 이백
B. 두보
C. 왕유
D. 백거이**1**“침상 앞 밝은 달빛”은 이백의 「정야사」의 첫 구절입니다.
//
「춘망」의 작가는?**A. 이백
B. 두보
C. 왕유
D. 백거이**2**“나라는 무너져도 산하는 그대로”는 두보의 「춘망」의 첫 구절입니다.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。
//
《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。</source>
        <translation>「정야사」의 작가는 {{c1::이백}}입니다.** 이백은 자가 태백이고 스스로 청련거사라 불렀습니다.
//
「춘망」의 작가는 {{c1::두보}}입니다.**두보는 자가 자미이며 시성이라 불립니다.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**1**“床前明月光”出自李白的《静夜思》。
//
《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。</source>
        <translation>「정야사」의 작가는?**A. 이백||B. 두보||C. 왕유||D. 백거이**1**“침상 앞 밝은 달빛”은 이백의 「정야사」의 첫 구절입니다.
//
「춘망」의 작가는?**A. 이백||B. 두보||C. 왕유||D. 백거이**2**“나라는 무너져도 산하는 그대로”는 두보의 「춘망」의 첫 구절입니다.</translation>
    </message>
    <message>
        <source>《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。
//
《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。</source>
        <translation>「정야사」의 작가는?** 이백**이백의 대표작으로는 「장진주」, 「촉도난」 등이 있습니다.
//
「춘망」의 작가는?**두보**두보의 대표작으로는 ‘삼리’와 ‘삼별’ 등이 있습니다.</translation>
    </message>
    <message>
        <source>文本批量制卡</source>
        <translation>텍스트로 카드 만들기</translation>
    </message>
    <message>
        <source>(Anki导入)</source>
        <translation>(Anki 가져오기)</translation>
    </message>
    <message>
        <source>(点点制卡)</source>
        <translation>(문서로 만든 카드)</translation>
    </message>
    <message>
        <source>Excel制卡</source>
        <translation>Excel로 카드 만들기</translation>
    </message>
    <message>
        <source>图片/视频批量制卡</source>
        <translation>사진이나 동영상으로 카드 만들기</translation>
    </message>
    <message>
        <source>请先添加图片/视频</source>
        <translation>먼저 사진이나 동영상을 추가하세요</translation>
    </message>
    <message>
        <source>压缩包中没有图片或视频~</source>
        <translation>압축 파일에 사진이나 동영상이 없습니다</translation>
    </message>
    <message>
        <source>请先选择一个记忆库</source>
        <translation>먼저 덱을 선택하세요</translation>
    </message>
    <message>
        <source>上传zip文件</source>
        <translation>ZIP 파일 업로드</translation>
    </message>
    <message>
        <source>APP会根据解压后的图片编号一张一卡自动制卡</source>
        <translation>압축을 푼 사진의 번호 순서대로 사진마다 카드를 한 장씩 만듭니다</translation>
    </message>
    <message>
        <source>添加图片/视频</source>
        <translation>사진이나 동영상 추가</translation>
    </message>
    <message>
        <source>解压资源中请稍等</source>
        <translation>압축을 푸는 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>请导入ZIP文件~</source>
        <translation>ZIP 파일을 가져오세요</translation>
    </message>
    <message>
        <source>全自动制卡</source>
        <translation>자동 카드</translation>
    </message>
    <message>
        <source>上传文件(支持word,pdf,图片等)</source>
        <translation>파일 업로드(Word, PDF, 사진 등)</translation>
    </message>
    <message>
        <source>已经创建卡片数量：</source>
        <translation>지금까지 만든 카드: </translation>
    </message>
    <message>
        <source>清理缓存中～</source>
        <translation>정리 중</translation>
    </message>
    <message>
        <source>请重新尝试～</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>正在制作卡片</source>
        <translation>카드를 만드는 중입니다</translation>
    </message>
    <message>
        <source>暂无可保存的卡片</source>
        <translation>아직 저장할 카드가 없습니다</translation>
    </message>
    <message>
        <source>文件分析中</source>
        <translation>파일 분석 중</translation>
    </message>
    <message>
        <source>内容分析中</source>
        <translation>내용 분석 중</translation>
    </message>
    <message>
        <source>卡片制作中</source>
        <translation>카드 만드는 중</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>내보내기 실패: </translation>
    </message>
    <message>
        <source>导出中：%1%</source>
        <translation>내보내는 중: %1%</translation>
    </message>
    <message>
        <source>导出中～</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>记忆库不存在</source>
        <translation>덱이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>发布成功，请等待审核</source>
        <translation>게시했습니다. 검토 후 목록에 표시됩니다</translation>
    </message>
    <message>
        <source>选择分类</source>
        <translation>학년 선택</translation>
    </message>
    <message>
        <source>设置封面</source>
        <translation>표지 설정</translation>
    </message>
    <message>
        <source>卡包介绍</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>请输入介绍</source>
        <translation>소개 입력</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>학년</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>大学</source>
        <translation>대학교</translation>
    </message>
    <message>
        <source>定价</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>请输入定价</source>
        <translation>가격 입력</translation>
    </message>
    <message>
        <source>申请成为创作者</source>
        <translation>크리에이터 신청</translation>
    </message>
    <message>
        <source>欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！</source>
        <translation>창작자라면 누구나 이곳에 좋은 카드를 게시할 수 있습니다. 플랫폼은 수수료를 받지 않습니다!</translation>
    </message>
    <message>
        <source>平台资源发布网站：</source>
        <translation>게시 웹사이트: </translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>请输入姓名</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>自我介绍</source>
        <translation>자기소개</translation>
    </message>
    <message>
        <source>请输入自我介绍</source>
        <translation>자기소개를 입력하세요</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>请输入手机号或者微信号</source>
        <translation>전화번호 또는 WeChat ID 입력</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>신분증 번호</translation>
    </message>
    <message>
        <source>热门</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>(已绑定)</source>
        <translation>(연결됨)</translation>
    </message>
    <message>
        <source>(未绑定)</source>
        <translation>(연결 안 됨)</translation>
    </message>
    <message>
        <source>Apple账号 </source>
        <translation>Apple ID </translation>
    </message>
    <message>
        <source>下载中～</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>개인 센터</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>充值中心</source>
        <translation>지갑</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>회사 소개</translation>
    </message>
    <message>
        <source>已经保存到系统相册</source>
        <translation>사진에 저장했습니다</translation>
    </message>
    <message>
        <source>当云同步异常可清除再尝试</source>
        <translation>클라우드 동기화에 실패하면 지운 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>当云端数据冗余或错乱可清除</source>
        <translation>클라우드 사본이 중복되거나 뒤섞였을 때 지우세요</translation>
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
        <translation>작가 신청을 검토 중입니다</translation>
    </message>
    <message>
        <source>您还没有安装微信</source>
        <translation>WeChat이 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>成为认证卡片作者</source>
        <translation>인증 카드 작가 되기</translation>
    </message>
    <message>
        <source>我的订单</source>
        <translation>내 주문</translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation>내 즐겨찾기</translation>
    </message>
    <message>
        <source>没有更多了</source>
        <translation>더 없음</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>아직 아무것도 없습니다</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>아래로 스크롤하여 더 보기</translation>
    </message>
    <message>
        <source>学习人数</source>
        <translation>학습자</translation>
    </message>
    <message>
        <source>免费</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>支付时间：</source>
        <translation>결제일: </translation>
    </message>
    <message>
        <source>支付金额¥：</source>
        <translation>결제 금액 ¥: </translation>
    </message>
    <message>
        <source>资源详情</source>
        <translation>덱 상세 정보</translation>
    </message>
    <message>
        <source>卡片数量（张）</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>资源大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>人评分)</source>
        <translation>개 평가)</translation>
    </message>
    <message>
        <source>购买</source>
        <translation> 구매</translation>
    </message>
    <message>
        <source>请在</source>
        <translation>이 덱은 웹사이트 </translation>
    </message>
    <message>
        <source>网页版购买此资源之后，再回到这里下载</source>
        <translation>에서 구매한 후 여기로 돌아와 다운로드하세요</translation>
    </message>
    <message>
        <source>已有文件正在下载，请稍后再试</source>
        <translation>다른 파일을 다운로드하는 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>导入成功，请到首页刷新查看</source>
        <translation>가져왔습니다. 홈을 새로 고치면 보입니다</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>暂无个性签名</source>
        <translation>아직 서명이 없습니다</translation>
    </message>
    <message>
        <source>优质作者</source>
        <translation>인기 작가</translation>
    </message>
    <message>
        <source>资源数量</source>
        <translation>덱</translation>
    </message>
    <message>
        <source>作者资源 （按销量排序）</source>
        <translation>이 작가의 덱(판매순)</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>작가</translation>
    </message>
    <message>
        <source>人已学 </source>
        <translation>명 학습 </translation>
    </message>
    <message>
        <source>人评分</source>
        <translation>개 평가</translation>
    </message>
    <message>
        <source>卡</source>
        <translation>장</translation>
    </message>
    <message numerus="yes">
        <source>%n卡</source>
        <translation>
            <numerusform>%n장</numerusform>
        </translation>
    </message>
    <message>
        <source>手机号 </source>
        <translation>전화 </translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>昵称不能为空</source>
        <translation>닉네임은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>暂无版本更新</source>
        <translation>사용 가능한 업데이트가 없습니다</translation>
    </message>
    <message>
        <source>更新头像成功</source>
        <translation>프로필 사진을 업데이트했습니다</translation>
    </message>
    <message>
        <source>更新昵称成功</source>
        <translation>닉네임을 업데이트했습니다</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>此设备不支持Apple账号登录</source>
        <translation>이 기기는 Apple 로그인을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>注销成功～</source>
        <translation>계정을 삭제했습니다</translation>
    </message>
    <message>
        <source>注销账号</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>注销账号将清除您在平台的所有数据</source>
        <translation>계정을 삭제하면 플랫폼의 모든 데이터가 삭제됩니다</translation>
    </message>
    <message>
        <source>清空云端数据</source>
        <translation>클라우드 데이터 지우기</translation>
    </message>
    <message>
        <source>清空成功～</source>
        <translation>지웠습니다</translation>
    </message>
    <message>
        <source>清空本地数据</source>
        <translation>로컬 데이터 지우기</translation>
    </message>
    <message>
        <source>清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。</source>
        <translation>로컬 데이터를 지우면 이 기기의 모든 것이 삭제되고 앱이 새로 설치한 상태로 돌아갑니다.</translation>
    </message>
    <message>
        <source>清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。</source>
        <translation>클라우드 데이터를 지우면 클라우드의 모든 것이 영구 삭제됩니다. 다시 동기화할 수 있도록 로컬 데이터는 남겨 두세요.</translation>
    </message>
    <message>
        <source>清除云端数据中</source>
        <translation>클라우드 데이터 지우는 중…</translation>
    </message>
    <message>
        <source>清除失败</source>
        <translation>지우지 못했습니다</translation>
    </message>
    <message>
        <source>清除本地同步缓存</source>
        <translation>로컬 동기화 기록 지우기</translation>
    </message>
    <message>
        <source>清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。</source>
        <translation>로컬 동기화 기록을 지우면 앱이 새 기기처럼 다시 동기화합니다.</translation>
    </message>
    <message>
        <source>游客用户</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>确定注销账号吗？</source>
        <translation>계정을 삭제할까요?</translation>
    </message>
    <message>
        <source>确定清空云端数据吗？</source>
        <translation>클라우드 데이터를 지울까요?</translation>
    </message>
    <message>
        <source>确定清空本地数据吗？</source>
        <translation>로컬 데이터를 지울까요?</translation>
    </message>
    <message>
        <source>确定清除本地同步缓存吗？</source>
        <translation>로컬 동기화 기록을 지울까요?</translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>确认清除</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>전화번호 연결</translation>
    </message>
    <message>
        <source>给予好评</source>
        <translation>평가하기</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>고객 센터</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>自动云同步</source>
        <translation>자동 클라우드 동기화</translation>
    </message>
    <message>
        <source>解绑Apple登录</source>
        <translation>Apple 로그인 연결 해제</translation>
    </message>
    <message>
        <source>解绑后不能再使用Apple登录此账号</source>
        <translation>연결을 해제하면 더 이상 Apple로 이 계정에 로그인할 수 없습니다</translation>
    </message>
    <message>
        <source>解绑后不能再使用微信登录此账号</source>
        <translation>연결을 해제하면 더 이상 WeChat으로 이 계정에 로그인할 수 없습니다</translation>
    </message>
    <message>
        <source>解绑失败</source>
        <translation>연결을 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>解绑微信登录</source>
        <translation>WeChat 로그인 연결 해제</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>연결 해제됨</translation>
    </message>
    <message>
        <source>设置昵称</source>
        <translation>닉네임 설정</translation>
    </message>
    <message>
        <source>谨慎操作</source>
        <translation>신중하게 사용하세요</translation>
    </message>
    <message>
        <source>账号中心</source>
        <translation>계정 센터</translation>
    </message>
    <message>
        <source>连续学习</source>
        <translation>연속 학습: </translation>
    </message>
    <message numerus="yes">
        <source>连续学习%n天</source>
        <translation>
            <numerusform>연속 학습: %n일</numerusform>
        </translation>
    </message>
    <message>
        <source>退出成功～</source>
        <translation>로그아웃했습니다</translation>
    </message>
    <message>
        <source>销售数据</source>
        <translation>판매 데이터</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>请输入身份证号</source>
        <translation>신분증 번호 입력</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>전화번호 또는 이메일</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>인증 코드</translation>
    </message>
    <message>
        <source>以往作品链接（选填）</source>
        <translation>이전 작품 링크(선택)</translation>
    </message>
    <message>
        <source>请输入以往作品链接</source>
        <translation>이전 작품 링크 입력</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>提交成功，请等待审核</source>
        <translation>제출했습니다. 검토를 기다려 주세요</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>疑难卡</source>
        <translation>어려운 카드</translation>
    </message>
    <message>
        <source>停学</source>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>备份文件不存在</source>
        <translation>백업 파일이 없습니다</translation>
    </message>
    <message>
        <source>备份文件已损坏，无法恢复</source>
        <translation>백업 파일이 손상되어 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>备份来自更新的版本，无法恢复</source>
        <translation>더 새로운 버전의 백업이라 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>正在进行其他操作，请稍后再试</source>
        <translation>다른 작업이 진행 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>恢复失败，记忆库未改变</source>
        <translation>복원에 실패했습니다. 컬렉션은 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>恢复失败，已还原为恢复前的记忆库</source>
        <translation>복원에 실패했습니다. 복원 전 컬렉션으로 되돌렸습니다</translation>
    </message>
    <message>
        <source>清除失败，记忆库未改变</source>
        <translation>지우기에 실패했습니다. 컬렉션은 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>清除数据中</source>
        <translation>데이터 지우는 중…</translation>
    </message>
    <message>
        <source>清除成功～</source>
        <translation>지웠습니다</translation>
    </message>
    <message>
        <source>正在恢复备份</source>
        <translation>백업 복원 중…</translation>
    </message>
    <message>
        <source>创建备份失败</source>
        <translation>백업을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>创建备份成功</source>
        <translation>백업을 만들었습니다</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>恢复备份成功</source>
        <translation>백업을 복원했습니다</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <translation>백업 정리 중</translation>
    </message>
    <message>
        <source>清理备份数据库中</source>
        <comment>progress of files being cleared</comment>
        <translation>파일 확인 중</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <source>创建备份</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>暂无备份</source>
        <translation>아직 백업이 없습니다</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>备份日期：</source>
        <translation>백업 날짜: </translation>
    </message>
    <message>
        <source>文件大小：</source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>删除备份</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>确定删除此备份吗？</source>
        <translation>이 백업을 삭제할까요?</translation>
    </message>
    <message>
        <source>删除此备份，将不可再找到此备份了</source>
        <translation>삭제한 백업은 되찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>确定恢复备份吗？</source>
        <translation>이 백업을 복원할까요?</translation>
    </message>
    <message>
        <source>恢复此备份，会以此备份数据为基础展示数据</source>
        <translation>복원하면 데이터가 이 백업 당시의 상태로 표시됩니다.</translation>
    </message>
    <message>
        <source>确定清空所有备份文件吗？</source>
        <translation>모든 백업 파일을 삭제할까요?</translation>
    </message>
    <message>
        <source>清空将删除所有数据备份文件，确定清理吗？</source>
        <translation>모든 백업 파일이 삭제됩니다. 모두 지울까요?</translation>
    </message>
    <message>
        <source>已停学</source>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>已逾期</source>
        <translation>기한 지남</translation>
    </message>
    <message>
        <source>已逾期 </source>
        <translation>기한 초과 </translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>%1주차</translation>
    </message>
    <message>
        <source>%1年第%2周</source>
        <translation>%1년 %2주차</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1월</translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>所有记忆库</source>
        <translation>모든 덱</translation>
    </message>
    <message>
        <source>学习情况</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>学习行为</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>学习数量</source>
        <translation>학습한 카드</translation>
    </message>
    <message>
        <source>正在获取订单信息</source>
        <translation>주문 정보 가져오는 중…</translation>
    </message>
    <message>
        <source>购买成功</source>
        <translation>구매 완료</translation>
    </message>
    <message>
        <source>此桌面版不支持应用内购买</source>
        <translation>이 데스크톱 버전에서는 앱 내 구매를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>我的Morvane币</source>
        <translation>내 Morvane 코인</translation>
    </message>
    <message>
        <source>Morvane币仅限用于付费内容</source>
        <translation>Morvane 코인은 유료 콘텐츠에만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Morvane币</source>
        <translation> Morvane 코인</translation>
    </message>
    <message numerus="yes">
        <source>%nMorvane币</source>
        <translation>
            <numerusform>%n Morvane 코인</numerusform>
        </translation>
    </message>
    <message>
        <source>1.Morvane币可用于直接购买App内虚拟内容（不含实物产品、线下课、会员连续包月）；
2.iOS系统和其他系统的余额只能在相应系统使用，不能互通使用；
3.Morvane币为虚拟币，充值后的Morvane币不会过期，但无法退款、提现或转赠他人。</source>
        <translation>1. Morvane 코인은 앱 내 가상 콘텐츠를 직접 구매하는 데 사용할 수 있습니다(실물 상품, 오프라인 강좌, 정기 구독 멤버십 제외).
2. iOS와 다른 시스템의 잔액은 해당 시스템에서만 사용할 수 있으며 서로 옮길 수 없습니다.
3. Morvane 코인은 가상 화폐입니다. 충전한 코인은 만료되지 않지만 환불, 출금 또는 타인에게 양도할 수 없습니다.</translation>
    </message>
    <message>
        <source>确认支付</source>
        <translation>결제 확인</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>충전</translation>
    </message>
    <message>
        <source>恢复购买</source>
        <translation>구매 복원</translation>
    </message>
    <message>
        <source>提现明细</source>
        <translation>출금 내역</translation>
    </message>
    <message>
        <source>收益中心</source>
        <translation>수익 센터</translation>
    </message>
    <message>
        <source>可提现金额</source>
        <translation>출금 가능 금액</translation>
    </message>
    <message>
        <source>提现</source>
        <translation>출금</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>총수입</translation>
    </message>
    <message>
        <source>已提现</source>
        <translation>출금 완료</translation>
    </message>
    <message>
        <source>收入明细</source>
        <translation>수입 내역</translation>
    </message>
    <message>
        <source>用户评价</source>
        <translation>사용자 리뷰</translation>
    </message>
    <message>
        <source>暂无评价</source>
        <translation>아직 리뷰가 없습니다</translation>
    </message>
    <message>
        <source>提现至：</source>
        <translation>출금 계좌: </translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>可提现金额：¥</source>
        <translation>출금 가능 금액: ¥</translation>
    </message>
    <message>
        <source>请输入提现金额</source>
        <translation>출금할 금액 입력</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>계좌 입력</translation>
    </message>
    <message>
        <source>请输入姓名和账户</source>
        <translation>이름과 계좌 입력</translation>
    </message>
    <message>
        <source> (未绑定)</source>
        <translation> (연결 안 됨)</translation>
    </message>
    <message>
        <source>提现请求已经发送</source>
        <translation>출금 요청을 보냈습니다</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>사용자 이름 입력</translation>
    </message>
    <message>
        <source>绑定成功！</source>
        <translation>연결했습니다!</translation>
    </message>
    <message>
        <source>审核中</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>审核成功</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>审核失败</source>
        <translation>거절됨</translation>
    </message>
    <message>
        <source>记忆曲线</source>
        <translation>망각 곡선</translation>
    </message>
    <message>
        <source>以天为周期</source>
        <translation>일별</translation>
    </message>
    <message>
        <source>以周为周期</source>
        <translation>주별</translation>
    </message>
    <message>
        <source>以月为周期</source>
        <translation>월별</translation>
    </message>
    <message>
        <source>以年为周期</source>
        <translation>연도별</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>学习时长</source>
        <translation>학습 시간</translation>
    </message>
    <message>
        <source>学习天数</source>
        <translation>학습 일수</translation>
    </message>
    <message>
        <source>学习次数</source>
        <translation>복습</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>분</translation>
    </message>
    <message>
        <source>分钟</source>
        <comment>unit after a number with decimals</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>장</translation>
    </message>
    <message>
        <source>次</source>
        <translation>회</translation>
    </message>
    <message>
        <source>次</source>
        <comment>unit after a number with decimals</comment>
        <translation>회</translation>
    </message>
    <message>
        <source>总体情况</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>学习行为分布</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>卡片掌握情况</source>
        <translation>카드 숙련도</translation>
    </message>
    <message>
        <source>每日学习卡片数</source>
        <translation>하루 카드 수</translation>
    </message>
    <message>
        <source>每日学习时间</source>
        <translation>하루 학습 시간</translation>
    </message>
    <message>
        <source>总学习次数：</source>
        <translation>총 복습 수: </translation>
    </message>
    <message>
        <source>平均每天学习次数：</source>
        <translation>하루 복습 수: </translation>
    </message>
    <message>
        <source>平均每年学习次数：</source>
        <translation>연간 복습 수: </translation>
    </message>
    <message>
        <source>平均每月学习次数：</source>
        <translation>월간 복습 수: </translation>
    </message>
    <message>
        <source>平均每周学习次数：</source>
        <translation>주당 복습 수: </translation>
    </message>
    <message>
        <source>已掌握卡片数量：</source>
        <translation>숙달한 카드: </translation>
    </message>
    <message>
        <source>掌握卡片数量占比</source>
        <translation>숙달한 카드 비율: </translation>
    </message>
    <message>
        <source>总学习卡片数量：</source>
        <translation>학습한 카드: </translation>
    </message>
    <message>
        <source>平均每天学习卡片：</source>
        <translation>하루 카드 수: </translation>
    </message>
    <message>
        <source>平均每年学习卡片：</source>
        <translation>연간 카드 수: </translation>
    </message>
    <message>
        <source>平均每月学习卡片：</source>
        <translation>월간 카드 수: </translation>
    </message>
    <message>
        <source>平均每周学习卡片：</source>
        <translation>주당 카드 수: </translation>
    </message>
    <message>
        <source>总学习时间：</source>
        <translation>총 시간: </translation>
    </message>
    <message>
        <source>平均每天学习时间：</source>
        <translation>하루 시간: </translation>
    </message>
    <message>
        <source>平均每张卡片学习时间：</source>
        <translation>카드당 시간: </translation>
    </message>
    <message>
        <source>学习了</source>
        <translation>학습 </translation>
    </message>
    <message numerus="yes">
        <source>学习了%n张卡片</source>
        <translation>
            <numerusform>%n장 학습</numerusform>
        </translation>
    </message>
    <message>
        <source>当日学习卡片数量</source>
        <translation>그날 학습한 카드</translation>
    </message>
    <message>
        <source>当日学习时间(分钟)</source>
        <translation>그날 학습한 시간(분)</translation>
    </message>
    <message>
        <source>总学习时长：</source>
        <translation>총 시간: </translation>
    </message>
    <message>
        <source>平均每天学习时长：</source>
        <translation>하루 학습 시간(분): </translation>
    </message>
    <message>
        <source>平均每年学习时长：</source>
        <translation>연간 학습 시간(분): </translation>
    </message>
    <message>
        <source>平均每月学习时长：</source>
        <translation>월간 학습 시간(분): </translation>
    </message>
    <message>
        <source>平均每周学习时长：</source>
        <translation>주당 학습 시간(분): </translation>
    </message>
    <message>
        <source>掌握</source>
        <translation>숙달</translation>
    </message>
    <message>
        <source>总掌握数量：</source>
        <translation>숙달: </translation>
    </message>
    <message>
        <source>掌握数量占比：</source>
        <translation>숙달 비율: </translation>
    </message>
    <message>
        <source>你的遗忘曲线</source>
        <translation>나의 곡선</translation>
    </message>
    <message>
        <source>常规遗忘曲线</source>
        <translation>일반적인 망각 곡선</translation>
    </message>
    <message>
        <source>总学习卡片数：</source>
        <translation>학습한 카드: </translation>
    </message>
    <message>
        <source>总掌握卡片数：</source>
        <translation>숙달한 카드: </translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>小时后</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>오늘 예정</translation>
    </message>
    <message>
        <source>天后复习</source>
        <translation>일 후 복습</translation>
    </message>
    <message>
        <source>天</source>
        <translation>일</translation>
    </message>
    <message>
        <source>复习</source>
        <translation>복습</translation>
    </message>
    <message>
        <source>卡片信息</source>
        <translation>카드 정보</translation>
    </message>
    <message>
        <source>空格键 切换正反面，1 2 3 4 回答忘记 困难 良好 简单，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>스페이스로 카드 뒤집기, 1 2 3 4로 다시·어려움·보통·쉬움 응답, ← →로 이전·다음 카드, L 읽어 주기, E 편집, D 삭제</translation>
    </message>
    <message>
        <source>空格键 切换正反面，← → 切换上下一张，L 朗读内容 E 编辑 D删除</source>
        <translation>스페이스로 카드 뒤집기, ← →로 이전·다음 카드, L 읽어 주기, E 편집, D 삭제</translation>
    </message>
    <message>
        <source>请确保当前是英文输入法 </source>
        <translation>영문 입력기가 켜져 있는지 확인하세요</translation>
    </message>
    <message>
        <source>今日任务已经完成</source>
        <translation>오늘 학습을 모두 마쳤습니다</translation>
    </message>
    <message>
        <source>语音服务未配置</source>
        <translation>음성 서비스가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>已经学完</source>
        <translation>모든 카드를 학습했습니다</translation>
    </message>
    <message>
        <source>暂停成功</source>
        <translation>보류했습니다</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>복원했습니다</translation>
    </message>
    <message>
        <source>重置成功</source>
        <translation>재설정했습니다</translation>
    </message>
    <message>
        <source>当前无可练习卡片</source>
        <translation>연습할 카드가 없습니다</translation>
    </message>
    <message>
        <source>无法写入记忆库</source>
        <translation>컬렉션에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1，请检查这个文件夹的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>폴더 %1에 쓸 수 없습니다. 폴더 권한을 확인하세요. 컬렉션 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>无法写入文件 %1，请检查这个文件的权限。记忆库文件保持原样，未做任何改动。</source>
        <translation>파일 %1에 쓸 수 없습니다. 파일 권한을 확인하세요. 컬렉션 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>这张卡片没有链接其他卡片</source>
        <translation>이 카드는 다른 카드에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>没有卡片链接到这张卡片</source>
        <translation>이 카드에 연결된 카드가 없습니다</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>清除成功</source>
        <translation>지웠습니다</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>메모 유형을 복원했습니다</translation>
    </message>
    <message>
        <source>官方模板</source>
        <translation>공식 메모 유형</translation>
    </message>
    <message>
        <source>其他模板</source>
        <translation>기타 메모 유형</translation>
    </message>
    <message>
        <source>(左滑可以删除和编辑)</source>
        <translation>(왼쪽으로 스와이프하여 편집 또는 삭제)</translation>
    </message>
    <message>
        <source>清除非官方模板</source>
        <translation>비공식 유형 지우기</translation>
    </message>
    <message>
        <source>校准模板</source>
        <translation>기본 유형 복원</translation>
    </message>
    <message>
        <source>删除后引用这个模板的卡片可能显示不出来</source>
        <translation>삭제 후에는 이 메모 유형을 사용하는 카드가 표시되지 않을 수 있습니다</translation>
    </message>
    <message>
        <source>确认清除非官方模板吗？</source>
        <translation>비공식 메모 유형을 모두 지울까요?</translation>
    </message>
    <message>
        <source>清除非官方模板，会删除这些模板，会导致使用这些模板的卡片不能正常显示</source>
        <translation>이 메모 유형이 삭제되어, 이를 사용하는 카드가 제대로 표시되지 않습니다</translation>
    </message>
    <message>
        <source>共收藏了</source>
        <translation>즐겨찾기 </translation>
    </message>
    <message>
        <source>张卡片</source>
        <translation>장</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>총 </translation>
    </message>
    <message>
        <source>条笔记</source>
        <translation>개 메모</translation>
    </message>
    <message>
        <source>目录结构</source>
        <translation>구조</translation>
    </message>
    <message>
        <source>全部卡片</source>
        <translation>모든 카드</translation>
    </message>
    <message>
        <source>难点</source>
        <translation>어려운 카드</translation>
    </message>
    <message>
        <source>个目录</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>筛选练习</source>
        <translation>이 카드 연습</translation>
    </message>
    <message>
        <source>名称编号排序</source>
        <translation>이름 번호순</translation>
    </message>
    <message>
        <source>创建时间排序</source>
        <translation>생성 시간순</translation>
    </message>
    <message>
        <source>当前排序</source>
        <translation>현재 순서</translation>
    </message>
    <message>
        <source>卡片排序</source>
        <translation>카드 순서</translation>
    </message>
    <message>
        <source>目录：</source>
        <translation>덱: </translation>
    </message>
    <message>
        <source>卡片排序只支持同目录下的卡片进行排序，排序后返回目录界面下拉刷新显示</source>
        <translation>여기서는 같은 덱의 카드만 정렬할 수 있습니다. 그런 다음 목차에서 아래로 당겨 새 순서를 확인하세요</translation>
    </message>
    <message>
        <source>排序设置中</source>
        <translation>순서 설정 중</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>순서를 설정했습니다</translation>
    </message>
    <message>
        <source>按照此排序学习？</source>
        <translation>이 순서로 학습할까요?</translation>
    </message>
    <message>
        <source>使用此排序学习将会按照当前排序来重新排序卡片</source>
        <translation>이 순서로 학습하면 카드 번호가 표시된 순서대로 다시 매겨집니다</translation>
    </message>
    <message>
        <source>共 </source>
        <translation>총 </translation>
    </message>
    <message>
        <source>每日新卡上限（张）</source>
        <translation>하루 새 카드 수</translation>
    </message>
    <message>
        <source>每日复习上限（张）</source>
        <translation>하루 복습 수</translation>
    </message>
    <message>
        <source>新卡牌学习顺序</source>
        <translation>새 카드 순서</translation>
    </message>
    <message>
        <source>学习队列顺序</source>
        <translation>대기열 순서</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>重置学习进度</source>
        <translation>진행률 재설정</translation>
    </message>
    <message>
        <source>移动记忆库</source>
        <translation>덱 이동</translation>
    </message>
    <message>
        <source>复制记忆库及卡片</source>
        <translation>덱과 카드 복사</translation>
    </message>
    <message>
        <source>批量修改模板</source>
        <translation>메모 유형 변경</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <translation>덱 삭제</translation>
    </message>
    <message>
        <source>删除记忆库</source>
        <comment>progress of a deck being deleted</comment>
        <translation>삭제 중</translation>
    </message>
    <message>
        <source>长期记忆模式</source>
        <translation>장기 기억</translation>
    </message>
    <message>
        <source>中期记忆模式</source>
        <translation>중기 기억</translation>
    </message>
    <message>
        <source>突击记忆模式</source>
        <translation>벼락치기</translation>
    </message>
    <message>
        <source>长期使用Anki算法背书</source>
        <translation>간격 반복 알고리즘으로 하는 장기 학습</translation>
    </message>
    <message>
        <source>3-6个月后有考试</source>
        <translation>3~6개월 후 시험</translation>
    </message>
    <message>
        <source>近几天有考试</source>
        <translation>며칠 안에 있는 시험</translation>
    </message>
    <message>
        <source>随机顺序</source>
        <translation>무작위 순서</translation>
    </message>
    <message>
        <source>添加顺序</source>
        <translation>추가한 순서</translation>
    </message>
    <message>
        <source>按随机顺序学习新卡</source>
        <translation>새 카드를 무작위 순서로 학습</translation>
    </message>
    <message>
        <source>按添加顺序学习新卡</source>
        <translation>새 카드를 추가한 순서대로 학습</translation>
    </message>
    <message>
        <source>学习的时候会随机抽取新卡学习</source>
        <translation>새 카드를 무작위로 고릅니다</translation>
    </message>
    <message>
        <source>会按照卡片的添加顺序进行学习</source>
        <translation>새 카드가 추가된 순서대로 나옵니다</translation>
    </message>
    <message>
        <source>新卡复习卡混合出现</source>
        <translation>새 카드와 복습 섞기</translation>
    </message>
    <message>
        <source>复习卡优先学习</source>
        <translation>복습 먼저</translation>
    </message>
    <message>
        <source>新卡优先学习</source>
        <translation>새 카드 먼저</translation>
    </message>
    <message>
        <source>学习的时候新卡和复习卡混合学习</source>
        <translation>새 카드와 복습을 섞어서 학습합니다</translation>
    </message>
    <message>
        <source>先学习完复习卡再学习新卡</source>
        <translation>새 카드 전에 복습을 끝냅니다</translation>
    </message>
    <message>
        <source>先学习完新卡再学习复习卡</source>
        <translation>복습 전에 새 카드를 끝냅니다</translation>
    </message>
    <message>
        <source>恢复学习该记忆库</source>
        <translation>이 덱을 재개할까요?</translation>
    </message>
    <message>
        <source>暂停学习该记忆库</source>
        <translation>이 덱을 일시 중지할까요?</translation>
    </message>
    <message>
        <source>暂停学习会导致不再安排学习本记忆库所有卡片</source>
        <translation>일시 중지 중에는 이 덱의 카드가 일정에 포함되지 않습니다</translation>
    </message>
    <message>
        <source>间隔步伐（分钟）</source>
        <translation>학습 단계(분)</translation>
    </message>
    <message>
        <source>一直点一般，成为复习卡要经过的步伐</source>
        <translation>카드가 복습 카드가 되기 전에 '보통'으로 거치는 단계</translation>
    </message>
    <message>
        <source>设置间隔步伐</source>
        <translation>학습 단계</translation>
    </message>
    <message>
        <source>毕业间隔（天）</source>
        <translation>졸업 간격(일)</translation>
    </message>
    <message>
        <source>一直点一般，自动成为复习卡后下次出现的时间</source>
        <translation>'보통'으로 졸업한 후의 다음 간격</translation>
    </message>
    <message>
        <source>设置毕业间隔</source>
        <translation>졸업 간격</translation>
    </message>
    <message>
        <source>简单间隔（天）</source>
        <translation>쉬움 간격(일)</translation>
    </message>
    <message>
        <source>新卡点简单后，自动成为复习卡的下次出现时间</source>
        <translation>새 카드를 '쉬움'으로 답했을 때의 다음 간격</translation>
    </message>
    <message>
        <source>设置简单间隔</source>
        <translation>쉬움 간격</translation>
    </message>
    <message>
        <source>初始难度（%）</source>
        <translation>시작 용이도(%)</translation>
    </message>
    <message>
        <source>新卡毕业后，复习时间的增加系数</source>
        <translation>졸업 후 간격 증가 계수</translation>
    </message>
    <message>
        <source>设置初始难度</source>
        <translation>시작 용이도</translation>
    </message>
    <message>
        <source>最大复习间隔（天）</source>
        <translation>최대 간격(일)</translation>
    </message>
    <message>
        <source>复习卡最大的出现间隔时间</source>
        <translation>복습 카드의 가장 긴 간격</translation>
    </message>
    <message>
        <source>设置最大复习间隔</source>
        <translation>최대 간격</translation>
    </message>
    <message>
        <source>简单奖励（%）</source>
        <translation>쉬움 보너스(%)</translation>
    </message>
    <message>
        <source>回答简单下次复习时间间隔增加比例</source>
        <translation>'쉬움'일 때 추가로 늘어나는 간격</translation>
    </message>
    <message>
        <source>设置简单奖励</source>
        <translation>쉬움 보너스</translation>
    </message>
    <message>
        <source>请输入简单奖励</source>
        <translation>쉬움 보너스 입력</translation>
    </message>
    <message>
        <source>时间间隔因子（%）</source>
        <translation>간격 조정(%)</translation>
    </message>
    <message>
        <source>在默认算法基础上再加大或缩小复习出现时间</source>
        <translation>모든 복습 간격을 늘리거나 줄입니다</translation>
    </message>
    <message>
        <source>设置时间间隔因子(%)</source>
        <translation>간격 조정(%)</translation>
    </message>
    <message>
        <source>忘记步伐（分钟）</source>
        <translation>재학습 단계(분)</translation>
    </message>
    <message>
        <source>复习卡点击忘记后当天再出现时间</source>
        <translation>잊어버린 복습 카드가 오늘 다시 나오는 시점</translation>
    </message>
    <message>
        <source>设置忘记步伐</source>
        <translation>재학습 단계</translation>
    </message>
    <message>
        <source>新间隔（%）</source>
        <translation>새 간격(%)</translation>
    </message>
    <message>
        <source>复习卡点忘记后将原来复习时间按比例减小</source>
        <translation>잊어버린 카드가 이전 간격에서 유지하는 비율</translation>
    </message>
    <message>
        <source>设置新间隔（%）</source>
        <translation>새 간격(%)</translation>
    </message>
    <message>
        <source>最小间隔（天）</source>
        <translation>최소 간격(일)</translation>
    </message>
    <message>
        <source>复习卡点忘记后最短复习时间</source>
        <translation>실패 후 가장 짧은 간격</translation>
    </message>
    <message>
        <source>设置最小间隔</source>
        <translation>최소 간격</translation>
    </message>
    <message>
        <source>最小间隔时间</source>
        <translation>최소 간격</translation>
    </message>
    <message>
        <source>困难暂停</source>
        <translation>거머리 카드 보류</translation>
    </message>
    <message>
        <source>多次学习困难的卡片自动暂停学习</source>
        <translation>너무 자주 잊는 카드를 보류합니다</translation>
    </message>
    <message>
        <source>暂停阀值</source>
        <translation>거머리 기준</translation>
    </message>
    <message>
        <source>因选择困难暂停卡片的阀值</source>
        <translation>카드가 거머리 카드가 되는 실패 횟수</translation>
    </message>
    <message>
        <source>设置暂停阀值</source>
        <translation>거머리 기준</translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation>학습 계획</translation>
    </message>
    <message>
        <source>暂停卡片的阀值</source>
        <translation>거머리 기준</translation>
    </message>
    <message>
        <source>重置学习进度会导致记忆库所有卡片之前的学习记录被清除</source>
        <translation>학습 진행률을 재설정하면 이 덱의 모든 카드의 이전 학습 기록이 지워집니다</translation>
    </message>
    <message>
        <source>确认重置</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>批量修改模板会将本记忆库中的所有卡片的模板都修改</source>
        <translation>이 덱의 모든 카드의 메모 유형이 바뀝니다</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>删除记忆库将会导致该记忆库下所有卡片被删除</source>
        <translation>덱을 삭제하면 안의 모든 카드가 삭제됩니다</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>移动后当前记忆库的所有卡牌将被移动到目标记忆库</source>
        <translation>이 덱의 모든 카드가 덱과 함께 대상 덱으로 이동합니다</translation>
    </message>
    <message>
        <source>复制后当前记忆库和它所有卡牌将被复制到目标记忆库</source>
        <translation>이 덱과 모든 카드가 대상 덱으로 복사됩니다</translation>
    </message>
    <message>
        <source>确定要将当前记忆库移动到：</source>
        <translation>이 덱을 이동할 위치: </translation>
    </message>
    <message>
        <source>确定要将当前记忆库复制到：</source>
        <translation>이 덱을 복사할 위치: </translation>
    </message>
    <message>
        <source>请不要移动记忆库到自己或自己的子目录中</source>
        <translation>덱을 자기 자신이나 하위 덱으로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>目标记忆库下已有同名记忆库</source>
        <translation>대상 덱에 이미 같은 이름의 덱이 있습니다</translation>
    </message>
    <message>
        <source>移动成功，请在首页刷新查看～</source>
        <translation>이동했습니다. 홈을 새로 고치면 보입니다</translation>
    </message>
    <message>
        <source>复制成功，请在首页刷新查看～</source>
        <translation>복사했습니다. 홈을 새로 고치면 보입니다</translation>
    </message>
    <message>
        <source>创建成功</source>
        <translation>만들었습니다</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>덱을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>学习热力图</source>
        <translation>학습 히트맵</translation>
    </message>
    <message>
        <source> (点击查看当日学习卡片)</source>
        <translation> (날짜를 탭하면 그날의 카드를 봅니다)</translation>
    </message>
    <message>
        <source>当日学习卡片</source>
        <translation>그날 학습한 카드: </translation>
    </message>
    <message numerus="yes">
        <source>当日学习卡片%n张</source>
        <translation>
            <numerusform>그날 학습한 카드: %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>学习排行榜</source>
        <translation>학습 순위</translation>
    </message>
    <message>
        <source>连续学习天数</source>
        <translation>연속 학습 일수</translation>
    </message>
    <message>
        <source>年度连续学习天数前三名将在年尾获得精美礼品一份</source>
        <translation>올해 연속 학습 일수 상위 3명에게는 연말에 멋진 선물을 드립니다</translation>
    </message>
    <message>
        <source>朗读背面时正面内容也朗读</source>
        <translation>뒷면을 읽을 때 앞면도 읽기</translation>
    </message>
    <message>
        <source>朗读完自动切换背面</source>
        <translation>읽은 후 뒷면 표시</translation>
    </message>
    <message>
        <source>洗脑循环</source>
        <translation>반복 읽기</translation>
    </message>
    <message>
        <source>洗脑循环播放次数</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>正面朗读</source>
        <translation>앞면 음성</translation>
    </message>
    <message>
        <source>背面朗读</source>
        <translation>뒷면 음성</translation>
    </message>
    <message>
        <source>设置循环次数</source>
        <translation>반복 횟수 설정</translation>
    </message>
    <message>
        <source>选择朗读人物</source>
        <translation>음성 선택</translation>
    </message>
    <message>
        <source>删除卡片链接</source>
        <translation>카드 링크 제거</translation>
    </message>
    <message>
        <source>删除链接将移除卡片之间的链接关系</source>
        <translation>링크를 제거하면 카드 사이의 관계가 없어집니다</translation>
    </message>
    <message>
        <source>选择卡片</source>
        <translation>카드 선택</translation>
    </message>
    <message>
        <source>@卡片</source>
        <translation>@카드</translation>
    </message>
    <message>
        <source>目录/卡片</source>
        <translation>덱/카드</translation>
    </message>
    <message>
        <source>点击添加卡片</source>
        <translation>탭하여 카드 추가</translation>
    </message>
    <message>
        <source>本页面旨在方便大家快速建立卡片关系，让用户形成自己的知识图谱。单击选中卡片，双击查看卡片详情，长按卡片可以删除双链关系。单击+号给选中的卡片添加双链卡片。</source>
        <translation>이 페이지에서 카드를 연결해 나만의 지식 그래프를 만들 수 있습니다. 카드를 탭하면 선택, 두 번 탭하면 보기, 길게 누르면 링크를 제거합니다. +를 탭하면 선택한 카드에 카드를 연결합니다.</translation>
    </message>
    <message>
        <source>单击目录，选中要操作的目录，双击目录查看目录的卡片，长按目录删除目录。单击+号按钮创建子目录，双击给选中的目录添加卡片。</source>
        <translation>덱을 탭하면 선택, 두 번 탭하면 카드 보기, 길게 누르면 삭제합니다. +를 탭하면 하위 덱을 만들고, +를 두 번 탭하면 선택한 덱에 카드를 추가합니다.</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>插入失败～</source>
        <translation>파일을 삽입하지 못했습니다</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>获取音频中～</source>
        <translation>오디오 가져오는 중…</translation>
    </message>
    <message>
        <source>还没有生成任何语音</source>
        <translation>아직 만든 음성이 없습니다</translation>
    </message>
    <message>
        <source>图片下载中</source>
        <translation>사진 다운로드 중</translation>
    </message>
    <message>
        <source>文本太长,最多支持150字符</source>
        <translation>텍스트가 너무 깁니다. 최대 150자입니다</translation>
    </message>
    <message>
        <source>图库服务未配置</source>
        <translation>이미지 서비스가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>未找到摄像头</source>
        <translation>카메라를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请打开相册权限</source>
        <translation>사진 보관함 접근을 허용해 주세요</translation>
    </message>
    <message>
        <source>无相册访问权限</source>
        <translation>사진 보관함에 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>文字挖空</source>
        <translation>빈칸 텍스트</translation>
    </message>
    <message>
        <source>图片遮挡</source>
        <translation>이미지 가리기</translation>
    </message>
    <message>
        <source>云端已有数据，请选择同步方式</source>
        <translation>클라우드에 이미 데이터가 있습니다. 동기화 방법을 선택하세요</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>正在加载排行榜</source>
        <translation>순위 불러오는 중…</translation>
    </message>
    <message>
        <source>排行榜暂时无法加载</source>
        <translation>순위를 불러오지 못했습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>排行榜满三人后显示</source>
        <translation>학습 일수가 있는 사람이 세 명이 되면 순위가 표시됩니다</translation>
    </message>
    <message>
        <source>1 表示正确，0 表示错误</source>
        <translation>참이면 1, 거짓이면 0</translation>
    </message>
    <message>
        <source>按{{c1::挖空内容}}格式挖空</source>
        <translation>{{c1::숨길 텍스트}}로 빈칸 만들기</translation>
    </message>
    <message>
        <source>正确选项的序号，多个用英文逗号隔开，如 1,3</source>
        <translation>정답 보기의 번호를 쉼표로 구분, 예: 1,3</translation>
    </message>
    <message>
        <source>每行一个选项，不用加ABCD</source>
        <translation>한 줄에 보기 하나, A, B, C, D 없이</translation>
    </message>
    <message>
        <source>相关知识点（可不填）</source>
        <translation>관련 포인트(선택)</translation>
    </message>
    <message>
        <source>笔记（可不填）</source>
        <translation>메모(선택)</translation>
    </message>
    <message>
        <source>自动生成，可修改</source>
        <translation>자동으로 만들어지며 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>解析（可不填）</source>
        <translation>해설(선택)</translation>
    </message>
    <message>
        <source>请输入单词或句子</source>
        <translation>단어나 문장 입력</translation>
    </message>
    <message>
        <source>请输入答案</source>
        <translation>정답 입력</translation>
    </message>
    <message>
        <source>请输入问题</source>
        <translation>질문 입력</translation>
    </message>
    <message>
        <source>请输入题目</source>
        <translation>질문 입력</translation>
    </message>
    <message>
        <source>选项之间用||隔开，不用加ABCD</source>
        <translation>보기는 ||로 구분, A, B, C, D 없이</translation>
    </message>
    <message>
        <source>1.修复重要Bug</source>
        <translation>1. 중요한 버그 수정</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>읽어 주기</translation>
    </message>
    <message>
        <source>查词</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>读取文件</source>
        <translation>파일 읽는 중</translation>
    </message>
    <message>
        <source>卡片创建时间：</source>
        <translation>생성일: </translation>
    </message>
    <message>
        <source>卡片更新时间：</source>
        <translation>수정일: </translation>
    </message>
    <message>
        <source>卡片学习次数：</source>
        <translation>학습 횟수: </translation>
    </message>
    <message>
        <source>学习记录：</source>
        <translation>학습 기록:</translation>
    </message>
    <message>
        <source>,回答情况：</source>
        <translation>, 응답: </translation>
    </message>
    <message>
        <source>学习时间：</source>
        <translation>학습일: </translation>
    </message>
    <message>
        <source>PDF制卡</source>
        <translation>PDF로 카드 만들기</translation>
    </message>
    <message>
        <source>快速制卡</source>
        <translation>빠른 카드</translation>
    </message>
    <message>
        <source>选择一个记忆库（不选择会新建）</source>
        <translation>덱 선택(선택하지 않으면 새로 만듭니다)</translation>
    </message>
    <message>
        <source>上传PDF文件</source>
        <translation>PDF 파일 업로드</translation>
    </message>
    <message>
        <source>逐页制作</source>
        <translation>페이지별</translation>
    </message>
    <message>
        <source>确定快速制卡吗？</source>
        <translation>빠르게 카드를 만들까요?</translation>
    </message>
    <message>
        <source>快速制卡会将PDF的内容每一页做成一张卡片学习</source>
        <translation>빠른 카드는 PDF의 각 페이지를 학습 카드 한 장으로 만듭니다</translation>
    </message>
    <message>
        <source>确认制作</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>制作中～</source>
        <translation>카드 만드는 중…</translation>
    </message>
    <message>
        <source>请先选择PDF文件</source>
        <translation>먼저 PDF 파일을 선택하세요</translation>
    </message>
    <message>
        <source>无法打开该PDF文件~</source>
        <translation>이 PDF 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>图片制卡</source>
        <translation>사진으로 카드 만들기</translation>
    </message>
    <message>
        <source>制卡成功</source>
        <translation>카드를 만들었습니다</translation>
    </message>
    <message>
        <source>OPML大纲脑图</source>
        <translation>OPML 개요 또는 마인드맵</translation>
    </message>
    <message>
        <source>删除选中的所有卡片?</source>
        <translation>선택한 카드를 모두 삭제할까요?</translation>
    </message>
    <message>
        <source>暂停后，选中的卡片不会再被安排学习</source>
        <translation>보류된 카드는 더 이상 학습 일정에 포함되지 않습니다</translation>
    </message>
    <message>
        <source>暂停选中的所有卡片?</source>
        <translation>선택한 카드를 모두 보류할까요?</translation>
    </message>
    <message>
        <source>将选中的卡片都替换模版?</source>
        <translation>선택한 카드의 템플릿을 모두 바꿀까요?</translation>
    </message>
    <message>
        <source>替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来</source>
        <translation>카드가 선택한 템플릿으로 표시되며 일부 필드가 더 이상 보이지 않을 수 있습니다</translation>
    </message>
    <message>
        <source>批量复制卡片?</source>
        <translation>선택한 카드를 복사할까요?</translation>
    </message>
    <message>
        <source>批量复制卡片，会新建相同内容的新卡片</source>
        <translation>복사하면 같은 내용의 새 카드가 만들어집니다</translation>
    </message>
    <message>
        <source>请阅读用户协议</source>
        <translation>이용 약관을 읽어 주세요</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>与</source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>点击查看</source>
        <translation>다음을 읽어 주세요: </translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>欢迎来到 Morvane App</source>
        <translation>Morvane에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。</source>
        <translation>최신 법적 요건에 따라 이용 약관과 개인정보 처리방침을 작성했습니다. 주의 깊게 읽고 내용을 이해했는지 확인해 주세요. 제품이나 서비스를 이용하면 사용하는 기능과 관련된 개인정보와 콘텐츠(기기 정보, 게시한 콘텐츠, 제3자 SDK 서비스 정보 등이 포함될 수 있음)를 제공하게 됩니다.</translation>
    </message>
    <message>
        <source> 主要包含如下内容： </source>
        <translation> 요약: </translation>
    </message>
    <message>
        <source> 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； </source>
        <translation> 1. 콘텐츠를 게시할 수 있도록 저장공간, 마이크, 카메라, 사진 접근 권한을 요청할 수 있습니다. </translation>
    </message>
    <message>
        <source> 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； </source>
        <translation> 2. 버그를 찾기 위해 기기 정보와 로그 수집 권한을 요청합니다. </translation>
    </message>
    <message>
        <source> 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；</source>
        <translation> 3. 네트워크 서비스를 이용하기 위해 Wi-Fi와 모바일 데이터 접근 권한을 요청합니다.</translation>
    </message>
    <message>
        <source> 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； </source>
        <translation> 4. 개인정보를 조회, 정정, 삭제할 수 있으며, 계정 해지와 불만 제기 방법을 제공합니다. </translation>
    </message>
    <message>
        <source>  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》</source>
        <translation>  5. 보안 조치로 개인정보를 보호하며, 동의 없이 제3자로부터 얻거나 공유하거나 제공하지 않습니다. '동의'를 선택하면 이용 약관과 개인정보 처리방침을 읽고 동의한 것으로 간주합니다.</translation>
    </message>
    <message>
        <source>获取登录二维码</source>
        <translation>로그인 QR 코드 가져오는 중</translation>
    </message>
    <message>
        <source>标记颜色</source>
        <translation>색상 라벨</translation>
    </message>
    <message>
        <source>批量选中</source>
        <translation>여러 개 선택</translation>
    </message>
    <message>
        <source>退出选择</source>
        <translation>선택 끝내기</translation>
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
        <translation>선택한 카드가 없습니다</translation>
    </message>
    <message>
        <source>本目录卡片</source>
        <translation>이 폴더의 카드</translation>
    </message>
    <message>
        <source>使用排序</source>
        <translation>이 순서 사용</translation>
    </message>
    <message>
        <source>每日复习卡上限</source>
        <translation>하루 복습 한도</translation>
    </message>
    <message>
        <source>每日新卡上限</source>
        <translation>하루 새 카드 한도</translation>
    </message>
    <message>
        <source>恢复学习会按照默认数量安排新卡和复习卡学习</source>
        <translation>재개하면 새 카드와 복습이 기본 한도로 일정에 포함됩니다</translation>
    </message>
    <message>
        <source>自定义记忆模式</source>
        <translation>사용자 지정 기억</translation>
    </message>
    <message>
        <source>请选择目录</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>请输入数字并以空格进行间隔</source>
        <translation>숫자를 공백으로 구분해 입력</translation>
    </message>
    <message>
        <source>请输入间隔天数</source>
        <translation>간격을 일 단위로 입력</translation>
    </message>
    <message>
        <source>请输入初始难度</source>
        <translation>시작 용이도 입력</translation>
    </message>
    <message>
        <source>请输入间隔因子</source>
        <translation>간격 계수 입력</translation>
    </message>
    <message>
        <source>请忘记步伐</source>
        <translation>실패 후 단계 입력</translation>
    </message>
    <message>
        <source>新间隔</source>
        <translation>새 간격</translation>
    </message>
    <message>
        <source>快捷键: Ctrl+S 保存 Ctrl+T 插入图片 Ctrl+W 文字挖空  Ctrl + B 加粗</source>
        <translation>단축키: Ctrl+S 저장, Ctrl+T 사진 삽입, Ctrl+W 빈칸, Ctrl+B 굵게</translation>
    </message>
    <message>
        <source>删除此标签，此卡片将不再包含此标签</source>
        <translation>태그를 삭제하면 이 카드에서 제거됩니다</translation>
    </message>
    <message>
        <source>确定要删除此标签吗？</source>
        <translation>이 태그를 삭제할까요?</translation>
    </message>
    <message>
        <source>网页端编辑请访问 </source>
        <translation>웹에서 편집하려면 다음 주소로 가세요: </translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>사진을 저장하지 못했습니다: </translation>
    </message>
    <message>
        <source>图片超过20MB</source>
        <translation>사진이 20MB보다 큽니다</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>不支持的文件格式</source>
        <translation>지원하지 않는 파일 형식</translation>
    </message>
    <message>
        <source>请选择一个记忆库</source>
        <translation>덱 선택</translation>
    </message>
    <message>
        <source>编辑样式</source>
        <translation>스타일 편집</translation>
    </message>
    <message>
        <source>修改模板名称</source>
        <translation>템플릿 이름</translation>
    </message>
    <message>
        <source>编辑模板正面代码</source>
        <translation>앞면 템플릿 코드</translation>
    </message>
    <message>
        <source>编辑模板背面代码</source>
        <translation>뒷면 템플릿 코드</translation>
    </message>
    <message>
        <source>编辑样式 CSS</source>
        <translation>스타일(CSS)</translation>
    </message>
    <message>
        <source>请输入关键词</source>
        <translation>키워드 입력</translation>
    </message>
    <message>
        <source>经典问答题模板，有问题和答案两个字段。正面问题，反面答案。</source>
        <translation>질문과 정답 두 필드로 된 기본 문답 템플릿입니다. 앞면에 질문, 뒷면에 정답이 나옵니다.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用换行隔开</source>
        <translation>질문, 보기, 정답, 해설 네 필드로 된 객관식 템플릿입니다. 보기에 A, B, C, D를 붙일 필요 없이 한 줄에 하나씩 쓰세요.</translation>
    </message>
    <message>
        <source>填空题，按{{c1::挖空内容}}格式来挖空，点击可以显示内容</source>
        <translation>빈칸 문제는 {{c1::숨길 내용}} 형식으로 빈칸을 만듭니다. 클릭하면 숨긴 내용이 보입니다.</translation>
    </message>
    <message>
        <source>支持多选，有问题、选项、答案、解析，四个字段。选项不用加ABCD，选项之间用||隔开</source>
        <translation>질문, 보기, 정답, 해설 네 필드로 된 객관식 템플릿입니다. 보기에 A, B, C, D를 붙일 필요 없이 ||로 구분하세요.</translation>
    </message>
    <message>
        <source>知识点笔记模板，有问题、答案、笔记、相关知识点字段</source>
        <translation>질문, 정답, 메모, 관련 지식 포인트 네 필드로 된 지식 노트 템플릿입니다.</translation>
    </message>
    <message>
        <source>答案处1表示正确，0标识错误</source>
        <translation>참/거짓 문제</translation>
    </message>
    <message>
        <source>填单词之后自动出词义和发音、翻译,句子也可以翻译</source>
        <translation>단어를 입력하면 뜻과 발음이 자동으로 만들어집니다</translation>
    </message>
    <message>
        <source>暂无标签</source>
        <translation>아직 태그가 없습니다</translation>
    </message>
    <message>
        <source>删除此标签，所有包含此标签的卡片均不再包含此标签</source>
        <translation>태그를 삭제하면 그 태그가 있는 모든 카드에서 제거됩니다</translation>
    </message>
    <message>
        <source>删除成功～</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>待同步</source>
        <translation>!</translation>
    </message>
    <message>
        <source>您在Morvane学习的第%1天，共学习了%2张卡片</source>
        <translation>Morvane에서 %1일 동안 카드 %2장을 학습했습니다</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>업로드 실패</translation>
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
        <translation>동기화 실패</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>学习历史</source>
        <translation>학습 기록</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>无笔记内容</source>
        <translation>메모 텍스트 없음</translation>
    </message>
    <message>
        <source>中文-女声</source>
        <translation>중국어 - 여성</translation>
    </message>
    <message>
        <source>中文-男声</source>
        <translation>중국어 - 남성</translation>
    </message>
    <message>
        <source>古风少御</source>
        <translation>중국어 - 고풍, 여성</translation>
    </message>
    <message>
        <source>东北老铁</source>
        <translation>중국어 - 동북 방언, 남성</translation>
    </message>
    <message>
        <source>通用赘婿</source>
        <translation>중국어 - 이야기꾼, 남성</translation>
    </message>
    <message>
        <source>英语(美)-女声</source>
        <translation>영어(미국) - 여성</translation>
    </message>
    <message>
        <source>英语(美)-男声</source>
        <translation>영어(미국) - 남성</translation>
    </message>
    <message>
        <source>日语-女</source>
        <translation>일본어 - 여성</translation>
    </message>
    <message>
        <source>日语-男</source>
        <translation>일본어 - 남성</translation>
    </message>
    <message>
        <source>女声</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>男声</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>删除已经录制的音频文件之后不能再恢复。</source>
        <translation>삭제한 녹음은 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>确定清除已经录制的音频文件吗？</source>
        <translation>녹음을 삭제할까요?</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy년 M월 d일</translation>
    </message>
    <message>
        <source>新 %1 学 %2 复 %3</source>
        <translation>새 카드 %1  학습 중 %2  복습 %3</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>网络错误～</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>请求出错～</source>
        <translation>요청에 실패했습니다</translation>
    </message>
    <message>
        <source>您的内置浏览器不支持音频播放。</source>
        <translation>이 브라우저는 오디오를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>找不到模版</source>
        <translation>템플릿을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>丢失模版</source>
        <translation>메모 유형을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请给我们发邮件</source>
        <translation>이메일을 보내 주세요</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>이메일: </translation>
    </message>
    <message>
        <source>邮箱登录</source>
        <translation>이메일 로그인</translation>
    </message>
    <message>
        <source>验证码已发送，请查收邮件</source>
        <translation>인증 코드를 보냈습니다. 이메일을 확인하세요.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>上传%1%</source>
        <translation>업로드 %1%</translation>
    </message>
    <message>
        <source>下载%1%</source>
        <translation>다운로드 %1%</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>선택지</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>답</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>해설</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <translation>관련 지식</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>뜻</translation>
    </message>
    <message>
        <source>发音</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>法语（法国）</source>
        <translation>프랑스어(프랑스)</translation>
    </message>
    <message>
        <source>阿拉伯语（沙特阿拉伯）</source>
        <translation>아랍어(사우디아라비아)</translation>
    </message>
    <message>
        <source>德语（德国）</source>
        <translation>독일어(독일)</translation>
    </message>
    <message>
        <source>西班牙语（西班牙）</source>
        <translation>스페인어(스페인)</translation>
    </message>
    <message>
        <source>默认记忆库</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Morvane使用指南</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane 사용 안내</translation>
    </message>
    <message>
        <source>1.Morvane可以做什么？</source>
        <comment>card content: first-run guide</comment>
        <translation>1. Morvane로 무엇을 할 수 있나요?</translation>
    </message>
    <message>
        <source>Morvane按照遗忘曲线，用间隔重复的方法安排每张卡片的复习时间，让你学过的知识一步步进入长期记忆。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>Morvane은 망각 곡선에 따라 간격 반복으로 카드마다 복습 시기를 정해, 배운 내용이 한 걸음씩 장기 기억으로 옮겨 가게 합니다. (다 읽은 뒤 이 카드는 삭제해도 됩니다)</translation>
    </message>
    <message>
        <source>2.Morvane如何设置记忆参数？比如每天新卡的数量，复习卡数量，怎么让复习安排的更密？</source>
        <comment>card content: first-run guide</comment>
        <translation>2. Morvane에서 기억 설정은 어떻게 하나요? 하루 새 카드 수와 복습 카드 수, 복습을 더 촘촘하게 하려면?</translation>
    </message>
    <message>
        <source>在记忆库页面点击右上角的“更多”按钮，打开记忆库设置。其中的学习计划可以一步设定记忆算法：从长期记忆到密集复习，复习密度依次提高；高级设置可以逐项设置新卡和复习卡的间隔。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>덱 페이지 오른쪽 위의 '더보기' 버튼을 누르면 덱 설정이 열립니다. 학습 계획에서 기억 알고리즘을 한 번에 정할 수 있으며, 장기 기억에서 집중 복습으로 갈수록 복습이 촘촘해집니다. 고급 설정에서는 새 카드와 복습 카드의 간격을 하나씩 정할 수 있습니다. (다 읽은 뒤 이 카드는 삭제해도 됩니다)</translation>
    </message>
    <message>
        <source>3.Morvane常用功能：</source>
        <comment>card content: first-run guide</comment>
        <translation>3. Morvane 주요 기능:</translation>
    </message>
    <message>
        <source>同步功能如何使用？</source>
        <comment>card content: first-run guide</comment>
        <translation>동기화는 어떻게 사용하나요?</translation>
    </message>
    <message>
        <source>朗读功能如何设置？</source>
        <comment>card content: first-run guide</comment>
        <translation>읽어 주기는 어떻게 설정하나요?</translation>
    </message>
    <message>
        <source>同步：点击首页顶部的圆圈手动开始同步，两台设备都需要同步，先同步有卡片或最近使用过的设备。</source>
        <comment>card content: first-run guide</comment>
        <translation>동기화: 홈 화면 위쪽의 동그라미를 누르면 직접 동기화가 시작됩니다. 두 기기 모두 동기화해야 하며, 카드가 있거나 최근에 사용한 기기를 먼저 동기화하세요.</translation>
    </message>
    <message>
        <source>朗读：在学习页面点击“更多”→“学习设置”→“朗读设置”，正面和背面可以各选一种朗读语言；学习设置中还有一个开关，打开后显示完整的音频播放控件，锁屏后也能继续朗读。（看完可以删除本卡）</source>
        <comment>card content: first-run guide</comment>
        <translation>읽어 주기: 학습 화면에서 '더보기' → '학습 설정' → '읽어 주기 설정'을 열고 앞면과 뒷면에 각각 언어를 고를 수 있습니다. 학습 설정의 스위치를 켜면 전체 오디오 컨트롤이 표시되고 화면이 잠겨도 계속 읽어 줍니다. (다 읽은 뒤 이 카드는 삭제해도 됩니다)</translation>
    </message>
    <message>
        <source>答案</source>
        <comment>card content: built-in note type</comment>
        <translation>정답</translation>
    </message>
    <message>
        <source>解析</source>
        <comment>card content: built-in note type</comment>
        <translation>해설</translation>
    </message>
    <message>
        <source>笔记</source>
        <comment>card content: built-in note type</comment>
        <translation>메모</translation>
    </message>
    <message>
        <source>相关知识点</source>
        <comment>card content: built-in note type</comment>
        <translation>관련 지식</translation>
    </message>
    <message>
        <source>1 = 正确，0 = 错误</source>
        <comment>card content: built-in note type</comment>
        <translation>1 = 맞음, 0 = 틀림</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n次</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n卡片</source>
        <translation>
            <numerusform>%n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张</source>
        <translation>
            <numerusform>%n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <comment>a count on its own</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>学习时间</source>
        <comment>time spent studying</comment>
        <translation>학습 시간</translation>
    </message>
    <message>
        <source>这张卡片的笔记已丢失</source>
        <translation>이 카드의 메모가 없습니다</translation>
    </message>
    <message>
        <source>卡片不存在</source>
        <translation>카드가 없습니다</translation>
    </message>
    <message>
        <source>找不到笔记</source>
        <translation>메모를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>记忆库文件已损坏，已新建记忆库；原文件已移到 %1</source>
        <translation>컬렉션 파일이 손상되어 새 컬렉션을 만들고 이전 파일을 %1(으)로 옮겼습니다</translation>
    </message>
    <message>
        <source>有媒体导入出错~</source>
        <translation>일부 미디어를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>制卡完成，部分内容格式不符合规范</source>
        <translation>카드를 만들었지만 일부 내용은 예상한 형식이 아니었습니다</translation>
    </message>
    <message>
        <source>导入成功～</source>
        <translation>가져왔습니다</translation>
    </message>
    <message>
        <source>新笔记：%1 · 新卡片：%2</source>
        <translation>새 노트: %1 · 새 카드: %2</translation>
    </message>
    <message>
        <source>没有新内容，都已存在</source>
        <translation>새 항목이 없습니다</translation>
    </message>
    <message>
        <source>正在导入媒体～</source>
        <translation>미디어 가져오는 중…</translation>
    </message>
    <message>
        <source>正在导入第%1个笔记</source>
        <translation>메모 %1 가져오는 중</translation>
    </message>
    <message>
        <source>正在导入第%1个卡片</source>
        <translation>카드 %1 가져오는 중</translation>
    </message>
    <message>
        <source>正在处理第 %1 个媒体文件</source>
        <translation>미디어 파일 %1 처리 중</translation>
    </message>
    <message>
        <source>请导入apkg文件~</source>
        <translation>.apkg 파일을 가져오세요</translation>
    </message>
    <message>
        <source>文件内容出错~</source>
        <translation>파일 내용이 손상되었습니다</translation>
    </message>
    <message>
        <source>内容过长，暂不支持</source>
        <translation>텍스트가 너무 깁니다</translation>
    </message>
    <message>
        <source>500字以上内容暂不支持朗读</source>
        <translation>500자를 넘는 텍스트는 읽어 줄 수 없습니다</translation>
    </message>
    <message>
        <source>音频获取失败</source>
        <translation>오디오를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>音频播放失败</source>
        <translation>오디오를 재생하지 못했습니다</translation>
    </message>
    <message>
        <source>云同步</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>文件上传出错～</source>
        <translation>파일 업로드에 실패했습니다</translation>
    </message>
    <message>
        <source>数据库同步成功！</source>
        <translation>컬렉션을 동기화했습니다</translation>
    </message>
    <message>
        <source>数据已同步，但未能与服务器完成校验～</source>
        <translation>컬렉션을 동기화했지만 서버와의 확인을 완료하지 못했습니다</translation>
    </message>
    <message>
        <source>检查数据中</source>
        <translation>데이터 확인</translation>
    </message>
    <message numerus="yes">
        <source>共收藏了%n张卡片</source>
        <translation>
            <numerusform>카드 %n장을 즐겨찾기에 추가함</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个目录</source>
        <translation>
            <numerusform>총 %n개 폴더</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 张卡片</source>
        <translation>
            <numerusform>총 카드 %n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共有%n条笔记</source>
        <translation>
            <numerusform>총 메모 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n张卡片</source>
        <translation>
            <numerusform>총 카드 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>请在APP端尝试</source>
        <translation>모바일 앱에서 시도해 보세요</translation>
    </message>
    <message>
        <source>问答题</source>
        <translation>기본 문답</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>객관식 문제</translation>
    </message>
    <message>
        <source>填空题</source>
        <translation>빈칸 채우기</translation>
    </message>
    <message>
        <source>选择题2</source>
        <translation>객관식 문제 2</translation>
    </message>
    <message>
        <source>知识点笔记</source>
        <translation>지식 노트</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>참/거짓</translation>
    </message>
    <message>
        <source>单词卡</source>
        <translation>단어 카드</translation>
    </message>
    <message>
        <source>问答</source>
        <translation>문답</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>填空</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>判断</source>
        <translation>참/거짓</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>%1上传%2</source>
        <translation>%1: 업로드 중 %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n个文件</source>
        <translation>
            <numerusform>총 %n개 파일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个未使用的文件，共%1，将移到回收文件夹并保留%2天</source>
        <translation>
            <numerusform>사용하지 않는 파일 %n개, 총 %1. 휴지통 폴더로 옮겨져 %2일 동안 보관됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人已学 </source>
        <translation>
            <numerusform>%n명 학습 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n人评分</source>
        <translation>
            <numerusform>%n개 평가</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共  %n张卡片</source>
        <translation>
            <numerusform>총 카드 %n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>该模板下还有%n条笔记，无法删除</source>
        <translation>
            <numerusform>메모 %n개가 아직 이 메모 유형을 사용하므로 삭제할 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>记忆库列表</source>
        <translation>덱 목록</translation>
    </message>
    <message>
        <source>您在Morvane学习了%1，共学习了%2</source>
        <translation>Morvane과 함께한 지 %1, 지금까지 %2를 학습했습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n张卡片</source>
        <translation>
            <numerusform>%n장의 카드</numerusform>
        </translation>
    </message>
</context>
</TS>
