#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tarnwick::Store {

enum class RESULT {
  success = 0,
  InvalidId = 1,
  InvalidPriceId = 2,
  NullCallback = 3,
  Uninitialized = 4,
  NullProduct = 5,
  UnavailableProduct = 6,
  NullPurchaseEventArgs = 7,
  NetworkNotReachable = 9,
  AlreadyOnProccess = 10,
  // Somebody else must approve the purchase; the goods arrive when they have.
  Deferred = 11,
  // A request for an entry of which a purchase still waits for approval.
  AwaitingApproval = 12,
};

std::string ToText(RESULT result);
inline bool IsSuccess(std::string_view result) { return result == "success"; }
// As the analytics name the end of a request.
inline const char* Outcome(std::string_view result) { return IsSuccess(result) ? "success" : "fail"; }

// A result travels as text: the name of a RESULT, or the store's own reason for a failure.
using ResultCallback = std::function<void(const std::string& result)>;

}  // namespace Tarnwick::Store
