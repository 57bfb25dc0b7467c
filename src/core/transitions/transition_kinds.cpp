/*
 * Supplies effects for the change of scenes and the table that finds them by name. The animations
 * run on their own once started, so the routines wait for the same duration; a shorter wait would
 * switch the old scene off under a half-closed cover. For the spotlight kinds, Name is both the
 * key in the table and the mode that selects the shape.
 */
#include "core/transitions/gui_scene_fader.h"
#include "core/transitions/gui_scene_spotlight.h"
#include "core/transitions/interstitial_transition.h"

namespace {

// To black and back.
class FadeTransition final : public Transition {
 public:
  std::string Name() const override { return "Fade"; }

  Routine CoTransitionIn(float duration) override {
    GUISceneFader::FadeIn(duration);
    co_await Seconds{duration};
  }

  Routine CoTransitionOut(float duration) override {
    // The veil stays opaque after this until FadeIn, which hides the change between the halves.
    GUISceneFader::FadeOut(duration, 1);
    co_await Seconds{duration};
  }
};

// Only lets the time pass.
class DelayTransition final : public Transition {
 public:
  std::string Name() const override { return "Delay"; }
  Routine CoTransitionIn(float duration) override { return CoTransitionOut(duration); }

  Routine CoTransitionOut(float duration) override {
    if (duration > 0) co_await Seconds{duration};
  }
};

// A hole closes over the old scene and opens on the new one. The kind's name chooses the hole's shape.
class SpotlightTransition : public Transition {
 public:
  std::string Name() const override { return GUISceneSpotlight::kCircleMode; }

  Routine CoTransitionIn(float duration) override {
    // The hole rests closed over the new scene first, so a duration of 0.5 takes 0.7 seconds in
    // all.
    co_await Seconds{kClosedTime};
    GUISceneSpotlight::Hide(duration, Name());
    co_await Seconds{duration};
  }

  Routine CoTransitionOut(float duration) override {
    GUISceneSpotlight::Show(duration, Name());
    co_await Seconds{duration};
  }

 private:
  static constexpr float kClosedTime = 0.2f;
};

class StarSpotlightTransition final : public SpotlightTransition {
  std::string Name() const override { return GUISceneSpotlight::kStarMode; }
};

class HexagonSpotlightTransition final : public SpotlightTransition {
  std::string Name() const override { return GUISceneSpotlight::kHexagonMode; }
};

class CustomTransition final : public SpotlightTransition {
  std::string Name() const override { return GUISceneSpotlight::kCustomMode; }
};

template <class... Kinds>
TransitionTable TableOf() {
  TransitionTable table;
  const auto add = [&table](std::unique_ptr<Transition> kind) {
    // The move is only a cast here: Name has been read before emplace takes the pointer. Of two
    // kinds with one name, the first would stay.
    table.emplace(kind->Name(), std::move(kind));
  };
  (add(std::make_unique<Kinds>()), ...);
  return table;
}

}  // namespace

TransitionTable MakeTransitions() {
  return TableOf<FadeTransition, DelayTransition, SpotlightTransition, StarSpotlightTransition,
                 HexagonSpotlightTransition, CustomTransition, InterstitialTransition>();
}
