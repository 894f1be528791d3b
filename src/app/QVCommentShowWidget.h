#pragma once

#include "component/GradientCard.h"

class QPushButton;

// The rating prompt. "好呀，评分！" records that the user went to rate and closes it for good;
// "再想想" only closes it, so it comes back at the next prompt count.
class QVCommentShowWidget : public GradientCard
{
    Q_OBJECT
public:
    explicit QVCommentShowWidget(QWidget* parent = nullptr);

    QPushButton* rateButton() const { return m_rate; }
    QPushButton* laterButton() const { return m_later; }
    // The thanks line as rich text, its closing hearts kept on one line with the character before them.
    static QString thanksText(const QString& text);

private:
    QPushButton* m_rate;
    QPushButton* m_later;
};
