#include "Menu.h"
#include "App.h"
