/*
 * Gives each result code the text under which it travels through the callbacks.
 */
#include "monetisation/store/purchase_result.h"

namespace Tarnwick::Store {

std::string ToText(RESULT result) {
  // clang-format off
  switch (result) {
    // IsSuccess compares with exactly this word, so changing it here alone would turn every paid
    // purchase into a failure for the code that credits and reports it.
    case RESULT::success: return "success";
    case RESULT::InvalidId: return "InvalidId";
    case RESULT::InvalidPriceId: return "InvalidPriceId";
    case RESULT::NullCallback: return "NullCallback";
    case RESULT::Uninitialized: return "Uninitialized";
    case RESULT::NullProduct: return "NullProduct";
    case RESULT::UnavailableProduct: return "UnavailableProduct";
    case RESULT::NullPurchaseEventArgs: return "NullPurchaseEventArgs";
    case RESULT::NetworkNotReachable: return "NetworkNotReachable";
    case RESULT::AlreadyOnProccess: return "AlreadyOnProccess";
    case RESULT::Deferred: return "Deferred";
    case RESULT::AwaitingApproval: return "AwaitingApproval";
  }
  // clang-format on
  return "";
}

}  // namespace Tarnwick::Store
