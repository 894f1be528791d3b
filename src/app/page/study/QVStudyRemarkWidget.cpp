/*
 * Stacks a title, a text box and a save button, with the click handler as the one route by which
 * the typed text leaves. The handler reads the box, pops the sheet through App and then calls the
 * callback.
 */
#include "QVStudyRemarkWidget.h"

#include "App.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QVStudyRemarkWidget::QVStudyRemarkWidget(const QString& text, std::function<void(const QString&)> onSave,
                                         QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(0);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("添加笔记")), this);
    title->setFixedHeight(32);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #333333;"));
    column->addWidget(title);
    m_text = new QPlainTextEdit(text, this);
    m_text->setFixedHeight(211);
    m_text->setPlaceholderText(App::changeLangeString(this, QStringLiteral("请输入笔记")));
    m_text->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: #F4F6FF; border: none; border-radius: 8px; padding: 12px; }"));
    column->addWidget(m_text);
    column->addSpacing(16);
    m_save = new QPushButton(App::changeLangeString(this, QStringLiteral("添加笔记")), this);
    m_save->setFixedHeight(55);
    m_save->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #333333; border-radius: 27px; font-size: 16px; color: #333333;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); margin: 0 36px; }"));
    // The callback is moved into the handler, which keeps it for as long as the connection lasts.
    connect(m_save, &QPushButton::clicked, this, [this, onSave = std::move(onSave)] {
        // Read before the pop, so the callback needs nothing from the box afterwards. The text
        // isn't trimmed, and an empty note is passed on too.
        const QString typed = m_text->toPlainText();
        App::app().pop();
        // Calling an empty std::function would throw, so a missing callback is skipped.
        if (onSave) onSave(typed);
    });
    column->addWidget(m_save);
    column->addSpacing(16);
}
