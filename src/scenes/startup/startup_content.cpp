#include "scenes/content.h"

void RegisterStartupContent() {}
