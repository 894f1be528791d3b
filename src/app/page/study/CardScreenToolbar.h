#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// The toolbar of the card screens: flag, own note, favourite and edit, drawn from the card in view.
class CardScreenToolbar : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        // The flag shown when the pop-over opens, and a flag chosen in it.
        std::function<int()> currentFlag;
        std::function<void(int)> flagChosen;
        std::function<void()> note, favourite, edit;
    };

    explicit CardScreenToolbar(Actions actions, QWidget* parent = nullptr);

    void update(int flags, bool hasRemark, bool isMarked);

    QPushButton* flagButton() const { return m_flag; }
    QPushButton* noteButton() const { return m_note; }
    QPushButton* favouriteButton() const { return m_favourite; }
    QPushButton* editButton() const { return m_edit; }

private:
    void openFlagPopOver();

    Actions m_actions;
    QPushButton* m_flag;
    QPushButton* m_note;
    QPushButton* m_favourite;
    QPushButton* m_edit;
};
