#pragma once

#include "common/Clock.h"

#include <QString>

class ColRowOwner;
class Preferences;
class WebBaseService;

// What the note editor's state reaches outside itself; tests hand it a temporary collection.
struct EditorServices
{
    ColRowOwner* colRow = nullptr;
    Preferences* preferences = nullptr;
    WebBaseService* bundle = nullptr; // the editor bundle's installer
    const Clock* clock = nullptr;     // nullptr: the col row owner's clock
    QString webSiteHost;              // shown by the tips banner; "" hides it
    QString userId;                   // handed to the page as "user_id"

    // The application's collection, preferences, installer and settings.
    static EditorServices fromApp();
};
