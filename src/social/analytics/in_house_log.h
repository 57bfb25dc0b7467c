#pragma once

#include <string>
#include <string_view>

// What the two fronts share of the maker's own log channel.
namespace in_house_log {

// Who writes: the start of every request's path and query.
struct Sender {
  std::string appID;
  std::string version;
  std::string storeType;
  // The tag of the data set.
  std::string prefix;

  std::string LogParam() const;
};

// The end of every request's query.
std::string TimeParam();

// The text's UTF-16 units, each XORed with the key's in turn and cut to a byte, in Base64.
std::string EncodeWithKey(std::string_view text, std::string_view key);

}  // namespace in_house_log
