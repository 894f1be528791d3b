#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The parts the media and speech-cache managers share: their bar of text actions, their list that
// reloads on a pull down and asks for more at its end, a row's selection mark and its white card, and
// the wide button at the bottom.
namespace MineFileList {

// Back control, the title, then `actions` at the right.
QHBoxLayout* bar(QWidget* page, const QString& title, const QList<QPushButton*>& actions);
QPushButton* barAction(QWidget* page, const QString& text, const QString& objectName, bool red = false);
// A scrolling column for the rows: `rows` receives them. A pull at the top (or F5 on the page) runs
// `onRefresh`; reaching the end, by the scroll bar or the wheel, runs `onLoadMore`.
QScrollArea* list(QWidget* page, QVBoxLayout*& rows, std::function<void()> onRefresh, std::function<void()> onLoadMore);
// The 44 × 44 mark at a row's start, checked or not.
QPushButton* selectionMark(QWidget* parent, bool selected);
// A row's white card, 72 high, and its first line (the file's name, at most two lines). A left click on
// the card runs `onClick`.
QWidget* card(QWidget* row, const QString& objectName, const QString& nameLine, std::function<void()> onClick);
// Lays out a row: the mark, then the card.
void layRow(QWidget* row, QPushButton* mark, QWidget* card);
// The 140 × 55 button centred at the page's bottom.
QPushButton* bottomButton(QWidget* page, const QString& text, const QString& objectName);

} // namespace MineFileList
