#include "scenes/content.h"

void RegisterSocialContent() {}
