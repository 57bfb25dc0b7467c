// Walks to every stop of the tour in each language, and inspects it in each shape of window. A missing sprite
// or sound file is an error in the log, which fails any test.

#include "support/tour/tour.h"

#include "board/cards/card_handler.h"
#include "core/localization/localization_manager.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"
#include "scenes/kit/node.h"
#include "services/face.h"
#include "ui/input/touch_ui_item.h"
#include "ui/scroll/ui_scrollable_area.h"

namespace {

// A label may give up this much of its size, but no more, to fit its box.
constexpr float kLeastFitScale = 0.7f;
constexpr float kTolerance = 0.05f;

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min + kTolerance) && outer.Contains(inner.max - kTolerance);
}

// A list or a ticker shows only part of what it holds.
bool IsScrolledAway(Object& object, const Rect& bounds) {
  for (Object* above = &object; above; above = above->Parent()) {
    const auto* clip = above->Get<engine::ClipRect>();
    if (clip && !Holds(clip->WorldArea(), bounds)) return true;
  }
  return false;
}

bool IsInView(const Object& object, const Rect& bounds) {
  const Camera* camera = Camera::Showing(object);
  return camera && Holds(camera->Extents(), bounds);
}

// The hidden ones too: they are the screen's other states.
void ExpectReadableLabels(Object& screen) {
  for (const Label* label : screen.GetAllInChildren<Label>(Inactive::INCLUDE)) {
    const std::string what = fmt::format("{}: '{}'", label->GetObject().Path(), label->Text());
    EXPECT_FALSE(text::Contains(label->Text(), LocalizationManager::kMissingText)) << what;
    EXPECT_FALSE(text::Contains(label->Text(), "{")) << what;
    EXPECT_FALSE(label->HasMissingGlyphs()) << what;
    EXPECT_FALSE(label->Overflows()) << what;
    EXPECT_GE(label->FitScale(), kLeastFitScale) << what;
  }
}

void ExpectLabelsInView(Object& screen) {
  for (const Label* label : screen.GetAllInChildren<Label>()) {
    Object& object = label->GetObject();
    if (label->Text().empty() || IsScrolledAway(object, label->Bounds())) continue;
    EXPECT_TRUE(IsInView(object, label->Bounds())) << object.Path();
  }
}

bool IsWithin(const Object& object, const Object& group) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above == &group) return true;
  }
  return false;
}

// The panel that a button stands on lies beside it or beside one of its groups, and overlaps it.
const Sprite* PanelUnder(const Object& button, const Rect& bounds) {
  for (const Object* above = button.Parent(); above; above = above->Parent()) {
    for (const Object* beside : above->Children()) {
      const auto* panel = beside->Get<Sprite>();
      if (!panel || panel->SpriteName() != "panel" || !beside->IsActiveInHierarchy()) continue;
      if (!IsWithin(button, *beside) && panel->Bounds().Overlaps(bounds)) return panel;
    }
  }
  return nullptr;
}

// A dialog's cross sits over its corner on purpose.
void ExpectOnItsPanel(const Object& button, const Rect& bounds) {
  const Sprite* panel = PanelUnder(button, bounds);
  if (!panel || button.Name() == "close") return;
  EXPECT_TRUE(Holds(panel->Bounds(), bounds)) << button.Path() << " leaves its panel";
}

void ExpectButtonsWithinReach(Game& game, Object& screen) {
  for (const BoxCollider* collider : screen.GetAllInChildren<BoxCollider>()) {
    Object& object = collider->GetObject();
    // A list takes drags, but its rows may leave no room for a tap on it.
    if (object.Get<UIScrollableArea>()) continue;
    const bool isButton = object.Get<TouchUIItem>() || object.Get<FaceButton>();
    const bool coversTheView = collider->size.x >= kit::kBeyondAnyView.x;
    if (!isButton || coversTheView || !collider->IsEnabled()) continue;
    if (IsScrolledAway(object, collider->Bounds())) continue;
    EXPECT_TRUE(IsInView(object, collider->Bounds())) << object.Path();
    EXPECT_TRUE(game.TapPoint(object)) << object.Path();
    ExpectOnItsPanel(object, collider->Bounds());
  }
}

Rect BoundsOf(Object& object) {
  if (const auto* collider = object.Get<BoxCollider>()) return collider->Bounds();
  const auto* renderer = object.GetInChildren<Renderer>();
  return renderer ? renderer->Bounds() : Rect::Around(Vec2(object.GetTransform().Position()), {});
}

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

// What a lesson marks, and the cards that can be taken, of which it speaks.
std::vector<Object*> LessonTargets(Object& screen) {
  const auto* lesson = screen.GetInChildren<TutorialHandler>();
  if (!lesson || !lesson->root->IsActiveInHierarchy()) return {};
  const std::vector<Object*> marked = lesson->Marked();
  std::vector<Object*> targets = marked;
  const CardHandler& board = CardHandler::Instance();
  for (const Ref<Card>& card : board.VisibleCardList()) {
    if (card && board.IsUncovered(*card)) targets.push_back(&card->GetObject());
  }
  return targets;
}

// The bubbles and the mascot that a lesson brings leave what it is about in view. Their pictures have
// round corners and a margin, so a tenth of a target may lie under one.
void ExpectLessonTargetsInSight(Object& screen) {
  constexpr float kHiddenShare = 0.1f;
  for (Object* target : LessonTargets(screen)) {
    const Rect bounds = BoundsOf(*target);
    for (const Sprite* callOut : screen.GetAllInChildren<Sprite>()) {
      const std::string_view name = callOut->SpriteName();
      if (name != "speech_bubble" && !name.starts_with("wobba")) continue;
      const Rect cover = callOut->Bounds().Intersection(bounds);
      EXPECT_LE(Area(cover), kHiddenShare * Area(bounds))
          << target->Path() << " lies under " << callOut->GetObject().Path();
    }
  }
}

class Tour : public testing::TestWithParam<int> {};

TEST_P(Tour, IsCompleteReadableAndWithinReach) {
  const tour::Stop stop = tour::AllStops().at(GetParam());
  std::vector<Vec2> sizes;
  for (const tour::Shape& shape : tour::kShapes) sizes.emplace_back(shape.width, shape.height);
  for (const char* language : tour::kLanguages) {
    tour::Visit(stop, language, sizes, [&](Game& game, size_t shape) {
      SCOPED_TRACE(fmt::format("{} at {}", language, tour::kShapes[shape].name));
      Object& front = game.Get(stop.front);
      ExpectReadableLabels(front);
      ExpectLabelsInView(front);
      ExpectButtonsWithinReach(game, front);
      ExpectLessonTargetsInSight(front);
      // Drawing is what looks the sprites up.
      std::ignore = engine::DrawList::OfScreen();
      EXPECT_FALSE(game.HasLogged("Can't found audio clip"));
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Stop, Tour, testing::Range(0, static_cast<int>(tour::AllStops().size())),
                         [](const testing::TestParamInfo<int>& stop) {
                           return text::Replace(tour::AllStops().at(stop.param).name, "-", "_");
                         });

}  // namespace
