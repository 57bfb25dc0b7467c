#include "scenes/content.h"

void RegisterMetaContent() {}
