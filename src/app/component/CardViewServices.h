#pragma once

#include "CardScreenOpeners.h"
#include "service/CardBackLinks.h"

#include <QString>

#include <functional>

struct AppState;
class ColRowOwner;
class Preferences;
class Timers;
class WebBaseService;

// The switches of the run that a card view reads each time it renders or flips.
struct CardViewSettings
{
    // Turn the card when it shows its back.
    bool flipAnimationEnabled = true;
    // The back page keeps its covers marked as answers ("ck-back").
    bool backCoverEnabled = true;
    // The back is asked as the question.
    bool backToFrontEnabled = false;
    // Sounds become player controls.
    bool audioPlayControlEnabled = false;
    // The study screen covers random pieces of every field.
    bool randomCoverMode = false;

    // The run's mirrors of the display preferences; the random cover is the card screen's own switch
    // and off here.
    static CardViewSettings fromAppState(const AppState& state);
};

// What a card view reaches outside itself. The host hands it the collection, the preferences and the
// one viewer-bundle service of the run (App gives all three), and the screens it may open.
struct CardViewServices
{
    ColRowOwner* colRow = nullptr;
    Preferences* preferences = nullptr;
    WebBaseService* viewer = nullptr;
    // The display settings' style sheet of every page; CardStyleSheet::defautCss when unset.
    std::function<QString()> styleSheet;
    // The switches; CardViewSettings::fromAppState of the run when unset.
    std::function<CardViewSettings()> settings;
    // The flip pause and the front delay; Qt's timers when unset.
    Timers* timers = nullptr;
    // Reads a card's back-links and answers later on `context`'s thread; CardBackLinks::readOnWorker over
    // the collection's connection when unset.
    std::function<void(QObject* context, qint64 cardId, CardBackLinks::Done done)> backLinks;
    // What its links and tags open (the sheets and pages of the screens).
    CardScreenOpeners screens;
};
