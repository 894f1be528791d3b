/*
 * Builds the account centre page: a title bar and one button per outside identity, each labelled
 * with its name and binding status. The widget holds no binding data itself; it asks its state
 * object to load and rewrites the labels whenever that emits changed(). Clicks on the first two
 * rows go to the state object, while the phone row opens its own page from here.
 */
#include "QVMineAccountCenterWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "page/Mine/QVMineAccountCenterWidgetState.h"
#include "page/Mine/QVMineBandingTelWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What one row needs: its picture, its display name, which goes through t(), and the kind used to
// look up its status. The source names end in a space that separates them from the status text.
struct AccountRow
{
    const char* icon;
    const char* name;
    QVMineAccountCenterWidgetState::Kind kind;
};

// Indexed by RowIndex, so the entries must stay in the order WechatRow, AppleRow, PhoneRow. A
// swapped entry would put the wrong name and status on a button whose click still runs the old
// action.
const AccountRow kAccountRows[] = {
    {"assets/images/weixin_login.png", "微信 ", QVMineAccountCenterWidgetState::Kind::Wechat},
    {"assets/images/apple_login.png", "Apple账号 ", QVMineAccountCenterWidgetState::Kind::Apple},
    {"assets/images/shoujihao_bangding3.png", "手机号 ", QVMineAccountCenterWidgetState::Kind::Mobile},
};

QLabel* accountPicture(const QString& image, int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ImageAssets::pixmap(image, {side, side}));
    label->setFixedSize(side, side);
    // Lets the click through to the row button underneath; otherwise the picture would be a dead
    // spot in the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QVMineAccountCenterWidget::QVMineAccountCenterWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVMineAccountCenterWidgetState(this))
{
    setObjectName(QStringLiteral("accountCentre"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#accountCentre { background: #F3F6FB; }"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // m_rows and m_labels have no initial values, so this loop has to fill them before the
    // connections, redraw() or rowText() use them.
    for (int i = 0; i < RowCount; ++i) {
        auto* button = new QPushButton(this);
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
        button->setFixedHeight(56);
        button->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 12px; }"
                                             "QPushButton:pressed { background: #EEF1F6; }"));
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(16, 0, 16, 0);
        line->setSpacing(10);
        line->addWidget(accountPicture(QString::fromLatin1(kAccountRows[i].icon), 24, button));
        m_labels[i] = new QLabel(button);
        m_labels[i]->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
        m_labels[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The stretch of 1 gives the label the spare width and pushes the arrow to the right edge.
        line->addWidget(m_labels[i], 1);
        line->addWidget(accountPicture(QStringLiteral("assets/images/mine_setting_arrow.png"), 14, button));
        m_rows[i] = button;
        column->addWidget(button);
    }
    column->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(NavBackButton::titledBar(this, t(this, "账号中心")));
    page->addLayout(column, 1);

    connect(m_rows[WechatRow], &QPushButton::clicked, m_state, &QVMineAccountCenterWidgetState::wechatRow);
    connect(m_rows[AppleRow], &QPushButton::clicked, m_state, &QVMineAccountCenterWidgetState::appleRow);
    // Whether or not a number is bound; the statuses are not read again when the page closes.
    connect(m_rows[PhoneRow], &QPushButton::clicked, this,
            [this] { App::app().routerPush(this, new QVMineBandingTelWidget); });
    connect(m_state, &QVMineAccountCenterWidgetState::changed, this, &QVMineAccountCenterWidget::redraw);
    // Draws the names at once. The status is still empty here, so the rows show no "(未绑定)" until
    // the reply arrives and changed() triggers the next redraw().
    redraw();
    m_state->getBanningInfo();
}

QString QVMineAccountCenterWidget::rowText(RowIndex index) const
{
    return m_labels[index]->text();
}

void QVMineAccountCenterWidget::redraw()
{
    for (int i = 0; i < RowCount; ++i)
        m_labels[i]->setText(t(this, kAccountRows[i].name) +
                             App::changeLangeString(this, m_state->status(kAccountRows[i].kind)));
}
