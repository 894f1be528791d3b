#pragma once

#include "sync/MediaSyncer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QVariantAnimation;
class Timers;

// The sync button's data and steps, without painting. The button is where every sync starts (a tap,
// or the home screen's automatic start through `startSyncCallback`): it marks itself busy, asks the
// home screen for the collection sync, and once the home screen reports that sync done it runs the
// media sync itself and reports its end. The busy mark is the one guard against two syncs.
class QVSyncBtnWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMediaDelayMs = 1000;
    static constexpr int kTurnMs = 2000;

    QVSyncBtnWidgetState(std::function<void()> onStartSync, std::function<void()> onMediaDone, Timers& timers,
                         QObject* parent = nullptr);
    ~QVSyncBtnWidgetState() override;

    // Offers the start action to the application; called once, when the button is created.
    void initState();
    // The home screen's redraw, with its pending text and its sync step (0 idle, 1 collection sync
    // running, 2 collection sync done).
    void build(const QString& label, int syncProcessStep);
    // A tap, or the application's automatic start.
    void startAction();
    // Back to the idle label, unless a sync runs.
    void forgetLastSync();

    // The text beside the icon: never empty, never translated.
    const QString& syncLabel() const { return m_syncLabel; }
    // The home screen's pending text ("待同步" or "!"), shown as a badge while idle.
    QString pendingBadge() const { return m_isSyncing ? QString() : m_label; }
    bool isSyncing() const { return m_isSyncing; }
    int syncStep() const { return m_syncStep; }
    bool isTurning() const;
    // Where the icon's turn stands, 0 to 1 (one full turn).
    qreal turn() const;
    // The media sync of the media stage, while it runs.
    MediaSyncer* mediaSyncer() const { return m_media; }

Q_SIGNALS:
    void changed();

private:
    void startMedia();
    void onMediaFinished(MediaSyncer::Ending ending, const QString& label);
    void stopTurning();

    std::function<void()> m_onStartSync;
    std::function<void()> m_onMediaDone;
    Timers& m_timers;
    QVariantAnimation* m_syncController;
    QString m_label;
    QString m_syncLabel;
    bool m_isSyncing = false;
    int m_syncStep = 0;
    // Counts the media stages, so that a delay of an abandoned stage starts nothing.
    int m_mediaRun = 0;
    QPointer<MediaSyncer> m_media;
};
