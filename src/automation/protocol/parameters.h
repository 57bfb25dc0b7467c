#pragma once

#include <map>
#include <string>
#include <string_view>

namespace TNA {

// The `params` member of a request, read by name. A member that is null counts as missing.
class Parameters {
 public:
  struct Member {
    // Of anything but a JSON string, the compact JSON.
    std::string text;
    bool isString = true;
  };

  void Set(std::string name, Member member) { members[std::move(name)] = std::move(member); }
  const Member* Find(std::string_view name) const;

  // Empty when missing.
  std::string Text(std::string_view name) const;
  // 0 when missing or no number.
  double Number(std::string_view name) const;
  // Any text but the empty one and "false" is true.
  bool Flag(std::string_view name) const;

 private:
  std::map<std::string, Member, std::less<>> members;
};

}  // namespace TNA
