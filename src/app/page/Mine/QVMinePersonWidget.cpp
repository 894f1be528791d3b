/*
 * Builds the personal centre page and turns its clicks into calls on QVMinePersonWidgetState,
 * which does the requests. The page keeps no profile data: redraw() reads the shared
 * UserInfoSingleton, and the state's changed signal triggers it. The photo, the nickname and the
 * four account and data operations go through a dialog first, while copying the number and signing
 * out go straight to the state. The operations are driven by one table whose order has to match
 * the Operation enum.
 */
#include "QVMinePersonWidget.h"

#include "App.h"
#include "ShownText.h"
#include "common/UserInfoSingleton.h"
#include "component/ConfirmRoute.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "component/SelectPhotoDialog.h"
#include "page/Mine/ProfilePhoto.h"
#include "page/Mine/QVMineAccountCenterWidget.h"
#include "page/Mine/QVMinePersonWidgetState.h"
#include "service/ServiceSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

const char* const kRowStyle = "QPushButton { background: white; border: none; border-radius: 12px; text-align: left; }"
                              "QPushButton:pressed { background: #EEF1F6; }";

// Labels made here lie on top of a button. They let mouse events through, because otherwise a
// click on the text would not reach the row below it.
QLabel* personLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Like the labels, the arrow passes clicks on to its row.
QLabel* personArrow(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/mine_info_arrow.png"), {14, 14}));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A white row: the title, an optional small hint under it, and what the caller adds at the right.
QPushButton* personRow(const QString& title, const QString& hint, QWidget* parent, QHBoxLayout** line = nullptr)
{
    // The row is a button with a layout inside rather than a button with text, so the title is
    // also set as its accessible name; a screen reader would otherwise find no text on it.
    auto* button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // The second text line needs more height: 64 with a hint, 54 without.
    button->setMinimumHeight(hint.isEmpty() ? 54 : 64);
    button->setStyleSheet(QString::fromLatin1(kRowStyle));
    button->setAccessibleName(title);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(16, 6, 16, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(personLabel(title, "color: #333333; font-size: 15px;", button));
    if (!hint.isEmpty()) texts->addWidget(personLabel(hint, "color: #999999; font-size: 12px;", button));
    // The stretch of 1 gives the texts the spare width and pushes what the caller adds to the
    // right edge.
    layout->addLayout(texts, 1);
    // Hands out the row's layout, which the button owns, so the caller can append a value, an
    // arrow or a button.
    if (line) *line = layout;
    return button;
}

// The texts of one operation: the row and its hint, then the title, message and confirm button of
// its dialog. They are kept as source strings and go through t() only when a row or dialog is
// made.
struct OperationText
{
    const char* row;
    const char* hint;
    const char* title;
    const char* message;
    const char* confirm;
};

// Indexed by Operation, so the order must be ClearCloud, ClearSyncCache, ResetLocal,
// CancelAccount. Swapping two entries here alone would make a row show one operation and run
// another. An empty hint, as in the last entry, gives the lower row without a second line.
const OperationText kOperations[] = {
    {"清空云端数据", "当云端数据冗余或错乱可清除", "确定清空云端数据吗？",
     "清空远端数据，会导致云端的所有数据被删除且不能恢复，请保留好本地数据，以便再次同步。", "确认清空"},
    {"清除本地同步缓存", "当云同步异常可清除再尝试", "确定清除本地同步缓存吗？",
     "清除本地同步缓存，会将本地的同步记录移除，APP会以一个新设备的形式进行重新同步。", "确认清除"},
    {"清空本地数据", "谨慎操作", "确定清空本地数据吗？",
     "清空本地数据，会删除所有本地数据，将APP数据重置为初始安装状态。", "确认清空"},
    {"注销账号", "", "确定注销账号吗？", "注销账号将清除您在平台的所有数据", "确认注销"},
};

} // namespace

QVMinePersonWidget::QVMinePersonWidget(QWidget* parent) : QWidget(parent), m_state(new QVMinePersonWidgetState(this))
{
    setObjectName(QStringLiteral("personPage"));
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selectors name the two widgets, so the background does not spread to the rows and labels
    // inside them.
    setStyleSheet(QStringLiteral("#personPage, #personBody { background: #F3F6FB; }"));

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("personBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(10);

    // The photo with its camera badge.
    m_photoButton = new QPushButton(body);
    m_photoButton->setObjectName(QStringLiteral("personPhoto"));
    m_photoButton->setFlat(true);
    m_photoButton->setCursor(Qt::PointingHandCursor);
    m_photoButton->setFixedSize(104, 104);
    m_photoButton->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    m_photo = new ProfilePhoto(98, QStringLiteral("assets/images/mine_icon_98.png"), m_photoButton);
    m_photo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_photo->move(0, 0);
    auto* camera = new QLabel(m_photoButton);
    camera->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/mine_icon_camera.png"), {26, 26}));
    camera->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The badge covers the photo's lower right corner: it runs from 76 to 102, 4 pixels past the
    // 98 pixel photo but still inside the 104 pixel button, which would clip anything beyond its
    // edge.
    camera->setGeometry(76, 76, 26, 26);
    column->addWidget(m_photoButton, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    // Filled anew by each personRow() call below, so a row's extras must be added before the next
    // row is made.
    QHBoxLayout* line = nullptr;
    m_nickname = personRow(t(this, "昵称"), QString(), body, &line);
    m_nameValue = personLabel(QString(), "color: #666666; font-size: 15px;", m_nickname);
    line->addWidget(m_nameValue);
    line->addWidget(personArrow(m_nickname));
    column->addWidget(m_nickname);

    // The user number: only the number and the icon copy it.
    auto* numberRow = personRow(t(this, "用户ID"), QString(), body, &line);
    // Takes back the hand cursor set by personRow(), as the row itself has no click action.
    numberRow->setCursor(Qt::ArrowCursor);
    m_copy = new QPushButton(numberRow);
    m_copy->setObjectName(QStringLiteral("copyUserNumber"));
    m_copy->setFlat(true);
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #666666; font-size: 15px; }"));
    m_copy->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/mine_copy_icon.png"), {16, 16}));
    // Puts the icon to the right of the number; a button normally shows it on the left.
    m_copy->setLayoutDirection(Qt::RightToLeft);
    line->addWidget(m_copy);
    column->addWidget(numberRow);

    m_accountCentre = personRow(t(this, "账号中心"), QString(), body, &line);
    line->addWidget(personArrow(m_accountCentre));
    column->addWidget(m_accountCentre);

    for (int i = 0; i < OperationCount; ++i) {
        const OperationText& text = kOperations[i];
        // The hint is tested before it is translated, so an empty one stays empty and personRow()
        // leaves out the second line.
        m_operations[i] = personRow(t(this, text.row), *text.hint ? t(this, text.hint) : QString(), body, &line);
        line->addWidget(personArrow(m_operations[i]));
        column->addWidget(m_operations[i]);
        // The index is captured by value, so each row keeps its own; the cast relies on the loop
        // running over the enum's values from 0.
        connect(m_operations[i], &QPushButton::clicked, this,
                [this, i] { confirmOperation(static_cast<Operation>(i)); });
    }
    column->addSpacing(16);

    m_signOut = new QPushButton(t(this, "退出登录"), body);
    m_signOut->setObjectName(QStringLiteral("signOut"));
    m_signOut->setCursor(Qt::PointingHandCursor);
    m_signOut->setFixedHeight(48);
    m_signOut->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 24px; background: #76E00E;"
                                            " color: white; font-size: 16px; font-weight: 500; }"));
    column->addWidget(m_signOut);
    // Takes up spare height, so the footer sits at the bottom when the content is shorter than the
    // window.
    column->addStretch(1);
    m_footer = new QLabel(ServiceSettings::load(App::app().sp()).filingNumber, body);
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setStyleSheet(QStringLiteral("color: #999999; font-size: 12px;"));
    column->addWidget(m_footer);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the width of the view; with the horizontal bar switched off, a wider
    // body could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(NavBackButton::titledBar(this, t(this, "个人中心")));
    page->addWidget(scroll, 1);

    connect(m_photoButton, &QPushButton::clicked, this, [this] {
        // The dialog keeps this callback and may call it after the page and its state are gone, so
        // it holds a guarded pointer.
        QPointer<QVMinePersonWidgetState> state(m_state);
        App::app().dialog(this, new SelectPhotoDialog([state](const QString& path) {
                              if (state) state->changePhoto(path);
                          }),
                          true);
    });
    connect(m_nickname, &QPushButton::clicked, this, &QVMinePersonWidget::openNicknameDialog);
    connect(m_copy, &QPushButton::clicked, m_state, &QVMinePersonWidgetState::copyUserNumber);
    connect(m_accountCentre, &QPushButton::clicked, this,
            [this] { App::app().routerPush(this, new QVMineAccountCenterWidget); });
    connect(m_signOut, &QPushButton::clicked, m_state, &QVMinePersonWidgetState::signOut);
    connect(m_state, &QVMinePersonWidgetState::changed, this, &QVMinePersonWidget::redraw);
    connect(m_state, &QVMinePersonWidgetState::closeRequested, this, [this] { NavBackButton::goBack(this); });
    // Shows the profile already in memory first. The signals are connected before initState()
    // runs, so a change it reports is drawn as well.
    redraw();
    m_state->initState();
}

// A missing value and an empty one are treated alike: the name and the number fall back to
// placeholder texts, and the photo gets an empty address.
void QVMinePersonWidget::redraw()
{
    const UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    m_photo->setAddress(profile.avatar.value_or(QString()));
    const QString name = profile.username.value_or(QString());
    m_nameValue->setText(name.isEmpty() ? t(this, "用户名") : name);
    const QString number = profile.userNumber.value_or(QString());
    m_copy->setText(number.isEmpty() ? t(this, "用户ID") : number);
}

// The dialog starts with the current name. The state rejects an empty one, so nothing is checked
// here.
void QVMinePersonWidget::openNicknameDialog()
{
    auto* field = new QLineEdit(UserInfoSingleton::getInstance().username.value_or(QString()));
    field->setObjectName(QStringLiteral("nicknameField"));
    field->setPlaceholderText(t(this, "请输入名称"));
    // The text as last typed, since the field goes with the dialog.
    auto typed = std::make_shared<QString>(field->text());
    // The string is shared by this handler and the confirm callback, so the name is still there
    // when the field has been destroyed. It starts as the field's text, so confirming without
    // typing sends the current name.
    connect(field, &QLineEdit::textChanged, field, [typed](const QString& now) { *typed = now; });
    QPointer<QVMinePersonWidgetState> state(m_state);
    App::app().confirm(
        this,
        [typed, state] {
            if (state) state->changeNickname(*typed);
        },
        field, t(this, "设置昵称"));
}

// Shows the question for one row and runs the matching operation only when it is confirmed. The
// value must be below OperationCount, since it indexes the table directly.
void QVMinePersonWidget::confirmOperation(Operation operation)
{
    const OperationText& text = kOperations[operation];
    ConfirmOptions options;
    options.confirmText = t(this, text.confirm);
    QPointer<QVMinePersonWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state, operation] {
            if (!state) return;
            switch (operation) {
            case ClearCloud:
                state->clearCloudData();
                break;
            case ClearSyncCache:
                state->cleanSyncCacheData();
                break;
            case ResetLocal:
                state->resetLocalData();
                break;
            // CancelAccount arrives here. An operation added to the enum without its own case
            // would also delete the account.
            default:
                state->cancelAccount();
                break;
            }
        },
        t(this, text.message), t(this, text.title), options);
}
