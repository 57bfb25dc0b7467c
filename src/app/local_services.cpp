#include "app/local_services.h"

#include "services/gameservices/local_game_services.h"
#include "services/services.h"

void ProvideLocalServices() { Services::Provide<GameServices, LocalGameServices>(); }
