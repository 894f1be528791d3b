#include "Shell.h"
#include "component/Menu.h"
