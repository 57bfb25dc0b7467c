#pragma once

#include "scenes/kit/kit.h"

// The kit's pieces for a service's own screen (services/face.h).
namespace kit {

// Dims the game behind the face. Returns the root.
Node FaceFrame(Object& root);

// Makes that much of `node` a button, which sends its message to the face.
Node AsFaceButton(const Node& node, Vec2 size, std::string message, Value argument = {});
// Looks like the kit's Button.
Node FacePill(const Node& parent, std::string name, Hue hue, const Caption& caption, Vec2 at,
              std::string message, float width = 7, Value argument = {});

}  // namespace kit
