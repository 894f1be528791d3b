#pragma once

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces the two deck options screens share: the top bar with a subtitle line, the rounded cards of
// rows, and the confirmation with one number field.
namespace DeckSettingRows {

// The back arrow, the title and the one-line subtitle (cut with an ellipsis); the arrow closes `page`.
QWidget* topBar(QWidget* page, const QString& title, QLabel** subtitle);
// Lays `page` out as its bar over `body` in a frameless vertical scroll area.
void layOutPage(QWidget* page, QWidget* bar, QWidget* body);
// A rounded white card whose rows are added to the returned layout.
QVBoxLayout* card(QVBoxLayout* column, QWidget* parent);
// A row: title (and a grey subtitle when given) on the left, the value and the arrow on the right.
// The value label is returned through `value` so the screen can update it.
QPushButton* row(QVBoxLayout* card, const QString& name, const QString& title, const QString& subtitle, QLabel** value,
                 std::function<void()> onTap);
// A section header above a card.
void header(QVBoxLayout* column, const QString& text);
// A confirmation whose content is one single-line field; Enter saves nothing. `onConfirm` saves the
// text and says whether it was taken: a refused text keeps the dialog open.
QLineEdit* numberDialog(QObject* context, const QString& title, const QString& text, const QString& hint,
                        std::function<bool(const QString&)> onConfirm);

} // namespace DeckSettingRows
