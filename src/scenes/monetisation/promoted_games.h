#pragma once

#include <array>

#include "engine/prelude.h"

// Our other games, which the house ads and the cross-promotion show.
struct PromotedGame {
  // Names its ad, its store id and its template.
  const char* id = nullptr;
  const char* title = nullptr;
  // Its picture; the icon's name adds "_icon".
  const char* sprite = nullptr;
  const char* taglineKey = nullptr;
  // Behind its full-screen ad.
  Color backdrop;
};

inline constexpr std::array<PromotedGame, 3> kPromotedGames = {{
    {"tidedash", "Tuckle's Tide Dash", "ad_turtle", "ad_turtle_tagline", Color::Hex(0x0f5f8f)},
    {"jinglebop", "Jelly Jinglebop", "ad_jelly", "ad_jelly_tagline", Color::Hex(0x34206e)},
    {"kelpcafe", "Ottoline's Kelp Café", "ad_otter", "ad_otter_tagline", Color::Hex(0x14594f)},
}};
