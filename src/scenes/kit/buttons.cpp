/*
 * Builds buttons in layers: a tap area with collider and touch item, then a face that squashes and
 * a sound, then a picture that darkens, then the caption or icon. A button's node refers to two
 * objects: modifiers such as Hidden act on the button itself, while children go to its face and
 * squash with it. A click is stored on the touch item as a receiver and the name of a message.
 * Buttons inside a scrollable area are set up differently, so that a drag does not count as a
 * press.
 */
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "scenes/kit/node.h"
#include "ui/layout/label_layouts.h"
#include "ui/scroll/ui_scrollable_area.h"
#include "ui/widgets/press_scale.h"
#include "ui/widgets/ui_color_up_down.h"
#include "ui/widgets/ui_sound.h"

namespace kit {
namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.86f, 1};
constexpr float kTintSeconds = 0.08f;
// A press takes at most this much off a button's longer side, so that wide rows squash less than icons.
constexpr float kMostSquash = 0.5f;

// The suffix ends the sprite's name, textLift raises the caption from the centre, and padding is
// kept free at each end.
struct PillShape {
  const char* suffix;
  float height, textSize, textLift, padding;
};
constexpr PillShape kPill{"m", 2.33f, 1.1f, 0.14f, 0.75f};
constexpr PillShape kSmallPill{"s", 1.55f, 0.76f, 0.09f, 0.45f};

}  // namespace

Node Node::TapArea(std::string name, Vec2 at, Vec2 size) const {
  const Node area = Group(std::move(name), at);
  // A zero size stands for an area larger than any view.
  area.Add<BoxCollider>(size == Vec2(0) ? kBeyondAnyView : size);
  area.Add<TouchUIItem>();
  // The parents decide, so the scrollable area must exist before its buttons are made. At this
  // point the item has no sound yet; BareButton chooses the slot itself.
  return content->GetInParents<UIScrollableArea>() ? area.InList() : area;
}

Node Node::BareButton(std::string name, Vec2 at, Vec2 size) const {
  const Node button = TapArea(std::move(name), at, size);
  // Only the face squashes, which leaves the button's own scale to whoever animates it.
  Object& face = button.Group("face").GetObject();
  auto& squash = button.Add<PressScale>();
  squash.target = face.GetTransform();
  // The larger scale is the gentler squash. For a button 10 wide, 1 - 0.5 / 10 = 0.95, so it loses
  // half a unit; for one 1.4 wide the bound is about 0.64.
  squash.pressedScale = std::max(squash.pressedScale, 1 - kMostSquash / std::max(size.x, size.y));
  const bool isInList = button.Get<TouchUIItem>().isChildOfAnotherUIItem;
  button.Add<UISound>().buttonSounds[isInList ? UISound::CLICK : UISound::DOWN] = "btn_click";
  // Object and content differ here: later children go into the face.
  return {button.GetObject(), face, handler};
}

Node Node::ImageButton(std::string name, std::string_view sprite, Vec2 at, Vec2 size) const {
  // Without a size the sprite keeps its own, and the collider takes the same one.
  const bool isStretched = size != Vec2(0);
  const Node button = BareButton(std::move(name), at, isStretched ? size : Sprite(sprite).NaturalSize());
  const Node picture = button.Image("bg", sprite);
  if (isStretched) picture.Sized(size);
  auto& tint = button.Add<UIColorUpDown>();
  tint.buttonSprite = picture;
  tint.downColor = kPressedTint;
  tint.tweenDuration = kTintSeconds;
  return button;
}

Node Node::Pill(std::string name, Hue hue, const Caption& caption, Vec2 at, float width, bool isSmall) const {
  const PillShape& shape = isSmall ? kSmallPill : kPill;
  const std::string sprite = fmt::format("btn_{}_{}", NameOf(hue), shape.suffix);
  const Node button = ImageButton(std::move(name), sprite, at, {width, shape.height});
  // The caption gets the width less both paddings: a small pill 3.6 wide leaves 3.6 - 2 * 0.45 =
  // 2.7.
  button.Text("label", caption, {0, shape.textLift}, kTitle.Sized(shape.textSize).Outlined(OutlineOf(hue)),
              width - 2 * shape.padding);
  return button;
}

Node Node::Button(std::string name, Hue hue, const Caption& caption, Vec2 at, float width) const {
  return Pill(std::move(name), hue, caption, at, width, false);
}

Node Node::SmallButton(std::string name, Hue hue, const Caption& caption, Vec2 at, float width) const {
  return Pill(std::move(name), hue, caption, at, width, true);
}

Node Node::RoundButton(std::string name, Hue hue, std::string_view icon, Vec2 at, float diameter) const {
  const std::string sprite = fmt::format("btn_round_{}", NameOf(hue));
  const Node button = ImageButton(std::move(name), sprite, at, Vec2(diameter));
  button.Icon("icon", icon, {0, diameter * 0.02f}, diameter * 0.57f);
  return button;
}

Node Node::CloseButton(Vec2 at, std::string_view message) const {
  return RoundButton("close", Hue::CORAL, "icon_close", at, 1.9f).OnClick(message);
}

// Takes the icon's room from the caption's box, so both together need no more width than the
// caption had. Text of size 0.76 gives an icon of about 0.99 and a gap of 0.15, so the box loses
// about 1.14.
Node Node::WithIcon(std::string_view sprite) const {
  Label& label = Get<Label>();
  const float extent = label.Style().size * 1.3f;
  auto& layout = Add<IconLabelLayout>();
  layout.label = label;
  layout.icon = Icon("icon", sprite, Vec2(label.GetTransform().LocalPosition()), extent);
  layout.gap = extent * 0.15f;
  label.SetBox(label.Box() - Vec2(extent + layout.gap, 0));
  return *this;
}

Node Node::OnClick(std::string_view message) const {
  // Fails while the screen is being built, not at the first click.
  if (!handler) ThrowMissing("handler for its message");
  return OnClick(*handler, message);
}

// Receiver and message are overwritten, so the last call counts.
Node Node::OnClick(Component& receiver, std::string_view message) const {
  auto& item = Get<TouchUIItem>();
  item.sendMessageTarget = receiver.GetObject();
  item.sendMessageTargetComponent = receiver;
  item.SendMessageOnClickMethodName = message;
  return *this;
}

Node Node::Silent() const {
  if (auto* sound = object->Get<UISound>()) sound->buttonSounds = {};
  return *this;
}

// Also works on a finished button, whose sound it moves from press to click. A second call finds
// the press slot empty and swaps nothing back.
Node Node::InList() const {
  auto& item = Get<TouchUIItem>();
  item.isChildOfAnotherUIItem = true;
  item.isHoverEnabled = false;
  // A quick tap in a list never goes down, and a press that does may still turn into a drag.
  if (auto* sound = object->Get<UISound>(); sound && !sound->buttonSounds[UISound::DOWN].empty()) {
    std::swap(sound->buttonSounds[UISound::DOWN], sound->buttonSounds[UISound::CLICK]);
  }
  return *this;
}

}  // namespace kit
