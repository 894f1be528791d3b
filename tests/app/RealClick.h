#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The widget a pointer at the centre of `target` lands on: `target` (or one of its children) unless
// something is laid over it.
inline QWidget* widgetAtCentreOf(const QWidget* target)
{
    return QApplication::widgetAt(target->mapToGlobal(target->rect().center()));
}

// Clicks at the centre of `target` on whatever widget is there, as a user's pointer does; a click()
// would reach `target` even under another widget.
inline void realClick(const QWidget* target)
{
    const QPoint global = target->mapToGlobal(target->rect().center());
    QWidget* hit = QApplication::widgetAt(global);
    if (hit) QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFromGlobal(global));
}

// Clicks at `local` of `target` on whatever widget is there.
inline void realClickAt(const QWidget* target, QPoint local)
{
    const QPoint global = target->mapToGlobal(local);
    QWidget* hit = QApplication::widgetAt(global);
    if (hit) QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFromGlobal(global));
}
