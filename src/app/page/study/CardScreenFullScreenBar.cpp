/*
 * Lays out a 30 px line with a text on the left and a button on the right, held apart by a
 * stretch. A click on the button runs the function given to the constructor.
 */
#include "CardScreenFullScreenBar.h"

#include "CardScreenTopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CardScreenFullScreenBar::CardScreenFullScreenBar(std::function<void()> more, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(30);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    m_text = new QLabel(this);
    m_text->setStyleSheet(QStringLiteral("font-size: 12px; color: #888888;"));
    row->addWidget(m_text);
    row->addStretch();
    auto* button = CardScreenTopBar::toolButton(this, QStringLiteral("⋯"));
    button->setStyleSheet(QStringLiteral("QPushButton { font-size: 20px; border: none; color: #888888; }"));
    connect(button, &QPushButton::clicked, this, [more] {
        // Calling an empty std::function would throw, so without one the button does nothing.
        if (more) more();
    });
    row->addWidget(button);
}

void CardScreenFullScreenBar::setText(const QString& text)
{
    m_text->setText(text);
}
