#pragma once

#include "QVPlayAudioSectionWidget.h"

#include <QPushButton>

#include <functional>

class AppState;
class TTSPlayer;

// The top bar's read-aloud button. While it is on screen it owns AppState's playAudioAction, so the
// read-aloud action of every input reaches it; it reads the text and voice the screen hands it.
class QVPlayAudioWidget : public QPushButton
{
    Q_OBJECT
public:
    struct Source
    {
        std::function<QString()> text;
        std::function<QString()> voice;
        // After the whole text has been read.
        std::function<void()> onFinished;
        // Opens or closes the player bar: a tap does that instead of reading while the bar is on.
        std::function<void()> onPlayerBar;
    };

    QVPlayAudioWidget(AppState& appState, Source source, QWidget* parent = nullptr);
    ~QVPlayAudioWidget() override;

    void play();
    // Voices of the streaming service go through the HTTP engine, all others through the cloud one.
    static int engineFor(const QString& voice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppState& m_appState;
    Source m_source;
    TTSPlayer* m_player;
};
