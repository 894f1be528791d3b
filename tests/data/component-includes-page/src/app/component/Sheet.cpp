#include "Sheet.h"
#include "page/home/Home.h"
