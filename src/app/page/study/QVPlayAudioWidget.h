#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

class AppState;
class AudioPlayer;
class QLabel;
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

// The player bar of the card's own media: pause, resume and stop of the card view's player.
class QVPlayAudioSectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVPlayAudioSectionWidget(QWidget* parent = nullptr);
    void setPlayer(AudioPlayer* player);

private:
    QPointer<AudioPlayer> m_player;
    QLabel* m_state;
};
