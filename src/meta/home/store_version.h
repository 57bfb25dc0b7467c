#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the version that an app store lists. Each gives nothing for a text that is not what it expects.

// From the app's details page: the digits and points that follow "Current Version".
std::optional<std::string> VersionOnDetailsPage(std::string_view page);
// From the JSON of a lookup: the version of its first result, which may be empty.
std::optional<std::string> VersionInLookup(std::string_view json);
// "1.4" of "1.4.2". Only a difference in these two parts is worth telling the player.
std::optional<std::string> MajorAndMinor(std::string_view version);
