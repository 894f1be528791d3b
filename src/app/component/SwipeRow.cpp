/*
 * Slides a content widget sideways over a row of action buttons. m_offset is the single record of
 * the position: 0 is closed, and its sign follows the reading direction. setOpen() and resizing
 * set it to an end position, dragging moves it between the two, and place() turns it into
 * geometry. Buttons are built by makeButtons() the first time the row is opened, dragged or asked
 * for one.
 */
#include "SwipeRow.h"

#include "ImageAssets.h"
#include "MirrorUtil.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kDragSlop = 8;
}

SwipeRow::SwipeRow(QWidget* content, QList<Action> actions, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_content(content), m_actions(std::move(actions)), m_onTap(std::move(onTap))
{
    m_content->setParent(this);
    m_content->raise();
    setMinimumHeight(m_content->sizeHint().height());
}

QPushButton* SwipeRow::actionButton(int index)
{
    makeButtons();
    // An index outside the list gives a null pointer.
    return m_buttons.value(index);
}

void SwipeRow::makeButtons()
{
    if (!m_buttons.isEmpty() || m_actions.isEmpty()) return;
    for (const Action& action : std::as_const(m_actions)) {
        auto* button = new QPushButton(action.text, this);
        if (!action.icon.isEmpty()) {
            button->setIcon(QIcon(ImageAssets::pixmap(action.icon)));
            button->setIconSize(QSize(18, 18));
        }
        // Centred in so many words: a style sheet's button otherwise draws its label from the left edge when
        // the screen reads from the right.
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: "
                                             "8px; font-size: 14px; text-align: center; }")
                                  .arg(action.background.name(), action.foreground.name()));
        auto run = action.run;
        connect(button, &QPushButton::clicked, this, [this, run] {
            // The row is closed before the action starts.
            setOpen(false);
            if (run) run();
        });
        button->hide();
        m_buttons.append(button);
    }
    // New children are stacked on top, so the content is raised again to cover the buttons.
    m_content->raise();
    place();
}

QSize SwipeRow::sizeHint() const
{
    return m_content->sizeHint();
}

int SwipeRow::openingSign() const
{
    return MirrorUtil::rightToLeft(this) ? 1 : -1;
}

void SwipeRow::setOpen(bool open)
{
    if (open) makeButtons();
    // A row 400 pixels wide goes to -200, or to 200 when read from the right.
    m_offset = open ? openingSign() * revealWidth() : 0;
    place();
}

void SwipeRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Half the width has changed, so an open row is moved to its new end position.
    if (m_offset != 0) m_offset = openingSign() * revealWidth();
    place();
}

void SwipeRow::place()
{
    m_content->setGeometry(m_offset, 0, width(), height());
    const int count = int(m_buttons.size());
    if (count == 0) return;
    // At 400 pixels with three actions, each gets 200 / 3 = 66; the first button starts at 204 and
    // is 62 wide, after a gap of 4.
    const int each = revealWidth() / count;
    const bool mirrored = MirrorUtil::rightToLeft(this);
    for (int i = 0; i < count; ++i) {
        const QRect logical(width() - revealWidth() + i * each + 4, 0, each - 4, height());
        m_buttons[i]->setGeometry(MirrorUtil::place(mirrored, rect(), logical));
        m_buttons[i]->setVisible(m_offset != 0);
    }
}

void SwipeRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        setOpen(true);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    m_dragging = false;
    m_pressAt = event->position().toPoint();
    m_pressOffset = m_offset;
}

void SwipeRow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) return;
    const QPoint delta = event->position().toPoint() - m_pressAt;
    // A move of 9 across and 3 down starts a drag; 9 across and 12 down does not. Once started, it
    // lasts until release.
    if (!m_dragging && qAbs(delta.x()) > kDragSlop && qAbs(delta.x()) > qAbs(delta.y())) m_dragging = true;
    if (!m_dragging) return;
    const int open = openingSign() * revealWidth();
    // The bounds are sorted because the open position may be negative: -200 to 0, or 0 to 200.
    m_offset = qBound(qMin(open, 0), m_pressOffset + delta.x(), qMax(open, 0));
    makeButtons();
    if (!m_buttons.isEmpty() && !m_buttons.first()->isVisible())
        for (QPushButton* b : m_buttons)
            b->setVisible(true);
    m_content->move(m_offset, 0);
}

void SwipeRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        // The sign makes the opening direction positive. With 200 pixels to reveal, a row left at
        // more than 50 opens fully and any other closes.
        setOpen(m_offset * openingSign() > revealWidth() / 4);
        return;
    }
    if (isOpen()) {
        setOpen(false);
        return;
    }
    if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}
