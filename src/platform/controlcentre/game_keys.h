#pragma once

#include <string>

// Whether the game keeps, or may one day keep, a preference of its own under that name. A message from
// outside must not be marked there. Every new preference key belongs in this list; a test
// whose game leaves one that is missing here fails.
bool IsGameKey(const std::string& key);
