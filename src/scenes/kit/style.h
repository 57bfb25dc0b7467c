#pragma once

#include "engine/prelude.h"

// The game's colours and type. All lengths are world units: the view always holds 35.56 x 20 of them.
namespace kit {

inline constexpr Color kInk = Color::Hex(0x12315a);
inline constexpr Color kSoftInk = Color::Hex(0x55708f);
inline constexpr Color kBrown = Color::Hex(0x7a4510);
inline constexpr Color kCream = Color::Hex(0xfffaea);
inline constexpr Color kGold = Color::Hex(0xffe873);
inline constexpr Color kCoral = Color::Hex(0xe8344e);
inline constexpr Color kGreen = Color::Hex(0x2c9a2a);
inline constexpr Color kBlue = Color::Hex(0x1f78d1);
inline constexpr Color kVeil = Color::Hex(0x042066).WithAlpha(0.78f);

// Of buttons and bars: green for the main action, blue for the others, violet for items, coral to close or
// give up, gold for offers, grey for what cannot be had.
enum class Hue { GREEN, BLUE, VIOLET, CORAL, GOLD, GREY };

// As in the names of sprites: "green".
std::string_view NameOf(Hue hue);
// The darker shade that outlines a caption on that hue.
Color OutlineOf(Hue hue);

enum class Typeface { DISPLAY, TEXT };

struct TextStyle {
  Typeface face = Typeface::TEXT;
  float size = 0.8f;
  Color color = kInk;
  // Its width follows the size.
  std::optional<Color> outline;

  constexpr TextStyle Sized(float value) const { return {face, value, color, outline}; }
  constexpr TextStyle Colored(Color value) const { return {face, size, value, outline}; }
  constexpr TextStyle Outlined(Color value) const { return {face, size, color, value}; }
};

// On panels: plain.
inline constexpr TextStyle kHeading{Typeface::DISPLAY, 1.1f, kInk};
inline constexpr TextStyle kBody{Typeface::TEXT, 0.85f, kInk};
inline constexpr TextStyle kSmall{Typeface::TEXT, 0.62f, kSoftInk};
inline constexpr TextStyle kNumber{Typeface::TEXT, 1.25f, kBrown};
// On pictures and over the veil: outlined.
inline constexpr TextStyle kBanner{Typeface::DISPLAY, 1.8f, kWhite, kInk};
inline constexpr TextStyle kTitle{Typeface::DISPLAY, 1.0f, kWhite, kInk};
inline constexpr TextStyle kHud{Typeface::TEXT, 0.8f, kWhite, kInk};
// On dark plates and badges.
inline constexpr TextStyle kLight{Typeface::TEXT, 0.8f, kWhite};

// What a label says: Key("PLAY") from the language tables, Literal("x3") as it stands, or {} for a text
// that its handler writes later.
struct Caption {
  std::string text;
  bool isKey = false;
};
inline Caption Key(std::string key) { return {std::move(key), true}; }
inline Caption Literal(std::string text) { return {std::move(text), false}; }

}  // namespace kit
