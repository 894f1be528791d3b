#include "DeckPage.h"
#include "page/study/StudyPage.h"
