#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// A part of a texture, such as one sprite of the packed art.
struct Picture {
  TexturePtr texture;
  // In the texture, from 0 to 1, with y up.
  Rect uv{{0, 0}, {1, 1}};
  // The natural size, and the borders that keep theirs when the picture is stretched, in world units.
  Vec2 size{0};
  Vec2 lowBorder{0}, highBorder{0};
};

// The packed art, by sprite name.
class Atlas {
 public:
  // A missing sprite is logged as an error that names it, and gives null.
  static const Picture* Find(std::string_view name);
  static bool Contains(std::string_view name);
};

}  // namespace engine
