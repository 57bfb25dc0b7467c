#include "engine/prelude.h"
