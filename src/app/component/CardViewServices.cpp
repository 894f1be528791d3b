#include "CardViewServices.h"

#include "service/Preferences.h"

CardViewSettings CardViewSettings::fromPreferences(const Preferences* preferences)
{
    CardViewSettings settings;
    if (!preferences) return settings;
    settings.flipAnimationEnabled = preferences->getBool(QStringLiteral("fanZhuanAnimation")) != false;
    settings.backCoverEnabled = preferences->getBool(QStringLiteral("backCoverShow")).value_or(true);
    settings.backToFrontEnabled = preferences->getBool(QStringLiteral("changeBackToFront")) == true;
    settings.audioPlayControlEnabled = preferences->getBool(QStringLiteral("showAudioPlayControl")) == true;
    return settings;
}
