/*
 * Draws the tab and passes taps on: the constructor lays out the header, the switch, the creator
 * row and the menu once, and redraw() later refreshes only their contents from the shared profile
 * and the state object. Both the state's changed() signal and a new showing of the tab lead to
 * redraw(). Menu taps go to the state by row index, except index 4, which the view answers itself
 * with the contact sheet. That sheet is built anew at each opening, so it takes the language and
 * the profile values of that moment.
 */
#include "QVMineWidget.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Translate.h"
#include "common/UserInfoSingleton.h"
#include "component/ImageAssets.h"
#include "component/QVSwitchButton.h"
#include "page/Mine/ProfilePhoto.h"
#include "page/Mine/QVMinePersonWidget.h"
#include "page/Mine/QVMineWidgetState.h"
#include "page/home/HomeCoverPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Worn by the profile header and by each button from rowButton(); the pressed colour is the tap
// feedback that setFlat(true) buttons with a white background would otherwise lack.
const char* const kCardStyle = "QPushButton { background: white; border: none; border-radius: 12px; text-align: left; }"
                               "QPushButton:pressed { background: #EEF1F6; }";

// An empty image name leaves the label blank but at its full size, so a row can be laid out before
// its picture is known, as the creator row is. The mouse passes through to the button below, which
// gets each press directly.
QLabel* mineIconLabel(const QString& image, int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    if (!image.isEmpty()) label->setPixmap(ImageAssets::pixmap(image, {side, side}));
    label->setFixedSize(side, side);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Deaf to the mouse for the same reason as the icons. A label whose text should be selectable has
// to switch that attribute off again, as the WeChat line does.
QLabel* mineTextLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QVMineWidget::QVMineWidget(QWidget* parent) : QWidget(parent), m_state(new QVMineWidgetState(this))
{
    setObjectName(QStringLiteral("minePage"));
    // A QWidget subclass paints no stylesheet background of its own without this attribute, so the
    // grey of the page depends on it.
    setAttribute(Qt::WA_StyledBackground, true);
    // Selecting by id keeps the grey off the cards and buttons, which inherit this stylesheet from
    // the page.
    setStyleSheet(QStringLiteral("#minePage, #mineBody { background: #F3F6FB; }"));

    // Created without a parent; the scroll area takes ownership in setWidget() at the end.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("mineBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(12);

    // The profile header.
    m_header = new QPushButton(body);
    m_header->setObjectName(QStringLiteral("mineHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setFlat(true);
    m_header->setMinimumHeight(96);
    m_header->setStyleSheet(QString::fromLatin1(kCardStyle));
    auto* headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 16, 16, 16);
    headerRow->setSpacing(12);
    m_photo = new ProfilePhoto(64, QStringLiteral("assets/images/mine_logo_master.png"), m_header);
    // The photo covers part of the header button, so taps on it must fall through for the personal
    // centre to open.
    m_photo->setAttribute(Qt::WA_TransparentForMouseEvents);
    headerRow->addWidget(m_photo);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    m_name = mineTextLabel(QString(), "color: #333333; font-size: 18px; font-weight: 600;", m_header);
    // This is also the width redraw() shortens the name to, so the limit needs changing here
    // alone. A longer name ends in an ellipsis and the badge keeps its place beside it.
    m_name->setMaximumWidth(220);
    nameRow->addWidget(m_name);
    m_badge = mineIconLabel(QStringLiteral("assets/images/write_creater.png"), 18, m_header);
    nameRow->addWidget(m_badge);
    nameRow->addStretch(1);
    nameColumn->addLayout(nameRow);
    m_streak = mineTextLabel(QString(), "color: #888888; font-size: 14px;", m_header);
    nameColumn->addWidget(m_streak);
    headerRow->addLayout(nameColumn, 1);
    headerRow->addWidget(mineIconLabel(QStringLiteral("assets/images/mine_info_arrow.png"), 16, m_header));
    column->addWidget(m_header);

    // Automatic sync: only the switch reacts.
    auto* syncCard = new QWidget(body);
    syncCard->setObjectName(QStringLiteral("mineSync"));
    syncCard->setAttribute(Qt::WA_StyledBackground, true);
    syncCard->setStyleSheet(QStringLiteral("#mineSync { background: white; border-radius: 12px; }"));
    syncCard->setFixedHeight(56);
    auto* syncRow = new QHBoxLayout(syncCard);
    syncRow->setContentsMargins(16, 0, 16, 0);
    syncRow->setSpacing(8);
    syncRow->addWidget(mineIconLabel(QStringLiteral("assets/images/minezidongtongbu.png"), 22, syncCard));
    syncRow->addWidget(mineTextLabel(t(this, "自动云同步"), "color: #333333; font-size: 15px;", syncCard), 1);
    m_autoSync = new QVSwitchButton(syncCard);
    m_autoSync->setCheckable(true);
    syncRow->addWidget(m_autoSync);
    column->addWidget(syncCard);
    // The comparison lets through only a toggle that differs from the stored value. With false
    // stored, a tap gives on = true, so setAutoSync(true) runs; its changed() brings redraw(),
    // which sets the switch to the true it already shows, and the round ends there.
    connect(m_autoSync, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_state->autoSyncEnabled()) m_state->setAutoSync(on);
    });

    // The creator row (its text and picture follow the profile).
    m_creator = rowButton(QString(), QString(), body);
    m_creator->setObjectName(QStringLiteral("mineCreator"));
    column->addWidget(m_creator);
    connect(m_creator, &QPushButton::clicked, m_state, &QVMineWidgetState::openCreatorRow);

    // The menu, one white card.
    auto* menuCard = new QWidget(body);
    menuCard->setObjectName(QStringLiteral("mineMenu"));
    menuCard->setAttribute(Qt::WA_StyledBackground, true);
    menuCard->setStyleSheet(QStringLiteral("#mineMenu { background: white; border-radius: 12px; }"));
    auto* menu = new QVBoxLayout(menuCard);
    menu->setContentsMargins(0, 4, 0, 4);
    menu->setSpacing(0);
    // A row's position in this list is its only link to its action: openMenuRow() switches on the
    // same number, and so does the test for 4 below. A row inserted in the middle would shift each
    // later one.
    const auto& rows = QVMineWidgetState::menuRows();
    for (int i = 0; i < rows.size(); ++i) {
        QPushButton* row = rowButton(QStringLiteral("assets/images/") + QString::fromLatin1(rows[i].icon),
                                     t(this, rows[i].text), menuCard);
        // Appended in list order, so menuButton(i) gives row i, and a null pointer for an index
        // outside the list.
        m_menu.append(row);
        menu->addWidget(row);
        // The index is captured by value; a reference to the loop variable would dangle by the
        // time of the tap.
        connect(row, &QPushButton::clicked, this, [this, i] {
            if (i == 4)
                openContactSheet();
            else
                m_state->openMenuRow(i);
        });
    }
    column->addWidget(menuCard);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the width of the viewport. Without it the body would keep its own size,
    // and with the horizontal bar off a part too wide could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    connect(m_header, &QPushButton::clicked, this, [this] { App::app().routerPush(this, new QVMinePersonWidget); });
    // Connected before initState(), so a change announced during that call is not lost. The
    // redraw() in between shows what the shared profile already holds, without waiting for a
    // reply.
    connect(m_state, &QVMineWidgetState::changed, this, &QVMineWidget::redraw);
    redraw();
    m_state->initState();
}

QPushButton* QVMineWidget::rowButton(const QString& icon, const QString& text, QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setCursor(Qt::PointingHandCursor);
    row->setFlat(true);
    row->setFixedHeight(56);
    row->setStyleSheet(QString::fromLatin1(kCardStyle));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->setSpacing(8);
    auto* image = mineIconLabel(icon, 22, row);
    // redraw() looks up "rowIcon" and "rowText" by these names. A changed name would not fail to
    // compile; the creator row would just stay empty.
    image->setObjectName(QStringLiteral("rowIcon"));
    line->addWidget(image);
    auto* label = mineTextLabel(text, "color: #333333; font-size: 15px;", row);
    label->setObjectName(QStringLiteral("rowText"));
    line->addWidget(label, 1);
    line->addWidget(mineIconLabel(QStringLiteral("assets/images/mine_info_arrow.png"), 14, row));
    // The visible text sits in a child label and the button's own text is empty, so this name is
    // what a screen reader can announce.
    row->setAccessibleName(text);
    return row;
}

// Redraws from values already in memory; getUserInfo() and studyDays() are not run again when the
// tab returns.
void QVMineWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    redraw();
}

// May run any number of times, since it overwrites what the widgets show and adds none. It reads
// both sources afresh, so callers need not say what changed.
void QVMineWidget::redraw()
{
    const UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    m_photo->setAddress(profile.avatar.value_or(QString()));
    const QString name = m_state->displayName();
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, m_name->maximumWidth()));
    m_name->setToolTip(name);
    m_badge->setVisible(profile.isResourceCreator == 1);
    // A 0 is shown as well: the streak has that value before the first count arrives and after a
    // count that failed.
    m_streak->setText(tn(this, "连续学习%n天", int(m_state->streak())));
    {
        // Keeps toggled() for changes made by hand; setChecked() would otherwise report a stored
        // value as if it had just been tapped.
        const QSignalBlocker quiet(m_autoSync);
        m_autoSync->setChecked(m_state->autoSyncEnabled());
    }
    // One answer from the state settles visibility, text and icon together. For Hidden the
    // author-application text and icon are still set, which has no effect on a row that is not
    // visible.
    const auto creator = m_state->creatorRow();
    m_creator->setVisible(creator != QVMineWidgetState::CreatorRow::Hidden);
    const bool sales = creator == QVMineWidgetState::CreatorRow::SalesData;
    const QString creatorText = sales ? t(this, "销售数据") : t(this, "成为认证卡片作者");
    if (auto* text = m_creator->findChild<QLabel*>(QStringLiteral("rowText"))) text->setText(creatorText);
    if (auto* icon = m_creator->findChild<QLabel*>(QStringLiteral("rowIcon")))
        icon->setPixmap(ImageAssets::pixmap(sales ? QStringLiteral("assets/images/sales_trend.png")
                                                  : QStringLiteral("assets/images/mine_editorer.png"),
                                            {22, 22}));
    m_creator->setAccessibleName(creatorText);
}

// The language code picks the contact line: "zh" gets the WeChat number, any other code the e-mail
// address with a copy button. The QR picture and the hint picture do not depend on the language.
// Both buttons act through m_state, so the sheet itself holds no logic.
void QVMineWidget::openContactSheet()
{
    const QString& language = AppState::instance().languageCode;
    const bool chinese = language == QLatin1String("zh");
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("contactSheet"));
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    if (chinese) {
        auto* tips = mineIconLabel(QStringLiteral("assets/images/addwexin_tips.png"), 48, sheet);
        tips->setObjectName(QStringLiteral("contactTips"));
        column->addWidget(tips, 0, Qt::AlignHCenter);
        auto* wechat = mineTextLabel(QStringLiteral("微信号：") + QVMineWidgetState::contactWechat(),
                                     "color: #333333; font-size: 16px;", sheet);
        wechat->setObjectName(QStringLiteral("contactWechat"));
        // Selecting needs mouse events, which mineTextLabel() has turned off, so this line and the
        // next work only as a pair.
        wechat->setTextInteractionFlags(Qt::TextSelectableByMouse);
        wechat->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        column->addWidget(wechat, 0, Qt::AlignHCenter);
    } else {
        column->addWidget(mineTextLabel(translated("请给我们发邮件"), "color: #333333; font-size: 16px;", sheet), 0,
                          Qt::AlignHCenter);
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        auto* email = mineTextLabel(translated("邮箱：") + QVMineWidgetState::contactEmail(),
                                    "color: #333333; font-size: 15px;", sheet);
        email->setObjectName(QStringLiteral("contactEmail"));
        line->addWidget(email);
        auto* copy = new QPushButton(translated("复制"), sheet);
        copy->setObjectName(QStringLiteral("copyEmail"));
        copy->setCursor(Qt::PointingHandCursor);
        copy->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #333333; border-radius: 4px;"
                                           " padding: 2px 10px; background: white; font-size: 13px; }"));
        line->addWidget(copy);
        line->addStretch(1);
        column->addLayout(line);
        connect(copy, &QPushButton::clicked, m_state, &QVMineWidgetState::copyContactEmail);
    }
    // An absent and an empty address are treated alike: the sheet is built without the QR button.
    const QString qr = UserInfoSingleton::getInstance().wechatQrCode.value_or(QString());
    if (!qr.isEmpty()) {
        auto* code = new QPushButton(sheet);
        code->setObjectName(QStringLiteral("contactQr"));
        code->setFlat(true);
        code->setCursor(Qt::PointingHandCursor);
        // The size is fixed before the picture is there, so the sheet does not jump when it
        // arrives.
        code->setFixedSize(150, 150);
        code->setIconSize({150, 150});
        // The picture may come after the sheet was closed; the pointer is then null and the reply
        // is dropped. A null image leaves the button without an icon, but it can still be tapped.
        QPointer<QPushButton> target(code);
        HomeCoverPicture::fetch(code, qr, [target](const QImage& image) {
            if (target && !image.isNull()) target->setIcon(QPixmap::fromImage(image));
        });
        column->addWidget(code, 0, Qt::AlignHCenter);
        // The tap hands over no address: the state reads it from the profile again at that moment.
        connect(code, &QPushButton::clicked, m_state, &QVMineWidgetState::downloadCodeWithUrl);
    }
    column->addStretch(1);
    auto* hint = mineIconLabel(QStringLiteral("assets/images/mine_wx_tipsip.png"), 40, sheet);
    hint->setObjectName(QStringLiteral("contactHint"));
    column->addWidget(hint, 0, Qt::AlignRight);
    SheetOptions options;
    options.height = 0;
    App::app().modalPage(this, sheet, options);
}
