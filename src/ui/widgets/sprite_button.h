#pragma once

#include "engine/input/pointer.h"
#include "engine/prelude.h"

class AudioObserver;

// The simple button: one sprite with a collider, which swaps its picture and shrinks while it is held. It
// works apart from the touch items and their one-at-a-time rule.
class SpriteButton final : public Component, public engine::PointerHandler {
 public:
  const ClassTable& Class() const override;

  // The button on the nearest collider at a point, if that one has any; and all buttons there, nearest first.
  static SpriteButton* HitTest(const Camera& camera, Vec2 screenPoint);
  static SpriteButton* HitTest(Vec2 worldPoint);
  static std::vector<SpriteButton*> HitTestAll(const Camera& camera, Vec2 screenPoint);
  static std::vector<SpriteButton*> HitTestAll(Vec2 worldPoint);

  // Shows that sprite now, and in every state.
  void SetSpriteName(const std::string& spriteName);

  // Names of sprites; an empty one leaves the picture as it is.
  std::string ButtonDownSprite, ButtonUpSprite, ButtonPressedSprite;
  // Names of clips.
  std::string buttonDownSound, buttonUpSound, buttonPressedSound;
  // Gets the message, with the button, after a click.
  Ref<Object> targetObject;
  std::string messageName;
  float targetScale = 0.95f;
  float scaleTime = 0.03f;
  // From a click to its report.
  float pressedWaitTime = 0.3f;

  // ButtonAutoFireEvent comes in every frame while the button is held.
  Event<SpriteButton&> ButtonDownEvent, ButtonUpEvent, ButtonPressedEvent, ButtonAutoFireEvent;

 private:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;
  void ShowState(const std::string& spriteName, const std::string& clip);

  Ref<Sprite> sprite;
  Vec3 restScale{1};
  bool isHeld = false;
};

struct ButtonExtensionsForAudioObserver {
  // Gives the button an observed audio source, and the clip unless it has one already.
  static AudioObserver& RegisterAudioObserver(SpriteButton& button, std::string_view buttonPressedSound);
};

// Tints what is coloured on an object while a sprite button is held.
class ColorButton final : public Component {
 public:
  static constexpr std::array<Color, 6> colors{
      {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, Color::Bytes(255, 235, 4)}};

  const ClassTable& Class() const override;

  void SetOriginalColor();
  void ChangeColor(Color color);
  void OnMsgButtonDown(SpriteButton&);
  void OnMsgButtonUp(SpriteButton&) { ChangeColor(upColorOriginal ? originalColor : upColor); }

  Ref<SpriteButton> button;
  Ref<Object> targetObject;
  // On release, go back to the colour of the start instead of `upColor`.
  bool upColorOriginal = false;
  Color downColor = kWhite;
  Color upColor = kWhite;
  // Every press picks one of `colors`.
  bool randomColor = false;

 private:
  void Awake() override;
  void Start() override { SetOriginalColor(); }
  void PickDownColor();

  Color originalColor = kWhite;
};
