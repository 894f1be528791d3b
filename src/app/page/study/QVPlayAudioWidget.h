#pragma once

#include <QPushButton>

#include <functional>

class AppState;
struct AppCallbacks;
class ReadAloudPlayback;

// The top bar's read-aloud button. While it is on screen it owns the playAudioAction slot, so the
// read-aloud action of every input reaches it. It reads the text and voice the screen hands it; the
// screen calls rebuild() at every redraw, and a new text is read at once when "audioReadPlayEnable"
// asks for it.
class QVPlayAudioWidget : public QPushButton
{
    Q_OBJECT
public:
    struct Source
    {
        std::function<QString()> text;
        std::function<QString()> voice;
        std::function<bool()> frontShown;
        // After the whole text has been read, repetitions included.
        std::function<void()> onFinished;
        // Opens or closes the player bar: a tap does that instead of reading while the bar is on.
        std::function<void()> onPlayerBar;
    };

    // Between writing a fetched reading and playing it.
    static constexpr int kSettleMs = 200;

    QVPlayAudioWidget(AppState& appState, AppCallbacks& callbacks, Source source, QWidget* parent = nullptr);
    ~QVPlayAudioWidget() override;

    // Takes up the screen's current text: a different one is a new card side.
    void rebuild();
    // The tap and the read-aloud action: the player bar, a fetch, a stop or a replay.
    void playAction();

    bool isPlaying() const;
    const QString& statusText() const { return m_statusText; }
    ReadAloudPlayback& playback() const { return *m_playback; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void getVoiceData();
    void setStatus(const QString& text);
    QString text() const;

    AppState& m_appState;
    AppCallbacks& m_callbacks;
    Source m_source;
    ReadAloudPlayback* m_playback;
    QString m_lastContent;
    // Another text came on screen (the card turned) since the reading began.
    bool m_shownSinceRead = false;
    QString m_statusText;
};
