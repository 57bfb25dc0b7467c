#pragma once

#include "engine/storage/sqlite_pref_store.h"

// Tells the player, once the first screen is there, what became of a save that was found damaged.
void AnnounceRecovery(engine::PrefRecovery recovery);
