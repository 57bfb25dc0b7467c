#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace TNA {

// The reply to an action: a status and a value.
class JobResponse {
 public:
  // The codes of the WebDriver JSON wire protocol. Only Success and UnhandledError are ever sent.
  enum class EStatus {
    Success,
    IndexOutOfBounds,
    NoCollection,
    NoString,
    NoStringLength,
    NoStringWrapper,
    NoSuchDriver,
    NoSuchElement,
    NoSuchFrame,
    UnknownCommand,
    ObsoleteElement,
    ElementNotDisplayed,
    InvalidElementState,
    UnhandledError,
    ExpectedError,
    ElementNotSelectable,
    NoSuchDocument,
    UnexpectedJavaScriptError,
    NoScriptResult,
    XPathLookupError,
    NoSuchCollection,
    Timeout,
    NullPointer,
    NoSuchWindow,
    InvalidCookieDomain,
    UnableToSetCookie,
    UnexpectedAlertOpen,
    NoAlertPresent,
    AsyncScriptTimeout,
    InvalidElementCoordinates,
    InvalidSelector = 32
  };
  // A JSON object whose members are all texts.
  using Record = std::vector<std::pair<std::string, std::string>>;

  // The JSON that goes over the wire.
  std::string ToString() const;

  EStatus Status = EStatus::Success;
  std::variant<std::string, Record, std::vector<Record>> Content;
};

namespace Responses {

inline JobResponse StringResponse(std::string value = "") { return {.Content = std::move(value)}; }

inline JobResponse ErrorResponse(std::string message = "") {
  return {JobResponse::EStatus::UnhandledError, std::move(message)};
}

struct JSONResponse {
  static JobResponse FromObject(JobResponse::Record object) { return {.Content = std::move(object)}; }

  // The formatter makes a Record of each entry.
  template <class Entries, class ArrayEntryFormatter>
  static JobResponse FromArray(const Entries& entries, ArrayEntryFormatter formatter) {
    std::vector<JobResponse::Record> records;
    records.reserve(std::size(entries));
    for (const auto& entry : entries) records.push_back(formatter(entry));
    return {.Content = std::move(records)};
  }
};

}  // namespace Responses
}  // namespace TNA
