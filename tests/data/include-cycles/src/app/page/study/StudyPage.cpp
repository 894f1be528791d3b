#include "StudyPage.h"
#include "page/study/Sheet.h"
