#pragma once

#include "QVCreatDeckWidgetState.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The page that creates a top-level deck, or edits one from the home list: name, colour label and
// cover. `onDone` runs after a save; the back arrow closes the page without saving.
class QVCreatDeckWidget : public QWidget
{
    Q_OBJECT
public:
    QVCreatDeckWidget(std::optional<DecksModel> deckModel, std::function<void()> onDone, QWidget* parent = nullptr);

    QVCreatDeckWidgetState& state() const { return *m_state; }
    QLineEdit* nameField() const { return m_name; }
    QLabel* titleLabel() const { return m_title; }
    // 1 to 7 the labels, 0 the no-colour circle.
    QAbstractButton* colorButton(int index) const { return m_colors.value(index == 0 ? 7 : index - 1); }
    QAbstractButton* uploadTile() const { return m_upload; }
    QAbstractButton* coverTile(int position) const { return m_covers.value(position); }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* backButton() const { return m_back; }

    // The upload tile's second tap: the photo picker as a dialog.
    void openPhotoPicker();

private:
    void redraw();
    void closePage();

    QVCreatDeckWidgetState* m_state;
    QLabel* m_title = nullptr;
    QLineEdit* m_name = nullptr;
    QList<QAbstractButton*> m_colors;
    QAbstractButton* m_upload = nullptr;
    QList<QAbstractButton*> m_covers;
    QPushButton* m_save = nullptr;
    QPushButton* m_back = nullptr;
};
