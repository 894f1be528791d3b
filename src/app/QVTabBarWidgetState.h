#pragma once

#include <QObject>

#include <functional>

// The tab shell's state and its once-per-start housekeeping: today's date, the study direction, the
// start counter with the rating prompt, the backup, and the speech service's start.
class QVTabBarWidgetState : public QObject
{
    Q_OBJECT
public:
    enum class Lifecycle { Resumed, Inactive, Paused, Detached };
    static constexpr int kTabCount = 4;
    static constexpr int kRatingDelayMs = 10000;

    explicit QVTabBarWidgetState(QObject* parent = nullptr);

    // The start steps, in order; none waits for another. The backup is not one of them: it waits for
    // the shell's first paint (firstPainted), so that copying the collection never delays the first list.
    void initState();
    // The shell was drawn for the first time: the start's backup, and the card viewer's bundle when this
    // version has not unpacked it yet, go ahead once.
    void firstPainted();

    int currentIndex() const { return m_currentIndex; }
    // A tap on a tab item: another tab makes its page afresh, the current one only redraws.
    void setCurrentIndex(int index);
    // The centre button: the card editor for a new note; "refreshDecks" once it closes.
    void openCardEditor();

    // One copy of the collection into the backup folder, on a worker with its own connection, unless the
    // newest start-up copy already holds the collection as it is.
    void backUpData();
    void didChangeAppLifecycleState(Lifecycle state);

    // What the speech service does at each shell start (its first start initialises it, every start
    // reloads its voice list); the speech player fills it in.
    static void setSpeechStartHook(std::function<void()> hook);

Q_SIGNALS:
    void changed();
    void currentIndexChanged(int index);
    // The backup's file; empty with the error when it failed (nothing is shown to the user), empty with no
    // error when nothing changed since the newest copy.
    void backupFinished(const QString& path, const QString& error);

private:
    void countStart();
    void openRatingPrompt();
    // Deletes the media trash's batches older than their keeping time.
    void purgeMediaTrash();

    int m_currentIndex = 0;
    bool m_backupStarted = false;
    Lifecycle m_lifecycle = Lifecycle::Resumed;
};
