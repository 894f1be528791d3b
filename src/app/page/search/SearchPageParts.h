#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the card search and the answer-type lists share: the rounded keyword field and the
// floating practice button.
namespace SearchPageParts {

// A one-line field of at most 1,000 characters with the magnifier and `hint`.
QLineEdit* keywordField(QWidget* parent, const QString& hint);
// "筛选练习", 140 by 55, in the green gradient; place it with placePractice.
QPushButton* practiceButton(QWidget* parent);
// Centred at the bottom of its parent, 20 above the edge.
void placePractice(QPushButton* button);

} // namespace SearchPageParts
