#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>

class QLabel;

// The grid card cell, until the deck page brings its own: the note's text, the flag, the favourite
// star, a state label, the due text and the tags of one card. It reads the card's note itself, again
// whenever the row's id or mod changes.
class QVDeckCardWidget : public QWidget
{
    Q_OBJECT
public:
    QVDeckCardWidget(const Row& card, bool selecting, bool selected, double width, std::function<void()> onTap = {},
                     std::function<void()> onLongPress = {}, QWidget* parent = nullptr);

    void setCard(const Row& card);
    const Row& card() const { return m_card; }
    // What the cell shows, for tests and screenshots.
    QString noteText() const;
    QString dueText() const;
    QStringList tags() const { return m_tags; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readNote();
    void redraw();

    Row m_card;
    Row m_note;
    QStringList m_tags;
    bool m_selecting;
    bool m_selected;
    std::function<void()> m_onTap;
    std::function<void()> m_onLongPress;
    QLabel* m_text;
    QLabel* m_flag;
    QLabel* m_state;
    QLabel* m_due;
    QLabel* m_tagLine;
};
