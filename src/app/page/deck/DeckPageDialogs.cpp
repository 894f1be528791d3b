/*
 * Builds the text fields of three confirmations and hands what was typed to a callback or to the
 * deck state. Each opener makes its content widget, passes it to App::confirm() with a title and
 * returns the resulting route. The confirm callbacks hold the fields through QPointer, so a field
 * that is gone by then means nothing is handed on. Texts are passed as typed, empty ones included,
 * so checking them is up to the receiver.
 */
#include "DeckPageDialogs.h"

#include "App.h"
#include "QVDeckDetailWidgetState.h"
#include "service/DeckEntries.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A borderless field that wraps as the text grows; Return confirms the dialog it is in.
QPlainTextEdit* nameField(QWidget* parent, const QString& text)
{
    auto* field = new QPlainTextEdit(text, parent);
    field->setObjectName(QStringLiteral("nameField"));
    field->setPlaceholderText(App::changeLangeString(parent, QStringLiteral("请输入名称")));
    field->setFrameShape(QFrame::NoFrame);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field->setStyleSheet(QStringLiteral("background: transparent; font-size: 15px; color: #333333;"));
    // Without this Tab would insert a tab character into the name instead of moving the focus.
    field->setTabChangesFocus(true);
    // A plain text edit would otherwise take Return as a line break in the name.
    ConfirmRoute::confirmOnReturn(field);
    return field;
}

QLineEdit* numberField(QWidget* parent, const QString& name, const QString& text)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setPlaceholderText(App::changeLangeString(parent, QStringLiteral("请输入名称")));
    // This is a hint for on-screen keyboards; a hardware keyboard can still enter other
    // characters, so the text need not be a number.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-radius: 6px; background: #F5F6F8;"
                                        " padding: 6px 10px; font-size: 15px; }"));
    return field;
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    return label;
}

} // namespace

namespace DeckPageDialogs {

ConfirmRoute* openRename(QObject* context, const QString& lastLevel, std::function<void(const QString&)> onName)
{
    // The field is the whole content here, so it is made without a parent and given to the
    // confirmation directly.
    auto* field = nameField(nullptr, lastLevel);
    QPointer<QPlainTextEdit> text(field);
    return App::app().confirm(
        context,
        [text, onName = std::move(onName)] {
            if (text) onName(text->toPlainText());
        },
        field, App::changeLangeString(context, QStringLiteral("重命名记忆库")));
}

ConfirmRoute* openSubDeck(QObject* context, const QString& parentName, std::function<void(const QString&)> onName)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 4);
    auto* parentLine = caption(content, App::changeLangeString(content, QStringLiteral("上级记忆库")) +
                                            App::changeLangeString(nullptr, QStringLiteral("：")) + parentName);
    parentLine->setObjectName(QStringLiteral("parentLine"));
    parentLine->setMaximumWidth(280);
    // A maximum width alone would cut a long name off without a sign; eliding the text to the same
    // 280 pixels ends it with an ellipsis.
    parentLine->setText(parentLine->fontMetrics().elidedText(parentLine->text(), Qt::ElideRight, 280));
    column->addWidget(parentLine);
    auto* field = nameField(content, QString());
    field->setStyleSheet(field->styleSheet() + QStringLiteral(" QPlainTextEdit { background: #F5F6F8; }"));
    column->addWidget(field, 1);
    // The callback needs the field itself, not the content widget around it, so the guard is on
    // the field.
    QPointer<QPlainTextEdit> text(field);
    return App::app().confirm(context,
                              [text, onName = std::move(onName)] {
                                  if (text) onName(text->toPlainText());
                              },
                              content, App::changeLangeString(context, QStringLiteral("创建子记忆库")),
                              {.defaultContent = true});
}

// Offers 20 more new cards and 10 more reviews as editable starting values. The caption above each
// field tells the two apart, since both share one placeholder.
ConfirmRoute* openIncrease(QObject* context, QVDeckDetailWidgetState& state)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 4);
    column->setSpacing(6);
    column->addWidget(caption(content, App::changeLangeString(content, QStringLiteral("增加临时新卡学习量"))));
    auto* newCards = numberField(content, QStringLiteral("newCards"), QStringLiteral("20"));
    column->addWidget(newCards);
    column->addWidget(caption(content, App::changeLangeString(content, QStringLiteral("增加临时复习卡学习量"))));
    auto* reviewCards = numberField(content, QStringLiteral("reviewCards"), QStringLiteral("10"));
    column->addWidget(reviewCards);
    column->addStretch(1);
    QPointer<QLineEdit> n(newCards);
    QPointer<QLineEdit> r(reviewCards);
    // The state belongs to the caller and may be destroyed while the dialog is open, so it is
    // guarded like the fields.
    QPointer<QVDeckDetailWidgetState> target(&state);
    return App::app().confirm(context,
                              [n, r, target] {
                                  // Both amounts go over together as text, in the order new cards,
                                  // then reviews; if one of the three objects is gone, neither is
                                  // applied.
                                  if (n && r && target) target->increaseToday(n->text(), r->text());
                              },
                              content, App::changeLangeString(context, QStringLiteral("增加临时学习量")),
                              {.ctxHeight = 270, .defaultContent = true});
}

} // namespace DeckPageDialogs
