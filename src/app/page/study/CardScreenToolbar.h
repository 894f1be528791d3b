#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QVStudyFlagPopOverWidget;

// The toolbar of the card screens: flag, own note, favourite and edit, drawn from the card in view.
class CardScreenToolbar : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        // A flag chosen in the pop-over.
        std::function<void(int)> flagChosen;
        std::function<void()> note, favourite, edit;
    };

    explicit CardScreenToolbar(Actions actions, QWidget* parent = nullptr);

    void update(int flags, bool hasRemark, bool isMarked);

    QVStudyFlagPopOverWidget* flagControl() const { return m_flag; }
    QPushButton* noteButton() const { return m_note; }
    QPushButton* favouriteButton() const { return m_favourite; }
    QPushButton* editButton() const { return m_edit; }

private:
    Actions m_actions;
    QVStudyFlagPopOverWidget* m_flag;
    QPushButton* m_note;
    QPushButton* m_favourite;
    QPushButton* m_edit;
};
