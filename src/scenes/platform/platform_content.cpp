#include "scenes/content.h"

void RegisterPlatformContent() {}
