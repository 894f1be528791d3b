/*
 * Shows a menu of batch actions from an icon button and runs the caller's callback for the tapped
 * one. open() builds the rows and the pop-over, and tapItem() looks up the callback and the texts
 * by item number: an item with a question goes through a confirmation first, the others run at
 * once. Closing the menu is part of each action, before the callback for a template change and
 * after it for the rest. The action lambdas hold copies and guarded pointers instead of the
 * widget, because a callback may destroy it.
 */
#include "QVPopOverMoreWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QFontMetrics>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct ItemText
{
    const char* label;
    // Empty: the item runs without asking.
    const char* title;
    const char* content;
    // Empty: the translated "确定".
    const char* confirm;
};

// Indexed by item number in tapItem(), so the order has to match the item values and the callback
// array there. A row moved here alone would ask one action's question and run another.
const ItemText kItems[] = {
    {"批量删除", "删除选中的所有卡片?", "删除卡片之后将无法找回", "删除"},
    {"批量暂停", "暂停选中的所有卡片?", "暂停后，选中的卡片不会再被安排学习", ""},
    {"取消暂停", "", "", ""},
    {"设为新卡", "", "", ""},
    {"更换模板", "将选中的卡片都替换模版?", "替换模版之后，卡片会按照选择的模板来显示，可能有些字段显示不出来", ""},
    {"批量复制", "批量复制卡片?", "批量复制卡片，会新建相同内容的新卡片", ""},
};

QString itemLabel(const QObject* context, int item)
{
    // Listed one by one so that the translation check sees every label.
    switch (item) {
    case QVPopOverMoreWidget::DeleteItem:
        return App::changeLangeString(context, QStringLiteral("批量删除"));
    case QVPopOverMoreWidget::SuspendItem:
        return App::changeLangeString(context, QStringLiteral("批量暂停"));
    case QVPopOverMoreWidget::ResumeItem:
        return App::changeLangeString(context, QStringLiteral("取消暂停"));
    case QVPopOverMoreWidget::SetNewItem:
        return App::changeLangeString(context, QStringLiteral("设为新卡"));
    case QVPopOverMoreWidget::ChangeTemplateItem:
        return App::changeLangeString(context, QStringLiteral("更换模板"));
    // CopyItem lands here, and so would a new item without a case of its own.
    default:
        return App::changeLangeString(context, QStringLiteral("批量复制"));
    }
}

} // namespace

// The callbacks share one type, so the compiler cannot catch a swap: onCopy comes before
// onChangeTemplate here, though the menu lists them the other way round. Any of them may be empty;
// the action then just closes the menu.
QVPopOverMoreWidget::QVPopOverMoreWidget(const QString& iconName, std::function<void()> onDelete,
                                         std::function<void()> onSuspend, std::function<void()> onResume,
                                         std::function<void()> onSetNew, std::function<void()> onCopy,
                                         std::function<void()> onChangeTemplate, QWidget* parent)
    : QPushButton(parent), m_onDelete(std::move(onDelete)), m_onSuspend(std::move(onSuspend)),
      m_onResume(std::move(onResume)), m_onSetNew(std::move(onSetNew)), m_onCopy(std::move(onCopy)),
      m_onChangeTemplate(std::move(onChangeTemplate))
{
    setObjectName(QStringLiteral("popOverMore"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(36, 36);
    setIconSize(QSize(24, 24));
    setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/") + iconName, QSize(24, 24))));
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(this, &QPushButton::clicked, this, &QVPopOverMoreWidget::open);
}

Route* QVPopOverMoreWidget::open()
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("popOverMoreBody"));
    body->setFixedSize(kWidth, kHeight);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("#popOverMoreBody { background: white; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);
    // Counts through the item values, so they must be consecutive and end with CopyItem; items()
    // repeats this range.
    for (int item = DeleteItem; item <= CopyItem; ++item) {
        auto* row = new QPushButton(itemLabel(this, item), body);
        row->setObjectName(QStringLiteral("moreItem%1").arg(item));
        row->setFixedHeight(44);
        row->setCursor(Qt::PointingHandCursor);
        row->setFocusPolicy(Qt::NoFocus);
        // Qt turns a style sheet's sides over for a right-to-left screen: "left" is the start of the reading.
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding-left: 16px;"
                                          " font-size: 16px; font-weight: 500; color: %1; background: transparent; }")
                               .arg(item == DeleteItem ? QStringLiteral("#F24848") : QStringLiteral("#333333")));
        // A translated label longer than the panel gives up size rather than its end.
        QFont font = row->font();
        // Set by hand because the style sheet's size may not be in the widget's font before it is
        // polished.
        font.setPixelSize(16);
        // The 24 covers the 16 of left padding and leaves 8 at the other end. The replaced text
        // includes "font-size", so "padding-left: 16px" is untouched.
        if (QFontMetrics(font).horizontalAdvance(row->text()) > kWidth - 24)
            row->setStyleSheet(
                row->styleSheet().replace(QStringLiteral("font-size: 16px"), QStringLiteral("font-size: 13px")));
        connect(row, &QPushButton::clicked, this, [this, item] { tapItem(item); });
        column->addWidget(row);
    }
    column->addStretch(1);
    m_body = body;
    m_route = App::app().popOver(this, body, this, QSize(kWidth, kHeight), QColor(Qt::white));
    return m_route;
}

QList<QPushButton*> QVPopOverMoreWidget::items() const
{
    if (!m_route || !m_route->isOpen() || !m_body) return {};
    QList<QPushButton*> rows;
    for (int item = DeleteItem; item <= CopyItem; ++item)
        rows.append(m_body->findChild<QPushButton*>(QStringLiteral("moreItem%1").arg(item)));
    return rows;
}

void QVPopOverMoreWidget::tapItem(int item)
{
    // Pointers, so that only the chosen function is copied. The order is the item order, with the
    // template change before the copy.
    const std::function<void()>* callbacks[] = {&m_onDelete, &m_onSuspend,        &m_onResume,
                                                &m_onSetNew, &m_onChangeTemplate, &m_onCopy};
    // Copies: the callback may take the bar, and this control with it, away.
    const std::function<void()> callback = *callbacks[item];
    const QPointer<Route> route = m_route;
    auto closePopOver = [route] {
        if (route && route->isOpen()) route->close();
    };
    std::function<void()> run;
    if (item == ChangeTemplateItem) {
        // Closed first, so a picker the callback opens comes over the caller's page.
        run = [callback, closePopOver] {
            closePopOver();
            if (callback) callback();
        };
    } else {
        run = [callback, closePopOver] {
            if (callback) callback();
            closePopOver();
        };
    }
    const ItemText& text = kItems[item];
    // Resuming and setting as new have an empty title, so they run here without a question.
    if (!*text.title) {
        run();
        return;
    }
    ConfirmOptions options;
    options.cancelText = t(this, "取消");
    // Only deletion brings its own word; the other questions leave the option unset.
    if (*text.confirm) options.confirmText = t(this, text.confirm);
    // The question stands alone: the menu steps aside while it is asked and comes back when it is
    // cancelled, for another choice. On a yes the action closes the menu before it could come back.
    const QPointer<QWidget> panel = route ? route->content() : nullptr;
    if (panel) panel->hide();
    App::app().confirm(this, run, t(this, text.content), t(this, text.title), options, [route, panel] {
        if (!panel) return;
        // Waits for the event loop, so an action that closes the menu on a yes has done so before
        // the check. With the panel as context, the call is dropped if the panel is destroyed
        // first.
        QTimer::singleShot(0, panel, [route, panel] {
            if (route && route->isOpen() && panel) panel->show();
        });
    });
}
