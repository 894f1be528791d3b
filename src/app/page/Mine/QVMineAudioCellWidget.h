#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// One cached reading in the speech cache page: its selection mark, then a white card with its name,
// size and time and a small "播放" button. A click on the card selects, as the mark does.
class QVMineAudioCellWidget : public QWidget
{
    Q_OBJECT
public:
    QVMineAudioCellWidget(const QString& fileName, const QString& fileSize, const QString& creatTime, bool isSelected,
                          std::function<void(const QString&)> onSelect, std::function<void(const QString&)> onPlay,
                          QWidget* parent = nullptr);

    QPushButton* mark() const { return m_mark; }
    QPushButton* playButton() const { return m_play; }
    QWidget* card() const { return m_card; }

private:
    QPushButton* m_mark;
    QPushButton* m_play;
    QWidget* m_card;
};
