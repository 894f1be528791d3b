#pragma once
#include "component/Sheet.h"
