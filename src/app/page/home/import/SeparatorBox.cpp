/*
 * Keeps kTabSign in the visible text wherever the separator has a tab. A typed Tab is caught in
 * event(), a pasted one in the textChanged handler, and separator() turns the signs back into tabs
 * for the outside.
 */
#include "SeparatorBox.h"

#include <QKeyEvent>

SeparatorBox::SeparatorBox(const QString& separator, QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.contains(QLatin1Char('\t'))) {
            // A pasted tab: shown by its sign, the caret where it was (the text keeps its length).
            const int caret = cursorPosition();
            // setText() enters this handler again with no tab left, and that inner call emits
            // separatorChanged(); the return avoids a second one.
            setText(QString(text).replace(QLatin1Char('\t'), kTabSign));
            setCursorPosition(caret);
            return;
        }
        Q_EMIT separatorChanged(this->separator());
    });
    // Set after the connect, so a tab in the initial separator is replaced too.
    setText(separator);
}

QString SeparatorBox::separator() const
{
    return text().replace(kTabSign, QLatin1Char('\t'));
}

bool SeparatorBox::event(QEvent* event)
{
    // Caught here because QWidget::event() spends Tab on moving the focus.
    if (event->type() == QEvent::KeyPress && !isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (key->key() == Qt::Key_Tab && held == Qt::NoModifier) {
            insert(QString(kTabSign));
            return true;
        }
    }
    return QLineEdit::event(event);
}
