#include "MineFileList.h"

#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "component/PullToRefresh.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace MineFileList {
namespace {

// A wheel turned down at the end of the list asks for more, also when the rows fit without a scroll bar.
class LoadMoreAtEnd : public QObject
{
public:
    LoadMoreAtEnd(QScrollArea* list, std::function<void()> onLoadMore)
        : QObject(list), m_list(list), m_onLoadMore(std::move(onLoadMore))
    {
        list->viewport()->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (value > 0 && value == m_list->verticalScrollBar()->maximum()) m_onLoadMore();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const QScrollBar* bar = m_list->verticalScrollBar();
            if (wheel->angleDelta().y() < 0 && bar->value() == bar->maximum()) m_onLoadMore();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* m_list;
    std::function<void()> m_onLoadMore;
};

class ClickOnCard : public QObject
{
public:
    ClickOnCard(QWidget* card, std::function<void()> onClick) : QObject(card), m_onClick(std::move(onClick))
    {
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_onClick) {
            m_onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

QWidget* card(QWidget* row, const QString& objectName, const QString& nameLine, std::function<void()> onClick)
{
    auto* made = new QWidget(row);
    made->setObjectName(objectName);
    made->setAttribute(Qt::WA_StyledBackground, true);
    made->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 10px; }").arg(objectName));
    made->setFixedHeight(72);
    made->setCursor(Qt::PointingHandCursor);
    new ClickOnCard(made, std::move(onClick));
    auto* name = new QLabel(nameLine, made);
    name->setObjectName(QStringLiteral("fileName"));
    name->setWordWrap(true);
    name->setMaximumHeight(40);
    name->setStyleSheet(QStringLiteral("color: #333333; font-size: 13px;"));
    auto* texts = new QVBoxLayout(made);
    texts->setContentsMargins(14, 8, 10, 8);
    texts->setSpacing(4);
    texts->addWidget(name);
    return made;
}

void layRow(QWidget* row, QPushButton* mark, QWidget* card)
{
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(mark);
    line->addWidget(card, 1);
}

QHBoxLayout* bar(QWidget* page, const QString& title, const QList<QPushButton*>& actions)
{
    auto* heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("pageTitle"));
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 600;"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(new NavBackButton(page));
    row->addWidget(heading);
    row->addStretch(1);
    for (QPushButton* action : actions)
        row->addWidget(action);
    return row;
}

QPushButton* barAction(QWidget* page, const QString& text, const QString& objectName, bool red)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none; font-size: 14px; padding: 0 8px; color: %1;")
                              .arg(red ? QStringLiteral("#FF514E") : QStringLiteral("#333333")));
    return button;
}

QScrollArea* list(QWidget* page, QVBoxLayout*& rows, std::function<void()> onRefresh, std::function<void()> onLoadMore)
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fileListBody"));
    body->setStyleSheet(QStringLiteral("#fileListBody { background: #F3F6FB; }"));
    rows = new QVBoxLayout(body);
    rows->setContentsMargins(12, 8, 16, 16);
    rows->setSpacing(10);
    rows->addStretch(1);
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    new PullToRefresh(scroll, std::move(onRefresh));
    new LoadMoreAtEnd(scroll, std::move(onLoadMore));
    return scroll;
}

QPushButton* selectionMark(QWidget* parent, bool selected)
{
    auto* mark = new QPushButton(parent);
    mark->setObjectName(QStringLiteral("selectionMark"));
    mark->setFlat(true);
    mark->setCheckable(true);
    mark->setChecked(selected);
    mark->setCursor(Qt::PointingHandCursor);
    mark->setFixedSize(44, 44);
    mark->setIconSize(QSize(24, 24));
    mark->setStyleSheet(QStringLiteral("border: none;"));
    mark->setIcon(ImageAssets::pixmap(selected ? QStringLiteral("assets/images/card_cell_selected.png")
                                               : QStringLiteral("assets/images/card_cell_noselected.png"),
                                      QSize(24, 24)));
    return mark;
}

QPushButton* bottomButton(QWidget* page, const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // The pill's width at least; a longer text, or a later one, widens it.
    button->setFixedHeight(55);
    button->setMinimumWidth(140);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 27px; background: #76E00E;"
                                         " color: white; font-size: 16px; font-weight: 500; padding: 0 20px; }"));
    return button;
}

} // namespace MineFileList
