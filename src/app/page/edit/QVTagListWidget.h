#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVTagListWidgetState;
class TagChipFlow;

// The tag sheet: the collection's tags as chips under a search-and-add field. A tapped chip or an added
// text goes to the chosen callback and the sheet closes itself; in manage mode a chip's delete icon
// removes the tag from every note, after which the tags-changed callback runs.
class QVTagListWidget : public QWidget
{
    Q_OBJECT
public:
    QVTagListWidget(std::function<void(const QString& tag)> onChosen, std::function<void()> onTagsChanged,
                    QWidget* parent = nullptr);

    QVTagListWidgetState& state() const { return *m_state; }
    QLineEdit* entry() const { return m_entry; }
    QPushButton* manageButton() const { return m_manage; }
    // The chips, drawn in one area: their tags and where each chip and delete icon lies.
    TagChipFlow* chipArea() const { return m_flow; }
    // The "添加" button's action.
    void confirm();
    // The field submitted (Return): narrows the tags shown to those holding its text; an empty field
    // loads the collection's tags again.
    void search();
    // A chip's delete icon: asks first.
    void askDelete(const QString& tag);

    // A sheet of fixed height asks for exactly that height.
    QSize sizeHint() const override;

private:
    void choose(const QString& tag);
    void rebuild();

    QVTagListWidgetState* m_state;
    QLineEdit* m_entry;
    QPushButton* m_manage;
    QScrollArea* m_scroll;
    TagChipFlow* m_flow;
    QLabel* m_empty;
};
