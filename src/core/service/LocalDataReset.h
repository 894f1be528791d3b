#pragma once

#include "CollectionReplacement.h"
#include "common/Clock.h"

#include <QObject>
#include <QString>

#include <functional>

class ColRowOwner;
class DbService;
class Preferences;
class Timers;

// Resets the application to the state of a new installation, the user staying signed in: a new
// collection replaces the live one (through CollectionReplacement), the user files folder is emptied
// (media, backups, caches, the web bundles), the bundles' version keys go so that they are unpacked
// again, the application initialises itself again a second later, and the sync records are cleared.
class LocalDataReset : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReinitDelayMs = 1000;

    struct Config
    {
        QString documentsFolder;
        QString userFilesFolder;
        QString languageCode;
        const Clock* clock = nullptr;
        Timers* timers = nullptr; // nullptr: Qt's timers
    };

    // `reinitialise` runs the application's start-up initialisation again; it must leave one open
    // collection on the same `live` service.
    LocalDataReset(DbService& live, ColRowOwner& owner, Preferences& preferences, Config config,
                   std::function<void()> reinitialise, QObject* parent = nullptr);

    void setCheckpointHook(CollectionReplacement::CheckpointHook hook) { m_hook = std::move(hook); }
    void start();

Q_SIGNALS:
    void finished(bool succeeded);

private:
    void afterReplacement(const CollectionReplacement::Outcome& outcome);
    void finishReset();

    DbService& m_live;
    ColRowOwner& m_owner;
    Preferences& m_preferences;
    Config m_config;
    std::function<void()> m_reinitialise;
    CollectionReplacement::CheckpointHook m_hook;
};
