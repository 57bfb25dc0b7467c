#include "scenes/content.h"

void RegisterPlayContent() {}
