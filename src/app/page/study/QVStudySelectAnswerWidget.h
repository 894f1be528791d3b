#pragma once

#include "study/AnswerBarModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// The answer bar under a card whose answer is shown: one coloured button per answer, its label over
// its interval text. Made anew for each card, so its button count is always the card's.
class QVStudySelectAnswerWidget : public QWidget
{
    Q_OBJECT
public:
    using OnSelect = std::function<void(qint64 seconds, const QString& label, qint64 rightmostInterval)>;

    QVStudySelectAnswerWidget(const AnswerBarModel& model, OnSelect onSelect, QWidget* parent = nullptr);

    const QList<QPushButton*>& buttons() const { return m_buttons; }
    // The interval under a button, its unit in the interface's language.
    static QString intervalText(const QObject* context, qint64 seconds);
    // One answer button of the card screens' bars (also the free study's verdict bar).
    static QPushButton* makeButton(QWidget* parent, const QString& text, const QString& color);

private:
    QList<QPushButton*> m_buttons;
};
