#include "aeffect.h"
