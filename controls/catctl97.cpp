#include "controls/catctl97.h"
