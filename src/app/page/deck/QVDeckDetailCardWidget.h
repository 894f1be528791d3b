#pragma once

#include "QVDeckDetailCardWidgetState.h"
#include "component/Route.h"

#include <QWidget>

class CardView;
class QPushButton;
class QToolButton;
class QVLottieWidget;

// One card in a bottom sheet: its front or back, the turn-over button, reading the shown side aloud,
// and the card's own audio. Speech and audio stop when the sheet closes.
class QVDeckDetailCardWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    static constexpr const char* kSpeakingAnimation = ":/assets/animation/yinpin2.json";

    explicit QVDeckDetailCardWidget(const Row& cardMap, QWidget* parent = nullptr);

    QVDeckDetailCardWidgetState& state() const { return *m_state; }
    CardView* cardView() const { return m_cardView; }
    QPushButton* turnButton() const { return m_turn; }
    QToolButton* speakerButton() const { return m_speakerIcon; }

    void routeClosed(const QVariant& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    QVDeckDetailCardWidgetState* m_state;
    CardView* m_cardView = nullptr;
    QPushButton* m_turn = nullptr;
    QToolButton* m_speakerIcon = nullptr;
    QVLottieWidget* m_speaking = nullptr;
};
