#pragma once

#include "engine/routines/routine.h"

// Asks this build's store which version it lists and, when that is another, queues the store-update notice,
// at most once a day. Without a network or the store's address, and after any failure, nothing happens.
engine::Routine StoreVersionCheck();
