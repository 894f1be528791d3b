#pragma once

#include <QWidget>

// The share sheet: the note drawn as a card (its sort field as the title, the deck name below). On the
// desktop, sharing saves the captured picture where the user chooses and puts it on the clipboard.
class QVStudyShareWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyShareWidget(const QString& sfld, const QString& flds, const QString& deckName, QWidget* parent = nullptr);

private:
    void share();

    QWidget* m_card;
};
