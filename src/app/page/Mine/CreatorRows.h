#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Pieces the creator pages share: a label that lets clicks through, a tappable menu row, and a record
// row of the earnings and withdrawal lists.
namespace CreatorRows {

QLabel* label(const QString& text, const QString& style, QWidget* parent);
// A row with the label on the left and the arrow on the right.
QPushButton* menuRow(const QString& text, const QString& objectName, QWidget* parent);
// Title on top, the grey line below, the amount on the right in `amountColor`.
QWidget* recordRow(const QString& title, const QString& detail, const QString& amount, const QString& amountColor,
                   QWidget* parent);
// The page: back bar with `title` (and `action` on the right when given) above a scrolling column.
QVBoxLayout* scrollingPage(QWidget* page, const QString& title, QWidget* action = nullptr);

} // namespace CreatorRows
