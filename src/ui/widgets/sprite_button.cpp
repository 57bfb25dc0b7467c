/*
 * Finds buttons under a point through their box colliders and answers pointer events with a scale
 * tween, a sprite, a sound and an event. Down and up take effect at once; a click shows its state
 * first and reports after a wait. ColorButton listens to such a button and recolours another
 * object, which may be a sprite, a label or a plane.
 */
#include "ui/widgets/sprite_button.h"

#include "core/sound/audio_observer.h"
#include "engine/input/box_collider.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "ui/sprites/plane_objects.h"

using engine::AudioSource, engine::PointerEvent;

namespace {

// Nearest first.
std::vector<BoxCollider*> CollidersAt(Vec2 worldPoint) {
  std::vector<BoxCollider*> hits = engine::World::FindAll<BoxCollider>();
  std::erase_if(hits,
                [&](const BoxCollider* hit) { return !hit->IsEnabled() || !hit->Contains(worldPoint); });
  // A smaller world z of the collider's centre counts as nearer; equal depths keep the order in
  // which they were found.
  std::ranges::stable_sort(hits, {},
                           [](const BoxCollider* hit) { return hit->GetTransform().ToWorld(hit->center).z; });
  return hits;
}

}  // namespace

const ClassTable& SpriteButton::Class() const {
  static const ClassTable table = Describe<SpriteButton>("SpriteButton", Component::Class())
                                      .Property("messageName", &SpriteButton::messageName);
  return table;
}

SpriteButton* SpriteButton::HitTest(const Camera& camera, Vec2 screenPoint) {
  return HitTest(camera.ScreenToWorld(screenPoint));
}

SpriteButton* SpriteButton::HitTest(Vec2 worldPoint) {
  const std::vector<BoxCollider*> hits = CollidersAt(worldPoint);
  // Only the nearest collider counts: one without a button hides the buttons behind it, whereas
  // HitTestAll looks past it.
  return hits.empty() ? nullptr : hits.front()->GetObject().Get<SpriteButton>();
}

std::vector<SpriteButton*> SpriteButton::HitTestAll(const Camera& camera, Vec2 screenPoint) {
  return HitTestAll(camera.ScreenToWorld(screenPoint));
}

std::vector<SpriteButton*> SpriteButton::HitTestAll(Vec2 worldPoint) {
  std::vector<SpriteButton*> buttons;
  for (const BoxCollider* hit : CollidersAt(worldPoint)) {
    if (auto* button = hit->GetObject().Get<SpriteButton>()) buttons.push_back(button);
  }
  return buttons;
}

void SpriteButton::SetSpriteName(const std::string& spriteName) {
  if (sprite) sprite->SetSprite(spriteName);
  // One picture for all states, so a press no longer changes it. Before Awake has found the sprite
  // only the names are kept.
  ButtonDownSprite = ButtonUpSprite = ButtonPressedSprite = spriteName;
}

void SpriteButton::Awake() {
  sprite = GetObject().Get<Sprite>();
  // Presses scale from this and not from the present scale, so quick repeats do not add up.
  restScale = GetTransform().LocalScale();
}

void SpriteButton::OnDisable() {
  // Ends a hold without the up sound or ButtonUpEvent; a button that is not held is left alone.
  if (!std::exchange(isHeld, false)) return;
  tween::Scale(GetTransform(), restScale, scaleTime);
  ShowState(ButtonUpSprite, {});
}

void SpriteButton::Update() {
  // Raised on each frame of the hold, so its rate follows the frame rate.
  if (isHeld) ButtonAutoFireEvent.Raise(*this);
}

void SpriteButton::OnPointerDown(const PointerEvent&) {
  isHeld = true;
  tween::Scale(GetTransform(), restScale * targetScale, scaleTime);
  ShowState(ButtonDownSprite, buttonDownSound);
  ButtonDownEvent.Raise(*this);
}

void SpriteButton::OnPointerUp(const PointerEvent&) {
  isHeld = false;
  tween::Scale(GetTransform(), restScale, scaleTime);
  ShowState(ButtonUpSprite, buttonUpSound);
  ButtonUpEvent.Raise(*this);
}

void SpriteButton::OnPointerClick(const PointerEvent&) {
  ShowState(ButtonPressedSprite, buttonPressedSound);
  RunAfter(pressedWaitTime, [this] {
    ShowState(ButtonUpSprite, {});
    // The message goes out before the event; without a target or a name only the message is
    // skipped.
    if (targetObject && !messageName.empty()) targetObject->SendMessage(messageName, *this);
    ButtonPressedEvent.Raise(*this);
  });
}

void SpriteButton::ShowState(const std::string& spriteName, const std::string& clip) {
  // An empty name or clip leaves the sprite or the sound as it was.
  if (sprite && !spriteName.empty()) sprite->SetSprite(spriteName);
  AudioSource* source = GetObject().Get<AudioSource>();
  if (!source || clip.empty()) return;
  source->clip = clip;
  source->Play();
}

AudioObserver& ButtonExtensionsForAudioObserver::RegisterAudioObserver(SpriteButton& button,
                                                                       std::string_view buttonPressedSound) {
  // A sound the button already has wins over the given one.
  if (button.buttonPressedSound.empty()) button.buttonPressedSound = buttonPressedSound;
  // ShowState plays nothing without an AudioSource, so one is added if needed.
  return AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(
      button.GetObject().GetOrAdd<AudioSource>());
}

const ClassTable& ColorButton::Class() const {
  static const ClassTable table = Describe<ColorButton>("ColorButton", Component::Class());
  return table;
}

void ColorButton::Awake() {
  button->ButtonDownEvent.Add(*this, &ColorButton::OnMsgButtonDown);
  button->ButtonUpEvent.Add(*this, &ColorButton::OnMsgButtonUp);
  PickDownColor();
}

void ColorButton::PickDownColor() {
  // Needs at least one entry in colors while randomColor is set.
  if (randomColor) downColor = colors[Random::Shared().Below(colors.size())];
}

void ColorButton::OnMsgButtonDown(SpriteButton&) {
  PickDownColor();
  ChangeColor(downColor);
}

void ColorButton::SetOriginalColor() {
  if (!targetObject) return;
  // Each match overwrites the one before, so on an object with several kinds the last one found
  // gives the colour, whereas ChangeColor paints each kind.
  if (const auto* sprite = targetObject->Get<Sprite>()) originalColor = sprite->GetColor();
  if (const auto* textMesh = targetObject->Get<Label>()) originalColor = textMesh->GetColor();
  if (const auto* planeRound = targetObject->Get<PlaneRoundSpotObject>()) originalColor = planeRound->color();
  if (const auto* planeMesh = targetObject->Get<PlaneMeshObject>()) originalColor = planeMesh->color();
}

void ColorButton::ChangeColor(Color color) {
  if (!targetObject) return;
  if (auto* sprite = targetObject->Get<Sprite>()) sprite->SetColor(color);
  if (auto* textMesh = targetObject->Get<Label>()) textMesh->SetColor(color);
  if (auto* planeRound = targetObject->Get<PlaneRoundSpotObject>()) planeRound->SetColor(color);
  if (auto* planeMesh = targetObject->Get<PlaneMeshObject>()) planeMesh->SetColor(color);
}
