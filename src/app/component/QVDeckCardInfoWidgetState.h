#pragma once

#include "common/Row.h"

#include <QObject>
#include <QString>

// The card information sheet's text: when the card was made and last changed, how often it was
// studied, and each study with its time and answer.
class QVDeckCardInfoWidgetState : public QObject
{
    Q_OBJECT
public:
    // The two date lines are in place at once; the studies follow from the event loop.
    explicit QVDeckCardInfoWidgetState(const Row& cardMap, QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    bool loaded() const { return m_loaded; }
    void getCardInfo();

Q_SIGNALS:
    void changed();

private:
    Row m_card;
    QString m_text;
    bool m_loaded = false;
};
