#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "ui/animation/node_ext2.h"

namespace TNCommon {
namespace {

// What the fades and blinks act on: a sprite before a text, and either before any other renderer, whatever
// order the object's components came in. They pass over an object without one in silence.
Renderer* ColoredPart(const Object& go) {
  if (Sprite* sprite = go.Get<Sprite>()) return sprite;
  if (Label* text = go.Get<Label>()) return text;
  Renderer* renderer = go.Get<Renderer>();
  return renderer && renderer->HasColor() ? renderer : nullptr;
}

Action Activating(Object& go) {
  return [object = Ref(&go)] { NodeExt2::Activate(object.Get()); };
}

Action Deactivating(Object& go, bool autoDestruct, Action onComplete) {
  return [object = Ref(&go), autoDestruct, onComplete = std::move(onComplete)] {
    NodeExt2::Deactivate(object.Get(), autoDestruct, onComplete);
  };
}

Sequence FadeTogether(Object& go, const std::function<Tween(Object&)>& fade) {
  Tweens::Complete(go.Name());
  const Sequence sequence(go);
  sequence.SetId(go.Name());
  // Each object is faded once, its own included. A second fade of the same colour, to the same colour in the
  // same time, would draw exactly what the first draws, so once is the same on the screen.
  sequence.Insert(0, fade(go));
  for (Object* object : go.Subtree()) {
    if (object != &go) sequence.Insert(0, fade(*object));
  }
  return sequence;
}

Tween BlinkTo(Object& go, float alpha, float seconds, int loops) {
  Renderer* colored = ColoredPart(go);
  if (!colored) return {};
  colored->SetAlpha(0);
  return tween::Fade(*colored, alpha, seconds).SetLoops(loops, Loop::YOYO).OnStart(Activating(go));
}

void StopColorTweens(const Object& go) {
  if (const Renderer* colored = ColoredPart(go)) Tweens::Kill(*colored);
}

}  // namespace

// An object that draws nothing has nothing to colour; a renderer without a colour is a mistake in the screen.
Renderer* NodeExt2::FindColoredObject(const Object& go) {
  Renderer* colored = ColoredPart(go);
  if (!colored && go.Get<Renderer>()) Log::Error("FindColoredObject Fail : {}", go.Name());
  return colored;
}

void NodeExt2::Activate(Object* go) {
  if (!go) return;
  if (Renderer* renderer = go->Get<Renderer>()) renderer->SetEnabled(true);
  go->SetActive(true);
}

void NodeExt2::Deactivate(Object* go, bool autoDestruct, const Action& onComplete) {
  if (!go) return;
  if (autoDestruct) {
    go->SetActive(false);
  } else if (Renderer* renderer = go->Get<Renderer>()) {
    renderer->SetEnabled(false);
  } else {
    Log::Warning("Deactivate On Empty gameObejct");
  }
  if (onComplete) onComplete();
}

Tween NodeExt2::ChangeColor(Object& go, Renderer& component, Color targetColor, float duration,
                            Action onComplete) {
  return tween::Tint(component, targetColor, duration)
      .OnStart(Activating(go))
      .OnComplete(std::move(onComplete));
}

// A colour tween answers to its renderer, not to the object, so the object's own tweens end here and a fade
// that is running goes on under the new one, which is drawn over it from where the colour stands.
Tween NodeExt2::ChangeColor(Object& go, float duration, Color targetColor, Action onComplete) {
  Tweens::Complete(go);
  Renderer* colored = ColoredPart(go);
  if (!colored) return {};
  return ChangeColor(go, *colored, targetColor, duration, std::move(onComplete));
}

Tween NodeExt2::FadeIn(Object& go, float duration, float targetAlpha, Action onComplete) {
  Renderer* colored = ColoredPart(go);
  if (!colored) return {};
  colored->SetAlpha(0);
  return ChangeColor(go, *colored, colored->GetColor().WithAlpha(targetAlpha), duration,
                     std::move(onComplete));
}

// As ChangeColor: a fade-in that is running is not cut short.
Tween NodeExt2::FadeOut(Object& go, float duration, bool deActivate, Action onComplete) {
  Tweens::Complete(go);
  Renderer* colored = ColoredPart(go);
  if (!colored) return {};
  return ChangeColor(go, *colored, colored->GetColor().WithAlpha(0), duration,
                     Deactivating(go, deActivate, std::move(onComplete)));
}

Sequence NodeExt2::FadeInRecursively(Object& go, float duration, float targetAlpha, Action onComplete) {
  const Sequence sequence =
      FadeTogether(go, [&](Object& object) { return FadeIn(object, duration, targetAlpha); });
  sequence.OnComplete(std::move(onComplete));
  return sequence;
}

Sequence NodeExt2::FadeOutRecursively(Object& go, float duration, bool deActivate, Action onComplete) {
  const Sequence sequence =
      FadeTogether(go, [&](Object& object) { return FadeOut(object, duration, deActivate); });
  sequence.OnComplete(Deactivating(go, deActivate, std::move(onComplete)));
  return sequence;
}

Tween NodeExt2::Blink(Object& go, float freq) {
  StopColorTweens(go);
  return freq > 0 ? BlinkTo(go, 1, 1 / (2 * freq), Tween::kEndless) : Tween();
}

Tween NodeExt2::Blink2(Object& go, int count, float period, float alphaMax) {
  StopColorTweens(go);
  return BlinkTo(go, alphaMax, period / 2, 2 * count);
}

bool NodeExt2::StopBlink(Object& go) {
  Renderer* colored = FindColoredObject(go);
  if (!colored) return false;
  Tweens::Kill(*colored);
  colored->SetColor(kWhite);
  return true;
}

}  // namespace TNCommon
