#include "Sheet.h"
#include "page/deck/DeckPage.h"
