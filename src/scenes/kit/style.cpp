/*
 * Looks up the sprite name and the outline colour of a hue in one table.
 */
#include "scenes/kit/style.h"

namespace kit {
namespace {

struct HueEntry {
  std::string_view name;
  Color outline;
};

// In the order of Hue.
constexpr std::array<HueEntry, 6> kHues{{
    {"green", Color::Hex(0x1f7a2c)},
    {"blue", Color::Hex(0x16569e)},
    {"violet", Color::Hex(0x4d2aa0)},
    {"coral", Color::Hex(0x9c2440)},
    {"gold", Color::Hex(0xa85a08)},
    {"grey", Color::Hex(0x56657c)},
}};

}  // namespace

// The enum's value is the index: CORAL is 3 and gives "coral". A value beyond the table makes at()
// throw.
std::string_view NameOf(Hue hue) { return kHues.at(static_cast<size_t>(hue)).name; }
Color OutlineOf(Hue hue) { return kHues.at(static_cast<size_t>(hue)).outline; }

}  // namespace kit
