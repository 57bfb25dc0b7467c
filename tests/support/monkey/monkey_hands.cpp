/*
 * Turns chance into what a player's hands can do on the glass, the wheel and the keys. A move
 * picks its target, mostly a point on a shown collider, and hands it to the game's input helpers
 * or pushes raw events and lets frames pass. The moves keep no state between calls: what varies
 * comes from the Random passed in and from what the game shows at that moment. Where a move finds
 * nothing of its own to aim at, it falls back to a broader one, from card to collider to any
 * point.
 */
#include "board/cards/card_handler.h"
#include "board/stock/deck_handler.h"
#include "engine/input/box_collider.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/level_game.h"
#include "support/monkey/monkey_moves.h"

using engine::Input;
using engine::Key;

namespace monkey {
namespace {

constexpr Key kOtherKeys[] = {Key::ENTER, Key::SPACE, Key::TAB, Key::BACKSPACE, Key::LEFT,        Key::RIGHT,
                              Key::UP,    Key::DOWN,  Key::F11, Key::A,         Key::MOUSE_RIGHT, Key::NUM_1};

// The list must not be empty, since an element is always returned. The result refers into the
// list, so the list has to outlive it.
template <class List>
const auto& AnyOf(Random& random, const List& list) {
  return list[random.Below(static_cast<int>(std::size(list)))];
}

// Whatever could take a tap, covered or not: buttons, cards, lists, curtains.
std::vector<BoxCollider*> ShownColliders() {
  std::vector<BoxCollider*> colliders;
  for (Object* object : engine::World::AllObjects()) {
    auto* collider = object->Get<BoxCollider>();
    // Only colliders that some camera shows are kept, which PointOnSomething relies on when it
    // asks for that camera again.
    if (collider && collider->IsEnabled() && Camera::Showing(*object)) colliders.push_back(collider);
  }
  return colliders;
}

Vec2 AnyPoint(Random& random) {
  return engine::Screen::Size() * Vec2(random.Range(0, 1), random.Range(0, 1));
}

// Somewhere on something, if anything is shown.
Vec2 PointOnSomething(Random& random) {
  const std::vector<BoxCollider*> colliders = ShownColliders();
  if (colliders.empty()) return AnyPoint(random);
  const BoxCollider& collider = *AnyOf(random, colliders);
  // Half the size either way from the centre stays inside the box: a width of 2 gives offsets from
  // -1 to 1. The sum is in the object's own space, so ToWorld has to follow.
  const Vec3 offset = collider.size * Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0);
  const Vec3 world = collider.GetTransform().ToWorld(collider.center + offset);
  return Ref(Camera::Showing(collider.GetObject()))->WorldToScreen(Vec2(world));
}

}  // namespace

void TapSomething(Game& game, Random& random) { game.TapAt(PointOnSomething(random)); }

void TapAnywhere(Game& game, Random& random) { game.TapAt(AnyPoint(random)); }

// Cards that fit are what moves a level on, so they are worth more than their share of the colliders.
void TapACard(Game& game, Random& random) {
  const DeckHandler* stock = DeckHandler::Existing();
  // Without a board and a dealt deck there is no stock to aim at, so the move becomes an ordinary
  // tap.
  if (!CardHandler::Existing() || !stock || !stock->CurrentDeck) return TapSomething(game, random);
  const Cards cards = LevelGame::PlayableCards();
  // The stock is tapped when no card fits, and one time in four even when one does, so that draws
  // also happen early.
  if (cards.empty() || random.Below(4) == 0) return game.TapAt(game.ScreenPointOf(stock->GetObject()));
  game.TapAt(game.ScreenPointOf(AnyOf(random, cards)->GetObject()));
}

// Both taps fall into one frame.
void TapTwiceQuickly(Game& game, Random& random) {
  // The button events carry no position, so the pointer has to be moved first.
  Input::PushMouseMove(PointOnSomething(random));
  for (int i = 0; i < 2; ++i) {
    Input::PushKey(Key::MOUSE_LEFT, true);
    Input::PushKey(Key::MOUSE_LEFT, false);
  }
  game.Frames(3);
}

void Drag(Game& game, Random& random) {
  const Vec2 from = PointOnSomething(random);
  // Half the drags end anywhere on the screen; the others end within 300 of their start on each
  // axis, which may lie outside the window.
  const Vec2 to =
      random.Below(2) ? AnyPoint(random) : from + Vec2(random.Range(-300, 300), random.Range(-300, 300));
  game.Drag(from, to, random.Range(0, 0.6f));
}

void Hold(Game& game, Random& random) {
  game.PressAt(PointOnSomething(random));
  game.Wait(random.Range(0.1f, 2));
  // One hold in three slides away first, so that the release comes at another place than the
  // press.
  if (random.Below(3) == 0) game.MoveTo(AnyPoint(random), 0.1);
  game.Release();
}

void TurnTheWheel(Game& game, Random& random) {
  game.TurnWheel(PointOnSomething(random), static_cast<float>(random.Between(-6, 6)));
}

void PressBack(Game& game, Random& random) {
  if (random.Below(5) != 0) return game.Back();
  // Within the time in which a second press does not count.
  Input::PushKey(Key::ESCAPE, true);
  Input::PushKey(Key::ESCAPE, false);
  game.Frames(random.Below(20));
  game.Back();
}

void PressAnyKey(Game& game, Random& random) {
  const Key key = AnyOf(random, kOtherKeys);
  // The right button needs a place to land, unlike the other keys of the list.
  if (key == Key::MOUSE_RIGHT) return game.TapAt(PointOnSomething(random), key);
  game.PressKey(key);
}

void Idle(Game& game, Random& random) { game.Wait(random.Range(0.5f, 8)); }

}  // namespace monkey
