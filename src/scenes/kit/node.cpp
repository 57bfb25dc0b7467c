// Groups, pictures, modifiers and access.

#include "scenes/kit/node.h"

#include <stdexcept>

#include "engine/effects/animator.h"
#include "engine/render/clip_rect.h"
#include "engine/render/sprite.h"
#include "ui/layout/edge_anchor.h"

namespace kit {
namespace {

// The name is given to the anchored group; side points from the centre to the edge, with y
// upwards.
struct EdgeEntry {
  const char* name;
  Vec2 side;
};

// In the order of Edge. The names stay clear of those that screens give their buttons.
constexpr std::array<EdgeEntry, 8> kEdges{{
    {"edgeLeft", {-1, 0}},
    {"edgeRight", {1, 0}},
    {"edgeTop", {0, 1}},
    {"edgeBottom", {0, -1}},
    {"edgeTopLeft", {-1, 1}},
    {"edgeTopRight", {1, 1}},
    {"edgeBottomLeft", {-1, -1}},
    {"edgeBottomRight", {1, -1}},
}};

constexpr float kRaysTurnSeconds = 24;

}  // namespace

// The child goes under the content, which for a button is its face. The new node is its own
// content and keeps the handler.
Node Node::Group(std::string name, Vec2 at) const {
  Object& child = content->AddChild(std::move(name), Vec3(at, 0));
  return {child, child, handler};
}

Node Node::Clipped(std::string name, Vec2 at, Vec2 window) const {
  const Node group = Group(std::move(name), at);
  // The window is centred on the group's origin.
  group.Add<engine::ClipRect>(Rect::Around({}, window));
  return group;
}

Node Node::Pinned(Edge edge) const {
  // The table is indexed by the enum's value, so a new Edge needs its entry at the same position;
  // at() throws for a value beyond the table.
  const auto& [name, side] = kEdges.at(static_cast<size_t>(edge));
  // A second call for the same edge returns the group made by the first, so whatever is pinned
  // there shares one anchor.
  if (Object* present = content->Find(name)) return {*present, *present, handler};
  const Node group = Group(name);
  group.Add<EdgeAnchor>(side);
  return group;
}

Node Node::Image(std::string name, std::string_view sprite, Vec2 at) const {
  const Node image = Group(std::move(name), at);
  image.Add<Sprite>(sprite);
  return image;
}

Node Node::Icon(std::string name, std::string_view sprite, Vec2 at, float extent) const {
  const Node icon = Image(std::move(name), sprite, at);
  // An empty name has no picture whose proportions could be kept, so the icon gets a square of the
  // full extent.
  return sprite.empty() ? icon.Sized(Vec2(extent)) : icon.Fit(Vec2(extent));
}

Node Node::Plate(std::string name, std::string_view sprite, Vec2 at, Vec2 size) const {
  return Image(std::move(name), sprite, at).Sized(size);
}

Node Node::Panel(std::string name, Vec2 at, Vec2 size) const {
  return Plate(std::move(name), "panel", at, size);
}

Node Node::Well(std::string name, Vec2 at, Vec2 size) const {
  return Plate(std::move(name), "well", at, size);
}

Node Node::Rays(std::string name, Vec2 at, float diameter) const {
  return Icon(std::move(name), "sunburst", at, diameter).Tinted(kGold).Spinning(kRaysTurnSeconds);
}

Node Node::Spinning(float secondsPerTurn) const {
  // Holds the transform by reference, which is sound because the animator sits on the same object.
  // With 24 seconds per turn, 6 seconds give -90 degrees, a clockwise quarter; the end at -360
  // looks like the start, so repeating shows no jump.
  const auto pose = [&transform = object->GetTransform(), secondsPerTurn](float time) {
    transform.SetLocalEulerAngles({0, 0, -360 * time / secondsPerTurn});
  };
  Add<engine::Animator>().AddDefaultClip({"spin", secondsPerTurn, pose, true});
  return *this;
}

Node Node::Hidden() const {
  object->SetActive(false);
  return *this;
}

Node Node::AtDepth(float z) const {
  // Replaces the local z, so the last call counts.
  object->GetTransform().SetLocalZ(z);
  return *this;
}

Node Node::Scaled(float factor) const {
  // Multiplies the present scale: two calls with 0.5 give 0.25, and a mirrored node stays
  // mirrored.
  object->GetTransform().SetLocalScale(object->GetTransform().LocalScale() * Vec3(factor, factor, 1));
  return *this;
}

Node Node::Turned(float degrees) const {
  // Replaces the angle instead of adding to it.
  object->GetTransform().SetLocalEulerAngles({0, 0, degrees});
  return *this;
}

Node Node::Mirrored() const {
  object->GetTransform().SetLocalScale(object->GetTransform().LocalScale() * Vec3(-1, 1, 1));
  return *this;
}

Node Node::Sized(Vec2 size) const {
  // Sets the sprite's own size and not the object's scale.
  Get<Sprite>().SetSize(size);
  return *this;
}

Node Node::Fit(Vec2 box) const {
  Get<Sprite>().FitInto(box);
  return *this;
}

Node Node::Tinted(Color color) const {
  Get<Renderer>().SetColor(color);
  return *this;
}

Node Node::operator[](std::string_view path) const {
  // Tries the path from each object of the subtree and takes the first match, so a name used twice
  // needs a longer path. Hidden objects are found too.
  for (const Object* start : object->Subtree(Inactive::INCLUDE)) {
    if (Object* match = start->Find(path)) return {*match, *match, handler};
  }
  ThrowMissing(path);
}

void Node::ThrowMissing(std::string_view what) const {
  // Always throws, which is why operator[] needs no return after calling it.
  throw std::logic_error(fmt::format("'{}' holds no {}", object->Path(), what));
}

}  // namespace kit
