#pragma once

#include "engine/prelude.h"
#include "scenes/kit/style.h"

namespace kit {

// The size of a collider that covers the view in every window.
inline constexpr Vec2 kBeyondAnyView{200};

enum class Edge { LEFT, RIGHT, TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
enum class Axis { VERTICAL, HORIZONTAL };

// A builder's handle on one object of a screen; see kit.h for an example.
//
// A maker adds a child and returns its handle. `at` is the child's centre in its parent, and what is made
// later lies in front. A modifier returns the handle itself. A handle converts to a Ref of its object, or of
// the first component of that class on or below it, which is how a handler's fields are filled.
class Node {
 public:
  // Buttons made below this handle send their messages to `handler`.
  Node(Object& object) : Node(object, object, nullptr) {}
  Node(Object& object, Component& handler) : Node(object, object, &handler) {}

  // ---- Groups ----

  Node Group(std::string name, Vec2 at = {}) const;
  // The group that moves out with an edge or a corner of the view. Place things in it where they belong at
  // 16:9 (x within 17.78 and y within 10 of the centre); they keep that distance to the edge in any window.
  Node Pinned(Edge edge) const;
  // A group that shows only what lies within `window` about its origin, such as the lines of a ticker.
  Node Clipped(std::string name, Vec2 at, Vec2 window) const;

  // ---- Pictures ----

  // A sprite at its own size; see Sized and Fit.
  Node Image(std::string name, std::string_view sprite, Vec2 at = {}) const;
  // A sprite whose longer side is `extent`.
  Node Icon(std::string name, std::string_view sprite, Vec2 at, float extent) const;
  // A nine-slice sprite such as "row", "row_gold", "well_blue", "hud_pill", "tag" or "rounded".
  Node Plate(std::string name, std::string_view sprite, Vec2 at, Vec2 size) const;
  // The framed cream body of a popup. Its frame takes 0.6 on each side and 0.75 at the bottom.
  Node Panel(std::string name, Vec2 at, Vec2 size) const;
  Node Well(std::string name, Vec2 at, Vec2 size) const;
  // Slowly turning rays, to stand behind a reward.
  Node Rays(std::string name, Vec2 at, float diameter) const;

  // ---- Texts. In the composed ones the label is the child "label" and the picture the child "icon". ----

  // One centred line, which shrinks where it would be wider than `width` (0: never).
  Node Text(std::string name, const Caption& caption, Vec2 at, const TextStyle& style = kBody,
            float width = 0) const;
  // Wraps to the box, and shrinks if that is not enough.
  Node Paragraph(std::string name, const Caption& caption, Vec2 at, Vec2 box,
                 const TextStyle& style = kBody) const;
  Node Ribbon(std::string name, const Caption& title, Vec2 at, float width) const;
  // An icon and a number side by side, which stay centred on `at` whatever the number becomes.
  Node Amount(std::string name, std::string_view icon, const Caption& amount, Vec2 at,
              const TextStyle& style = kNumber) const;
  // A count in a small red disc, which widens with its text.
  Node Badge(std::string name, const Caption& count, Vec2 at) const;
  // A dark pill 1.2 high, with an icon over its left end.
  Node Counter(std::string name, std::string_view icon, Vec2 at, float width = 5) const;
  // The coin counter, 6 wide. With a message it has a plus sign, and all of it is the button.
  Node CoinBar(std::string name, Vec2 at, std::string_view message = {}) const;
  // The tail hangs from the lower edge, `tailX` from the middle, and points down and away from the middle.
  Node SpeechBubble(std::string name, const Caption& caption, Vec2 at, Vec2 size, float tailX) const;
  // Converts to Ref<ProgressBar> (ui/widgets/progress_bar.h). In GOLD, GREEN or BLUE; 0.9 high.
  Node Progress(std::string name, Vec2 at, float width, Hue hue = Hue::GOLD, bool isOnPanel = true) const;

  // ---- Buttons. They squash, darken and click when pressed; OnClick names their message. Whatever is made
  // below a button's handle stands on its child "face" and squashes with it. ----

  // A pill 2.33 high, or 1.55 as a small one, with "face/bg" and "face/label". See WithIcon.
  Node Button(std::string name, Hue hue, const Caption& caption, Vec2 at, float width = 7) const;
  Node SmallButton(std::string name, Hue hue, const Caption& caption, Vec2 at, float width = 4.5f) const;
  // With "face/bg" and "face/icon".
  Node RoundButton(std::string name, Hue hue, std::string_view icon, Vec2 at, float diameter = 2) const;
  // The round coral cross, named "close".
  Node CloseButton(Vec2 at, std::string_view message) const;
  // Any sprite as a button: at its own size, or stretched or sliced to `size`.
  Node ImageButton(std::string name, std::string_view sprite, Vec2 at, Vec2 size = {}) const;
  // A button that shows only what is made below it.
  Node BareButton(std::string name, Vec2 at, Vec2 size) const;
  // An unseen, silent area that takes taps. Without a size it covers the view.
  Node TapArea(std::string name, Vec2 at = {}, Vec2 size = {}) const;

  // ---- Scrolling. Buttons made below these wait for the finger to rest, so that a drag passes them by. ----

  // A clipped window with a scrollbar just outside it; converts to Ref<UIScrollableArea>, whose content
  // length is yours to set. What is made below the handle goes into the content, whose origin is the middle
  // of the window's top edge (rows go down from there) or, for a horizontal list, of its left edge.
  Node ScrollList(std::string name, Vec2 at, Vec2 size, Axis axis = Axis::VERTICAL) const;
  // A clipped row of pages with dots below it; converts to Ref<UIScrollPage>. The handler is its listener.
  Node Pager(std::string name, Vec2 at, Vec2 size) const;
  // On a pager: one more page, whose origin is the window's centre.
  Node Page() const;

  // ---- Modifiers ----

  Node Hidden() const;
  // Lower is nearer. Keep above -80: the curtain lies at -90.
  Node AtDepth(float z) const;
  Node Scaled(float factor) const;
  Node Turned(float degrees) const;
  Node Mirrored() const;
  // Clockwise, without end.
  Node Spinning(float secondsPerTurn) const;
  // Of the first sprite: Sized stretches or slices it, Fit keeps its proportions inside the box.
  Node Sized(Vec2 size) const;
  Node Fit(Vec2 box) const;
  // Of the first sprite or label.
  Node Tinted(Color color) const;
  // Of a text or an amount: `at` becomes its left or right end.
  Node AlignedLeft() const;
  Node AlignedRight() const;

  // Of a button: the message for the handler, or for another component. It carries the TouchUIItem.
  Node OnClick(std::string_view message) const;
  Node OnClick(Component& receiver, std::string_view message) const;
  // For a button whose handler plays a sound of its own.
  Node Silent() const;
  // For the button of a template that will be put into a scroll list.
  Node InList() const;
  // Of a pill: puts an icon before the caption.
  Node WithIcon(std::string_view sprite) const;

  // ---- Access ----

  Object& GetObject() const { return *object; }
  // The descendant at a path such as "face/label", else the first of that name at any depth.
  Node operator[](std::string_view path) const;
  // The same object, whose buttons report to another component.
  Node For(Component& receiver) const { return {*object, *content, &receiver}; }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object->Add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T& Get() const {
    if constexpr (std::is_same_v<T, Object>) {
      return *object;
    } else {
      T* component = object->GetInChildren<T>(Inactive::INCLUDE);
      if (!component) ThrowMissing(typeid(T).name());
      return *component;
    }
  }
  template <class T>
  operator Ref<T>() const {
    return Ref<T>(&Get<T>());
  }

 private:
  Node(Object& object, Object& content, Component* handler)
      : object(&object), content(&content), handler(handler) {}

  Node Pill(std::string name, Hue hue, const Caption& caption, Vec2 at, float width, bool isSmall) const;
  Node Scroller(std::string name, Vec2 origin, Rect window, Axis axis) const;
  [[noreturn]] void ThrowMissing(std::string_view what) const;

  Object* object;
  // Where children go.
  Object* content;
  Component* handler;
};

}  // namespace kit
