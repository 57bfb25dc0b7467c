#include "app/local_services.h"

#include "services/services.h"

void ProvideLocalServices() {}
