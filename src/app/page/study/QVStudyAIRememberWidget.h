#pragma once

#include <QWidget>

// The AI memory-aid sheet "智能助记". For now it shows the card's text under the deck's name; the
// streamed explanation comes with the chat service.
class QVStudyAIRememberWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyAIRememberWidget(const QString& deckName, const QString& text, const QString& voice,
                            QWidget* parent = nullptr);

    const QString& voice() const { return m_voice; }

private:
    QString m_voice;
};
