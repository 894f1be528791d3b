#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// Full-screen study keeps only this line above the card: the screen's counter text and the more icon.
class CardScreenFullScreenBar : public QWidget
{
    Q_OBJECT
public:
    explicit CardScreenFullScreenBar(std::function<void()> more, QWidget* parent = nullptr);

    void setText(const QString& text);
    QLabel* label() const { return m_text; }

private:
    QLabel* m_text;
};
