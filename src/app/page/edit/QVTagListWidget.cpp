#include "QVTagListWidget.h"

#include "App.h"
#include "component/Route.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QVTagListWidget::QVTagListWidget(std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged,
                                 QWidget* parent)
    : QWidget(parent), m_onChosen(std::move(onChosen)), m_onTagsChanged(std::move(onTagsChanged)),
      m_entry(new QLineEdit(this))
{
    setObjectName(QStringLiteral("tagListSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tagListSheet { background: white; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("添加标签")), this);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
    column->addWidget(title);
    m_entry->setPlaceholderText(App::changeLangeString(this, QStringLiteral("请输入标签")));
    m_entry->setMinimumHeight(40);
    column->addWidget(m_entry);
    auto* button = new QPushButton(App::changeLangeString(this, QStringLiteral("确定")), this);
    button->setMinimumHeight(40);
    column->addWidget(button);
    column->addStretch(1);
    connect(button, &QPushButton::clicked, this, &QVTagListWidget::confirm);
    connect(m_entry, &QLineEdit::returnPressed, this, &QVTagListWidget::confirm);
}

void QVTagListWidget::confirm()
{
    const QString tag = m_entry->text().trimmed();
    if (tag.isEmpty()) return App::app().toast(App::changeLangeString(this, QStringLiteral("请输入标签")));
    // The route first: the callback may open another sheet.
    if (Route* route = Route::of(this)) route->close();
    if (m_onChosen) m_onChosen(tag);
}

QSize QVTagListWidget::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return maximumHeight() < QWIDGETSIZE_MAX ? QSize(hint.width(), maximumHeight()) : hint;
}
