#pragma once

#include "component/CardScreenOpeners.h"

// The screens a card view of the application opens from its links and tags: the review browser and
// the tag sheets. Kept beside the shell, which knows every screen, so that no screen folder has to
// name another one's screens to hand them to its card views.
CardScreenOpeners appCardScreens();
