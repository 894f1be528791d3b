#pragma once

#include <QString>

#include <functional>

class ColRowOwner;
class Preferences;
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

    // As the stored preferences say ("fanZhuanAnimation", "backCoverShow", "changeBackToFront",
    // "showAudioPlayControl"), for hosts that keep no run-wide copy; the random cover is off.
    static CardViewSettings fromPreferences(const Preferences* preferences);
};

// What a card view reaches outside itself. The host hands it the collection, the preferences and the
// one viewer-bundle service of the run.
struct CardViewServices
{
    ColRowOwner* colRow = nullptr;
    Preferences* preferences = nullptr;
    WebBaseService* viewer = nullptr;
    // The display settings' style sheet of every page; CardStyleSheet::defautCss when unset.
    std::function<QString()> styleSheet;
    // The switches; CardViewSettings::fromPreferences when unset.
    std::function<CardViewSettings()> settings;
};
