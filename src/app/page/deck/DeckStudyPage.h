#pragma once

#include <QList>
#include <QWidget>

class DeckCardArea;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVDeckDetailWidgetState;

// The "学习" tab of the deck page: the header card (cover, colour, name, totals, progress, today's
// counters, the study button), the four tiles, the title row with the layout switch, the seven
// chips and the card area, in one scrolling column with a pull to refresh at its top.
class DeckStudyPage : public QWidget
{
    Q_OBJECT
public:
    enum Tile { MindMapTile, GraphTile, GraspTile, RandomTile };

    explicit DeckStudyPage(QVDeckDetailWidgetState& state, QWidget* parent = nullptr);

    // Shows the state's figures and lists.
    void redraw();
    // The pull indicator while a pull to refresh runs.
    void setRefreshing(bool refreshing);
    bool isAtTop() const;

    QScrollArea* scroll() const { return m_scroll; }
    DeckCardArea* cardArea() const { return m_area; }
    QPushButton* studyButton() const { return m_study; }
    QPushButton* nameButton() const { return m_name; }
    const QList<QPushButton*>& chips() const { return m_chips; }
    const QList<QToolButton*>& tiles() const { return m_tiles; }
    QPushButton* layoutSwitch() const { return m_layoutSwitch; }
    // The three counters' numbers: new, review, minutes.
    const QList<QLabel*>& counters() const { return m_counters; }
    QLabel* totals() const { return m_totals; }
    QLabel* cover() const { return m_cover; }
    QLabel* colorMark() const { return m_colorMark; }

Q_SIGNALS:
    void renameTapped();
    void studyTapped();
    void tileTapped(int tile);
    void chipTapped(int chip);
    void layoutToggled();

private:
    QWidget* headerCard();
    QWidget* tileRow();
    QWidget* titleRow();
    QWidget* chipRow();
    void drawCover();
    void drawColorMark();

    QVDeckDetailWidgetState& m_state;
    QScrollArea* m_scroll;
    QProgressBar* m_pull;
    QLabel* m_cover = nullptr;
    // The network cover asked for, so that a redraw does not ask again.
    QString m_networkCover;
    QLabel* m_colorMark = nullptr;
    QPushButton* m_name = nullptr;
    QLabel* m_totals = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressText = nullptr;
    QList<QLabel*> m_counters;
    QPushButton* m_study = nullptr;
    QList<QToolButton*> m_tiles;
    QList<QPushButton*> m_chips;
    QPushButton* m_layoutSwitch = nullptr;
    DeckCardArea* m_area = nullptr;
};
