#pragma once

#include "QVPlayAudioWidget.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The top bar of the card screens: the back icon, the screen's own title (and an optional second
// line), then the AI memory aid, random cover, the read-aloud button and the more icon.
class CardScreenTopBar : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> back, ai, randomCover, more;
    };

    CardScreenTopBar(Actions actions, QVPlayAudioWidget::Source audio, QWidget* parent = nullptr);

    void setTitle(const QString& text);
    // Hidden while empty.
    void setSubtitle(const QString& text);
    // The tile is tinted while random cover is on.
    void setRandomCoverOn(bool on);

    QLabel* title() const { return m_title; }
    QLabel* subtitle() const { return m_subtitle; }
    QPushButton* randomCoverButton() const { return m_randomCover; }
    QVPlayAudioWidget* audioButton() const { return m_audio; }

    // The flat text button of the card screens' bars.
    static QPushButton* toolButton(QWidget* parent, const QString& text);
    // A white strip of the page's width.
    static QWidget* whiteBar(QWidget* parent, int height);

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_randomCover;
    QVPlayAudioWidget* m_audio;
};
