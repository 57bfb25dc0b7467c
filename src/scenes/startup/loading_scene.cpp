#include "core/startup/loading_handler.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "scenes/kit/kit.h"
#include "scenes/startup/startup_scenes.h"
#include "ui/widgets/progress_bar.h"

using namespace kit;

namespace {

void AddReef(const Node& screen) {
  screen.Image("sea", "bg_main");
  screen.Pinned(Edge::BOTTOM_LEFT).Image("reefLeft", "reef_left", {-12.2f, -5.9f});
  screen.Pinned(Edge::BOTTOM_RIGHT).Image("reefRight", "reef_right", {12.2f, -5.9f});
  screen.Image("turtle", "deco_turtle", {13.2f, 5.2f}).Mirrored();
  screen.Image("jelly", "deco_jelly", {-13.4f, 5.6f});
}

}  // namespace

void BuildLoadingScene(Object& roots) {
  roots.AddChild("Main Camera").Add<Camera>();
  Object& root = roots.AddChild("Loading");
  auto& handler = root.Add<LoadingHandler>();
  const Node screen(root, handler);

  AddReef(screen);
  screen.Image("logo", "logo", {0, 4.7f});
  const Node tip = screen.Group("tip", {2.6f, -2.2f});
  tip.Plate("bubble", "speech_bubble", {}, {17, 3.8f});
  handler.textTip = tip.Paragraph("textTip", {}, {0, 0.1f}, {15.4f, 2.7f}, kBody.Sized(0.9f));
  screen.Image("wobba", "wobba_map", {-8.9f, -2.2f});
  handler.progress = screen.Progress("progress", {0, -6.6f}, 14, Hue::GOLD, false);
  handler.textLoading = screen.Text("textLoading", {}, {0, -8.1f}, kTitle);
}
