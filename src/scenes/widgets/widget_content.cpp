/*
 * Registers under fixed names the builders from which the widgets' objects are made. Each builder
 * is handed a bare root, puts a component or a sprite on it and, for the two message widgets,
 * fills the component's references with the children it has just created. Nothing is built here
 * until a template is asked for; RegisterWidgetContent only stores the functions.
 */
#include "engine/objects/templates.h"
#include "engine/render/camera.h"
#include "scenes/content.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/indicator_with_message.h"
#include "ui/widgets/message_block.h"

namespace {

using namespace kit;
using engine::Templates;

constexpr float kIndicatorCameraDepth = 700;

void BuildIndicator(Object& root) {
  auto& indicator = root.Add<IndicatorWithMessage>();
  const Node screen = ModalFrame(root, indicator, kIndicatorCameraDepth);
  const Node blocker = screen.Group("blocker");
  blocker.Add<BoxCollider>(kBeyondAnyView);
  indicator.boxCollider = blocker;
  screen.Icon("spinner", "spinner", {0, 1}, 2.8f).Spinning(1.1f);
  indicator.message = screen.Text("message", {}, {0, -1.7f}, kTitle, 28);
}

// The block scales its circle by the view's width, hence the small size.
void BuildMessageBlock(Object& root) {
  auto& block = root.Add<MessageBlock>();
  const Node screen = Node(root).Hidden();
  // The block brings its own camera, at the same depth as the indicator's frame.
  screen.Group("cam").Add<Camera>().depth = kIndicatorCameraDepth;
  block.plane = screen.Plate("plane", "white", {}, Vec2(1)).Tinted(kBlack).AtDepth(2);
  block.circle = screen.Icon("circle", "spinner", {}, 0.08f);
  block.message = screen.Text("message", {}, {}, kTitle.Sized(1.25f));
}

// One piece of the automatic scrollbar, which scales it and fades it in.
void BuildScrollbarPiece(Object& root) { root.Add<Sprite>("white", Vec2(1)).SetColor(kBlack.WithAlpha(0)); }

}  // namespace

void RegisterWidgetContent() {
  Templates::Register("IndicatorWithMessage", BuildIndicator);
  Templates::Register("widgets/MessageBlock", BuildMessageBlock);
  Templates::Register("autoScrollMat", BuildScrollbarPiece);
  for (const std::string dot : {"page_dot_on", "page_dot_off"}) {
    // The name is captured by copy, because the builder runs after the loop variable is gone.
    // "page_dot_on" becomes the template "widgets/page_dot_on", which draws the sprite
    // "page_dot_on".
    Templates::Register("widgets/" + dot, [dot](Object& root) { root.Add<Sprite>(dot); });
  }
}
