#pragma once

#include "component/CardScreenOpeners.h"

// The screens a card view of the application opens from its links and tags: the review browser, the
// tag sheets (both through the route table) and the linked-cards sheet, which holds card views itself
// and so cannot be made by the card view's own parts.
CardScreenOpeners appCardScreens();
