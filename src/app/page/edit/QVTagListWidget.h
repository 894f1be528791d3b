#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVTagListWidgetState;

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
    // The chips shown, in order, and (in manage mode) their delete icons.
    QList<QPushButton*> chips() const;
    QList<QPushButton*> deleteIcons() const;
    // The "添加" button's action.
    void confirm();
    // Shows the tags holding the field's text (all of them for an empty field); runs as the user types.
    void search();
    // A chip's delete icon: asks first.
    void askDelete(const QString& tag);

    // A sheet of fixed height asks for exactly that height.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QString& tag);
    void rebuild();
    void placeChips();

    QVTagListWidgetState* m_state;
    QLineEdit* m_entry;
    QPushButton* m_manage;
    QScrollArea* m_scroll;
    QWidget* m_flow;
    QLabel* m_empty;
    QList<QWidget*> m_chipBoxes;
};
