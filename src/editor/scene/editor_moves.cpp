// Dragging a card, alone or with the cards below it.

#include <deque>
#include <set>

#include "editor/scene/editor_scene_handler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

using engine::Input;
using engine::Key;

namespace {

// How far a card may be taken from each card that it lies on.
constexpr Vec2 kReach{2, 3};
// A press that stays this near selects the card without moving it.
constexpr float kClickPixels = 4;

Vec2 PlaceOf(const EPrefab::Card& card) { return Vec2(card.MyTransform().Position()); }

void MoveIfAllowed(const EPrefab::Card& card, Vec2 goal) {
  if (!EditorSceneHandler::CanMove(card, goal, goal - PlaceOf(card))) return;
  card.MyTransform().SetPosition({goal, card.MyTransform().Position().z});
}

// A takes the whole pile along; otherwise each layer follows by half, and the pile fans out.
Vec2 PassedDown(Vec2 delta) { return Input::IsHeld(Key::A) ? delta : delta / 2.0f; }

}  // namespace

void EditorSceneHandler::OnCardLeftDown(Card& card) {
  if (*editMode != EDIT_MODE::CARD) return;
  const Vec2 mouse = Input::MousePosition();
  if (Input::WasPressed(Key::MOUSE_LEFT)) {
    selected = card;
    restingPress = mouse;
  }
  if (!card.isClick || (restingPress && glm::distance(*restingPress, mouse) < kClickPixels)) return;
  restingPress.reset();

  const Vec2 goal = cam->ScreenToWorld(mouse);
  const Vec2 delta = goal - PlaceOf(card);
  MoveIfAllowed(card, goal);
  if (card.isMoveWithChild || Input::IsHeld(Key::A)) MoveWithBottomCards(card, PassedDown(delta));
}

bool EditorSceneHandler::CanMove(const Card& card, Vec2 goal, Vec2 direction) {
  for (int i = 0; i < card.GetBottomCardCount(); ++i) {
    const Vec2 offset = goal - PlaceOf(card.GetBottomCard(i));
    for (const int axis : {0, 1}) {
      if (std::abs(offset[axis]) > kReach[axis] && offset[axis] * direction[axis] > 0) return false;
    }
  }
  return true;
}

// A card that lies under several others still moves only once, as the nearest of them bids.
void EditorSceneHandler::MoveWithBottomCards(const Card& card, Vec2 delta) {
  std::set<const Card*> moved;
  for (std::deque<std::pair<const Card*, Vec2>> tops{{&card, delta}}; !tops.empty(); tops.pop_front()) {
    const auto [top, step] = tops.front();
    for (int i = 0; i < top->GetBottomCardCount(); ++i) {
      const Card& bottom = top->GetBottomCard(i);
      const bool stays = Input::IsHeld(Key::W) && bottom.GetBottomCardCount() == 0;
      if (stays || !moved.insert(&bottom).second) continue;
      MoveIfAllowed(bottom, PlaceOf(bottom) + step);
      tops.emplace_back(&bottom, PassedDown(step));
    }
  }
}
