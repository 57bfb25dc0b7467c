#pragma once

#include "engine/objects/templates.h"
#include "engine/prelude.h"

// The screens of the engine scene "Play". A builder gets the screen's object, already named, and gives it
// its handler, its camera, its curtain and all that stands on it.
class Screens {
 public:
  using Builder = engine::Templates::Builder;

  static void AddScene(std::string name, Builder builder);
  static void AddPopup(std::string name, Builder builder);
  static void AddOverlay(std::string name, Builder builder);

  // Puts the navigator's three roots below `roots`, with every screen in its place and inactive.
  static void BuildAll(Object& roots);
};
