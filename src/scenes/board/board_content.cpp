#include "scenes/content.h"

void RegisterBoardContent() {}
