#pragma once

#include <string_view>

// Whether an interstitial is due on entering or leaving that screen. Asking may use up the ad manager's
// request to skip one; for a paying player it is not asked.
bool IsInterstitialDue(std::string_view screenName, bool isEnter);
