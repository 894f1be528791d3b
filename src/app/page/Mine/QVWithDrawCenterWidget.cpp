/*
 * Lays out a withdrawal page with an account row, the available amount, an input line and a submit
 * button. The payout accounts move into the state object, which supplies the account text and
 * receives the typed amount as plain text; the view calculates nothing. Tapping the account row
 * opens a dialog with two fields, and confirming it passes both to bind(). The state's changed()
 * signal leads to redraw(), which brings the account text up to date.
 */
#include "QVWithDrawCenterWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "page/Mine/CreatorRows.h"
#include "page/Mine/QVWithDrawCenterWidgetState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// The accounts come by value and are moved on, so the page keeps no copy and later asks the state
// for them. withdrawAmount is used for display alone.
QVWithDrawCenterWidget::QVWithDrawCenterWidget(CreatorAmounts::PayoutAccounts payoutAccounts,
                                               const QString& withdrawAmount, QWidget* parent)
    : QWidget(parent), m_state(new QVWithDrawCenterWidgetState(std::move(payoutAccounts), this))
{
    setObjectName(QStringLiteral("withdrawPage"));
    QVBoxLayout* column = CreatorRows::scrollingPage(this, t(this, "提现"));

    auto* accountRow = new QPushButton(this);
    accountRow->setObjectName(QStringLiteral("withdrawAccountRow"));
    accountRow->setCursor(Qt::PointingHandCursor);
    accountRow->setFixedHeight(54);
    accountRow->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 12px; background: white; }"
                                             "QPushButton:pressed { background: #EEF1F6; }"));
    auto* line = new QHBoxLayout(accountRow);
    line->setContentsMargins(16, 0, 16, 0);
    line->addWidget(
        CreatorRows::label(t(this, "提现至："), QStringLiteral("color: #333333; font-size: 15px;"), accountRow));
    auto* icon = new QLabel(accountRow);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/alipay_icon.png"), {20, 20}));
    // The row is one large button, so its pictures let the mouse through and a tap on them still
    // opens the dialog.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
    line->addWidget(
        CreatorRows::label(t(this, "支付宝"), QStringLiteral("color: #333333; font-size: 15px;"), accountRow));
    // Empty until redraw() fills it at the end of the constructor. Its stretch takes the spare
    // width, which holds the arrow at the right edge.
    m_account = CreatorRows::label(QString(), QStringLiteral("color: #999999; font-size: 12px;"), accountRow);
    m_account->setObjectName(QStringLiteral("withdrawAccount"));
    line->addWidget(m_account, 1);
    auto* arrow = new QLabel(accountRow);
    arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/deck_setting_arrorw.png"), {14, 14}));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    column->addWidget(accountRow);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("withdrawCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#withdrawCard { background: white; border-radius: 12px; }"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 14, 16, 14);
    // The amount is appended exactly as the caller formatted it: "12.50" is shown as
    // "可提现金额：¥12.50".
    auto* available = CreatorRows::label(t(this, "可提现金额：¥") + withdrawAmount,
                                         QStringLiteral("color: #888888; font-size: 13px;"), card);
    available->setObjectName(QStringLiteral("withdrawAvailable"));
    cardColumn->addWidget(available);
    auto* amountLine = new QHBoxLayout;
    amountLine->addWidget(CreatorRows::label(
        QStringLiteral("¥"), QStringLiteral("color: #333333; font-size: 26px; font-weight: 700;"), card));
    m_amount = new QLineEdit(card);
    m_amount->setObjectName(QStringLiteral("withdrawAmount"));
    m_amount->setPlaceholderText(t(this, "请输入提现金额"));
    m_amount->setStyleSheet(QStringLiteral("QLineEdit { border: none; font-size: 22px; background: transparent; }"));
    amountLine->addWidget(m_amount, 1);
    cardColumn->addLayout(amountLine);
    column->addWidget(card);

    auto* submit = new QPushButton(t(this, "提现"), this);
    submit->setObjectName(QStringLiteral("withdrawSubmit"));
    submit->setCursor(Qt::PointingHandCursor);
    submit->setFixedHeight(46);
    submit->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 23px; background: #76E00E; "
                                         "color: white; font-size: 16px; font-weight: 600; }"));
    column->addWidget(submit);
    column->addStretch(1);

    connect(accountRow, &QPushButton::clicked, this, &QVWithDrawCenterWidget::openBinding);
    // The text is read at the tap, not when connecting, so the state gets what the field holds at
    // that moment.
    connect(submit, &QPushButton::clicked, this, [this] { m_state->withdraw(m_amount->text()); });
    connect(m_state, &QVWithDrawCenterWidgetState::changed, this, &QVWithDrawCenterWidget::redraw);
    // The state got its accounts before the signal was connected, so the first account text has to
    // be fetched by hand.
    redraw();
}

// The dialog starts from the bound name and account and edits a shared copy, not the state.
// Confirming without an edit therefore passes the same two values to bind(), and a dialog that is
// not confirmed leaves the binding as it was.
void QVWithDrawCenterWidget::openBinding()
{
    // What was typed, kept apart from the fields, which go with the dialog before "确定" runs.
    auto typed = std::make_shared<std::pair<QString, QString>>(m_state->realName(), m_state->account());
    // Two fields of the dialog's full width: the one-line input box of a confirmation holds one field only.
    auto* content = new QWidget;
    auto* fields = new QVBoxLayout(content);
    fields->setContentsMargins(16, 0, 16, 0);
    fields->setSpacing(10);
    // Makes both fields alike and as children of content, so they are deleted together with it.
    const auto field = [content](const QString& text, const QString& name, const QString& hint) {
        // The starting text is set before textChanged is connected, so filling the field triggers
        // no write; the shared copy already holds the same text.
        auto* edit = new QLineEdit(text, content);
        edit->setObjectName(name);
        edit->setPlaceholderText(hint);
        edit->setFixedHeight(44);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: #F3F6FF; border: 1px solid #333333;"
                                           " border-radius: 8px; padding: 0 12px; font-size: 15px; }"));
        return edit;
    };
    // In the shared pair, first is the name and second the account. Both are QString, so a swap
    // here or in the bind() call below would compile without a word.
    auto* name = field(typed->first, QStringLiteral("bindName"), t(this, "请输入姓名"));
    auto* account = field(typed->second, QStringLiteral("bindAccount"), t(this, "请输入账号"));
    fields->addWidget(name);
    fields->addWidget(account);
    fields->addStretch(1);
    // With content as the context the connection ends with the dialog, while each lambda holds its
    // own share of the pair. The confirm callback holds another, so the text is still there after
    // the fields are deleted.
    connect(name, &QLineEdit::textChanged, content, [typed](const QString& text) { typed->first = text; });
    connect(account, &QLineEdit::textChanged, content, [typed](const QString& text) { typed->second = text; });
    ConfirmOptions options;
    options.ctxHeight = 260;
    options.defaultContent = true;
    App::app().confirm(
        this, [this, typed] { m_state->bind(typed->first, typed->second); }, content, t(this, "请输入姓名和账户"),
        options);
}

// Touches the account text alone, so an amount already typed survives a change of account.
void QVWithDrawCenterWidget::redraw()
{
    m_account->setText(m_state->accountLine());
}
