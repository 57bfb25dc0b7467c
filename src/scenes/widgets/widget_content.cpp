#include "scenes/content.h"

void RegisterWidgetContent() {}
