/*
 * Hangs a message block on a camera and sizes its parts from the view. Show stops the fade and
 * spin left from an earlier use before starting new ones; Hide leaves circle and text as they are
 * until the plane has faded.
 */
#include "ui/widgets/message_block.h"

#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "platform/diagnostics/debugger.h"
#include "ui/animation/node_ext2.h"

using TNCommon::NodeExt2;

namespace {

constexpr float kFadeSeconds = 0.3f;
// Both as shares of the view's width.
constexpr float kTextScale = 0.022500057f;
constexpr float kTextDrop = 0.15f;

}  // namespace

const ClassTable& MessageBlock::Class() const {
  static const ClassTable table =
      Describe<MessageBlock>("MessageBlock", Component::Class()).Property("Text", &MessageBlock::Text);
  return table;
}

std::string MessageBlock::Text() const { return message->Get<Label>()->Text(); }
void MessageBlock::SetText(std::string value) { message->Get<Label>()->SetText(std::move(value)); }
void MessageBlock::SetPlaneColor(Color color) { plane->Get<Renderer>()->SetColor(color); }

void MessageBlock::Show(Camera& cam) {
  // A fade-out that is still running would hide the block again.
  Tweens::Kill(*plane->Get<Renderer>());
  // As the camera's child the block moves with it, and the local position set below counts from
  // the camera.
  GetObject().SetParent(&cam.GetObject());
  GetObject().SetActive(true);
  NodeExt2::FadeIn(*plane, kFadeSeconds, fadeTarget);
  Tweens::Kill(circle->GetTransform());
  circle->GetTransform().SetLocalEulerAngles(Vec3(0));
  NodeExt2::Round(*circle, 28, 60, false);
  GetTransform().SetLocalPosition({0, 0, 1});
  UpdateScale(&cam);
}

void MessageBlock::Hide() {
  NodeExt2::FadeOut(*plane, kFadeSeconds, false, [block = Ref(&GetObject())] {
    if (block) block->SetActive(false);
  });
}

void MessageBlock::UpdateScale(const Camera* cam) {
  if (!Debugger::Assert(cam != nullptr)) return;
  const Vec3 view = GetCameraScale(*cam);
  // Circle and text follow the width alone. In a view 10 wide and 20 high the circle is scaled to
  // 10, the text to about 0.225 and set 1.5 below the centre, and the plane to 10 by 20.
  circle->GetTransform().SetLocalScale(view.x);
  message->GetTransform().SetLocalScale(view.x * kTextScale);
  message->GetTransform().SetLocalPosition({0, -view.x * kTextDrop, 1});
  plane->GetTransform().SetLocalScale(view);
}

Vec3 MessageBlock::GetCameraScale(const Camera& cam) { return {cam.ViewSize(), 1}; }
