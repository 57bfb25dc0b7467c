#include "ui/scroll/ui_scrollbar.h"

#include "core/navigation/scene.h"
#include "engine/input/box_collider.h"
#include "engine/objects/templates.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "platform/tools/tn_tool.h"
#include "ui/input/pointer_point.h"
#include "ui/input/touch_ui_item.h"
#include "ui/input/touch_ui_manager.h"

namespace {

constexpr float kShortestThumbShare = 0.1f;
constexpr float kWidthMillimeters = 0.5f;
// The drawn thumb leaves this share of its length free at each end.
constexpr float kThumbMargin = 0.025f;
constexpr float kOverflowTolerance = 0.0001f;

}  // namespace

const ClassTable& UIScrollbar::Class() const {
  static const ClassTable table =
      Describe<UIScrollbar>("UIScrollbar", Component::Class()).Property("Value", &UIScrollbar::Value);
  return table;
}

void UIScrollbar::Awake() {
  if (!thumbItem) return;
  thumbItem->OnDown.Add(*this, &UIScrollbar::BeginDrag);
  thumbItem->OnRelease.Add(*this, &UIScrollbar::EndDrag);
}

void UIScrollbar::SetScrollPercentWithoutEvent(float value) {
  rawValue = value;
  if (thumbTransform) thumbTransform->SetLocalY((thumbLength - scrollBarLength) * Value());
}

void UIScrollbar::FitThumb(float visibleShare) {
  if (!thumbSprite) return;
  thumbLength = scrollBarLength * std::clamp(visibleShare, kShortestThumbShare, 1.0f);
  thumbSprite->SetSize(Vec2(thumbSprite->Size().x, thumbLength));
  thumbSprite->GetTransform().SetLocalY(-thumbLength / 2);
  if (thumbItem && !thumbItem->IsPressed()) {
    thumbItem->Collider()->size.y = thumbLength;
    thumbItem->UpdateDefaultColliderSize();
  }
}

float UIScrollbar::PointerPosition() const {
  return -LocalPointOf(GetObject(), thumbItem->Touch().position).y;
}

// The item also goes down when the finger comes back to it, which must not start a second drag.
void UIScrollbar::BeginDrag() {
  if (thumbItem->Touch().phase != engine::TouchPhase::Began) return;
  grabOffset = PointerPosition() - (scrollBarLength - thumbLength) * Value();
  TouchUIManager::Instance().OnInputUpdate.Add(*this, &UIScrollbar::Drag);
}

void UIScrollbar::Drag() {
  const float travel = scrollBarLength - thumbLength;
  if (travel > 0) OnScroll.Raise(std::clamp((PointerPosition() - grabOffset) / travel, 0.0f, 1.0f));
}

void UIScrollbar::EndDrag() { TouchUIManager::Instance().OnInputUpdate.Remove(*this); }

const ClassTable& UIScrollbarExt::Class() const {
  static const ClassTable table = Describe<UIScrollbarExt>("UIScrollbarExt", UIScrollbar::Class());
  return table;
}

Camera* UIScrollbarExt::ViewCamera() const {
  Camera* camera = Scene::FindCameraForObject(GetObject());
  return camera ? camera : Camera::Main();
}

float UIScrollbarExt::SCROLLBAR_WIDTH() {
  if (!width) width = TNCommon::TNTool::ConvertMillimeterToWorldLength(ViewCamera(), kWidthMillimeters);
  return *width;
}

void UIScrollbarExt::SetBarData(float visibleLength, float contentLength) {
  const Camera* camera = ViewCamera();
  if (!camera) return Log::Error("UIScrollableArea.CalculateContentAndVisibleLength : Camera not found");

  scrollBarLength = visibleLength;
  thumbLength = contentLength == 0 ? 0 : visibleLength * visibleLength / contentLength;
  thumbImgLength = (1 - 2 * kThumbMargin) * std::max(kShortestThumbShare * scrollBarLength, thumbLength);
  GetTransform().SetPosition({camera->Extents().max.x - 2 * SCROLLBAR_WIDTH(), camera->Extents().min.y, 0});
  GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, 0, 0});
}

Ref<Transform> UIScrollbarExt::CreatePiece(std::string name) {
  Object* piece = engine::Templates::Instantiate("autoScrollMat", &pivot->GetObject());
  if (!piece) piece = &pivot->GetObject().AddChild({});
  piece->SetName(std::move(name));
  return piece->GetTransform();
}

void UIScrollbarExt::CreateThumb() {
  if (GetObject().ChildCount() > 0) return;
  Object& thumb = GetObject().AddChild("Thumb");
  thumbTransform = thumb.GetTransform();
  pivot = thumb.AddChild("Pivot").GetTransform();
  center = CreatePiece("center");
  top = CreatePiece("top");
  bot = CreatePiece("bot");
  UpdateScrollBarAppearance();
}

void UIScrollbarExt::InitScrollBar(float visibleLength, float contentLength) {
  SetBarData(visibleLength, contentLength);
  CreateThumb();
}

void UIScrollbarExt::UpdateScrollBar(float visibleLength, float contentLength) {
  SetBarData(visibleLength, contentLength);
  UpdateScrollBarAppearance();
}

void UIScrollbarExt::UpdateScrollBarAppearance() {
  if (!pivot) return;
  top->SetLocalScale(SCROLLBAR_WIDTH());
  bot->SetLocalScale(SCROLLBAR_WIDTH());
  pivotPosY = -thumbImgLength / 2 - kThumbMargin * thumbImgLength;
  ResizeThumb(0);
}

// The thumb keeps the edge that is pressed against the end, and shrinks from the other.
void UIScrollbarExt::ResizeThumb(float overflow) {
  if (!pivot) return;
  const float squash = thumbLength > 0 ? std::abs(overflow) * scrollBarLength / thumbLength : 0;
  const float length = std::max(thumbImgLength - squash, 0.0f);
  center->SetLocalScale({SCROLLBAR_WIDTH(), length, 1});
  pivot->SetLocalY(pivotPosY + (overflow < 0 ? 1 : -1) * (thumbImgLength - length) / 2);
  UpdateThumbsPosition();
}

void UIScrollbarExt::UpdateThumbsPosition() {
  if (!pivot) return;
  center->SetLocalPosition(Vec3(0));
  top->SetLocalPosition({0, center->LocalScale().y / 2, 0});
  bot->SetLocalPosition({0, -center->LocalScale().y / 2, 0});
}

void UIScrollbarExt::Update() {
  const float overflow = RawValue() - Value();
  ResizeThumb(std::abs(overflow) > kOverflowTolerance ? overflow : 0);
}

void UIScrollbarExt::AnimateShow() { FadeTo(0.5f, 0.2f); }
void UIScrollbarExt::AnimateHide() { FadeTo(0, 0.3f).SetDelay(0.35f); }

Tween UIScrollbarExt::FadeTo(float alpha, float seconds) {
  const auto paint = [this](float value) {
    matColor.a = value;
    for (Renderer* piece : GetObject().GetAllInChildren<Renderer>(Inactive::INCLUDE)) {
      piece->SetColor(matColor);
    }
  };
  return tween::Float(
             *this, [this] { return matColor.a; }, paint, alpha, seconds)
      .SetEase(Ease::Linear)
      .SetId(GetObject().Name());
}
