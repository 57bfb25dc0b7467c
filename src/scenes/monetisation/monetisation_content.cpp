#include "scenes/content.h"

void RegisterMonetisationContent() {}
