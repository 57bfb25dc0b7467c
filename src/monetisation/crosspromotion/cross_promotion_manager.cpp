/*
 * Shows promoted games either one at a time in a rolling frame or side by side in a strip that
 * scrolls. Awake creates the promotions and their frames hidden; Show picks the mode, lays the
 * frames out and fills them, and Hide empties them again. Update watches the strip's movement,
 * which decides whether a tap counts, and keeps the banner away from the lineup. Frames pass
 * finished taps to StartOnClickCo, which clicks after a short delay.
 */
#include "monetisation/crosspromotion/cross_promotion_manager.h"

#include "engine/objects/templates.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/crosspromotion/cross_promotion.h"
#include "monetisation/crosspromotion/cross_promotion_frame.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"

using engine::Screen, engine::Templates, Tarnwick::Context;

namespace {

constexpr std::string_view kNextIndexKey = "nextAnimatorIdx";
// In seconds: the time in which another press can still call the click off.
constexpr float kClickDelay = 0.3f;
// Shares of the frame that the icon takes.
constexpr float kRollingIconShare = 0.75f, kLineupIconScale = 0.65f;
// The strip: the aspect of a phone held upright, a frame's share of the width, and how many frames fit.
constexpr float kStandardCamAspect = 0.5633803f, kLineupFrameShare = 0.175f, kFramesInView = 4.25f;
constexpr float kScrollSensitivityShare = 0.005f;

PerRun<Ref<CrossPromotionManager>> instance;

bool IsRefusedByStore() {
  if (!Context::TNPlatform() || Context::TNPlatform()->storeType != PlatformContext::StoreType::AmazonStore) {
    return false;
  }
  Debugger::Log("CrossPromotion : AmazonStore not support");
  return true;
}

template <class T>
Ref<T> MakeHidden(std::string_view templateName, Object& parent) {
  Object& object = *Ref(Templates::Instantiate(templateName, &parent));
  object.SetActive(false);
  return object.Get<T>();
}

void PutInFrame(CrossPromotion& promotion, CrossPromotionFrame& frame, float depth, float scale) {
  promotion.GetObject().SetParent(&frame.GetObject(), Keep::LOCAL);
  promotion.GetTransform().SetLocalPosition({0, 0, depth});
  promotion.GetTransform().SetLocalRotation(engine::kNoRotation);
  promotion.GetTransform().SetLocalScale({scale, scale, 1});
}

// Without a promotion the frame is hidden.
void Fill(CrossPromotionFrame& frame, CrossPromotion* promotion, std::string_view zone = "") {
  frame.GetObject().SetActive(promotion != nullptr);
  frame.SetCurCP(promotion);
  if (!promotion) return;
  // Activation runs OnEnable, which clears IsImpressed, so this showing is counted anew.
  promotion->GetObject().SetActive(true);
  promotion->SetZone(zone);
}

}  // namespace

const ClassTable& CrossPromotionManager::Class() const {
  static const ClassTable table = Describe<CrossPromotionManager>("CrossPromotionManager", Component::Class())
                                      .Property("mode", &CrossPromotionManager::mode)
                                      .Property("state", &CrossPromotionManager::state)
                                      .Property("curZone", &CrossPromotionManager::curZone);
  return table;
}

CrossPromotionManager* CrossPromotionManager::Instance() {
  // Searches again whenever the kept reference is empty; the result is null if the world holds no
  // manager.
  if (!*instance) *instance = engine::World::FindFirst<CrossPromotionManager>();
  return instance->Get();
}

void CrossPromotionManager::Awake() {
  GetObject().KeepAcrossScenes();
  nextAnimatorIdx = Prefs::GetInt(kNextIndexKey);
  if (animatorPrefabs.empty()) return Log::Info("There's no animator");
  if (frame_rolling_object) {
    frame_rolling = frame_rolling_object->Get<CP_FrameRolling>();
    frame_rolling_object->SetActive(false);
  }
  // One frame and one promotion per prefab: the two lists stay equally long, so the lineup can use
  // one index for both.
  for (const std::string& prefab : animatorPrefabs) {
    frame_lineupList.push_back(MakeHidden<CrossPromotionFrame>(frame_lineup_prefab, *content));
    animatorList.push_back(MakeHidden<CrossPromotion>(prefab, GetObject()));
  }
  TurnOffCam();
}

void CrossPromotionManager::TurnOnCam() { cam_lineup->GetObject().SetActive(true); }

void CrossPromotionManager::TurnOffCam() { cam_lineup->GetObject().SetActive(false); }

void CrossPromotionManager::Show(std::string_view zone, CP_Mode newMode) {
  if (IsRefusedByStore()) return;
  if (!AreAdsRunning()) return Debugger::Log("AdsFree users don't see CP");
  // Runs before the mode is replaced, because Hide goes by the old mode to know which frames to
  // empty.
  if (state == CP_State::SHOW) Hide();
  mode = newMode;
  state = CP_State::SHOW;
  curZone = zone;
  TurnOnCam();
  if (animatorList.empty()) return;
  if (mode == CP_Mode::LINEUP) {
    ShowLineup();
  } else if (frame_rolling) {
    ShowRolling();
  }
}

void CrossPromotionManager::ShowRolling() {
  LayOutRolling();
  const int count = static_cast<int>(animatorList.size());
  // The saved index may come from a run with more promotions. With 5 of them, a saved 7 falls back
  // to 0; a saved 4 is used, and the next becomes (4 + 1) % 5 = 0.
  curAnimatorIdx = nextAnimatorIdx >= 0 && nextAnimatorIdx < count ? nextAnimatorIdx : 0;
  Fill(*frame_rolling, animatorList[curAnimatorIdx].Get(), curZone);
  nextAnimatorIdx = (curAnimatorIdx + 1) % count;
  Prefs::SetInt(kNextIndexKey, nextAnimatorIdx);
  Prefs::Flush();
}

void CrossPromotionManager::LayOutRolling() {
  // The bounce of an earlier tap must not become the frame's size.
  Tweens::Complete(frame_rolling->GetTransform());
  // Handing the frame its own scale looks idle, but it also derives the collider's size and the
  // pressed scale.
  frame_rolling->SetLocalScale(frame_rolling->GetTransform().LocalScale());
  const float width = frame_rolling_object->Get<Sprite>()->LocalBounds().Width();
  for (const auto& promotion : animatorList) {
    // All promotions go into the one frame, and Fill activates the chosen one. For a frame 2.6
    // wide the scale is 2.6 * 0.75 / 1.3 = 1.5, which draws the icon 1.95 wide, three quarters of
    // the frame.
    PutInFrame(*promotion, *frame_rolling, 1, width * kRollingIconShare / CrossPromotion::kIconSize);
  }
}

void CrossPromotionManager::ShowLineup() {
  LayOutLineup();
  content->GetTransform().SetLocalX(0);
  // Matches the position just set, so the jump back to the start is not taken for scrolling.
  content_lastX = 0;
  for (size_t i = 0; i < animatorList.size(); ++i) Fill(*frame_lineupList[i], animatorList[i].Get(), curZone);
}

// The strip measures in pixels from the middle of the view's left edge.
void CrossPromotionManager::LayOutLineup() {
  const Vec2 screen = Screen::Size();
  // With this scale on the canvas, one unit inside it is one screen pixel: a view 10 units high on
  // 1000 pixels gives 0.01.
  const float unitsPerPixel = cam_lineup->ViewSize().y / screen.y;
  canvas->GetTransform().SetLocalScale({unitsPerPixel, unitsPerPixel, unitsPerPixel});
  canvas->GetTransform().SetLocalX(cam_lineup->Extents().min.x);
  scrollSensitivity = static_cast<int>(screen.x * kScrollSensitivityShare);

  const auto count = static_cast<float>(animatorList.size());
  // On a screen narrower than the standard aspect the height decides, so icons do not shrink with
  // the width. A screen of 1200 by 1600 gives max(901, 1200) * 0.175 = 210.
  const float icon = std::max(screen.y * kStandardCamAspect, screen.x) * kLineupFrameShare;
  // Above four frames, the gap is chosen so that 4.25 frames and 5 gaps fill the screen, leaving
  // the fifth frame partly in view. At 1200 pixels with icons of 210, that is (1200 - 892.5) / 5 =
  // 61.5; six frames then need 1260 + 7 * 61.5 = 1690.5. Up to four frames share the screen's
  // width, and three get gaps of 142.5.
  const float width =
      count > 4 ? icon * count + (screen.x - kFramesInView * icon) / 5 * (count + 1) : screen.x;
  const float gap = (width - icon * count) / (count + 1);
  // Never below zero, as the strip's clamp requires; 1690.5 on 1200 pixels leaves 490.5 to scroll.
  content->GetOrAdd<CP_LineupStrip>().range = std::max(0.0f, width - screen.x);
  for (size_t i = 0; i < animatorList.size(); ++i) {
    const auto place = static_cast<float>(i + 1);
    CrossPromotionFrame& frame = *frame_lineupList[i];
    frame.SetLocalScale({icon, icon, 1});
    // The position is the frame's middle: with a gap of 61.5 and an icon of 210, the first stands
    // at 166.5 and its left edge at 61.5.
    frame.GetTransform().SetLocalX((gap + icon) * place - icon / 2);
    PutInFrame(*animatorList[i], frame, 25 * place, icon * kLineupIconScale);
  }
}

void CrossPromotionManager::Hide() {
  if (IsRefusedByStore()) return;
  state = CP_State::HIDE;
  curZone.clear();
  scrollMoving = false;
  for (const auto& promotion : animatorList) promotion->GetObject().SetActive(false);
  if (mode == CP_Mode::LINEUP) {
    HideLineup();
  } else if (frame_rolling) {
    Fill(*frame_rolling, nullptr);
  }
  TurnOffCam();
}

void CrossPromotionManager::HideLineup() {
  for (const auto& frame : frame_lineupList) Fill(*frame, nullptr);
  // The next lineup starts two promotions further on: A B C D E becomes C D E A B.
  if (!remote_isValid) RotateOrder(2);
  // Gives back the banner that Update keeps hidden during a lineup.
  if (AreAdsRunning()) Context::AdManager()->ShowBanner();
}

void CrossPromotionManager::Refresh() {
  if (state != CP_State::SHOW) return;
  // Show would otherwise move on to the next promotion; this keeps the present one.
  if (mode == CP_Mode::ROLLING) nextAnimatorIdx = curAnimatorIdx;
  // A copy, because Hide clears curZone.
  const std::string zone = curZone;
  Hide();
  Show(zone, mode);
}

void CrossPromotionManager::RotateOrder(int count) {
  if (animatorList.empty() || count <= 0) return;
  // The remainder keeps the iterator within the list: 7 steps among 5 promotions are 2. The check
  // above rules out a division by zero.
  std::ranges::rotate(animatorList, animatorList.begin() + count % std::ssize(animatorList));
}

void CrossPromotionManager::Update() {
  if (state != CP_State::SHOW || mode != CP_Mode::LINEUP) return;
  const int x = static_cast<int>(content->GetTransform().LocalPosition().x);
  // Compares whole pixels between two updates, in either direction. With a sensitivity of 5, a
  // move from -100 to -110 is scrolling and one to -103 is not.
  scrollMoving = std::abs(std::exchange(content_lastX, x) - x) > scrollSensitivity;
  if (!AreAdsRunning()) return;
  AdManager& ads = *Context::AdManager();
  // Checked on each update, since the banner may become visible after the lineup has opened.
  if (ads.BannerInst() && ads.BannerInst()->IsVisible()) ads.HideBanner();
}

void CrossPromotionManager::SetRollingLocalPosition(Vec3 position) {
  frame_rolling_object->GetTransform().SetLocalPosition(position);
}

void CrossPromotionManager::SetRollingPositionByPercent(float percentX, float percentY) {
  // Percentages run across the view with 50 in the middle: in a view 10 units wide, 75 gives 10 *
  // (0.75 - 0.5) = 2.5.
  SetRollingLocalPosition({cam_lineup->ViewSize() * (Vec2(percentX, percentY) / 100.0f - 0.5f), 0});
}

void CrossPromotionManager::StartOnClickCo(CrossPromotion& promotion) {
  // At most one click is pending; a later tap replaces the earlier, and one made while scrolling
  // is dropped.
  StopOnClickCo();
  if (!scrollMoving) co_onClick = StartRoutine(CoOnClick(promotion));
}

void CrossPromotionManager::StopOnClickCo() { co_onClick.Stop(); }

// Takes the Ref by value, because a reference parameter could dangle once the routine is
// suspended.
Routine CrossPromotionManager::CoOnClick(Ref<CrossPromotion> promotion) {
  co_await Seconds{kClickDelay};
  promotion->OnClick();
}
