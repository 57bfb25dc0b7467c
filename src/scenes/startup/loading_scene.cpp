/*
 * Builds the loading screen: a camera, the reef as a backdrop, the logo, a tip and a progress bar.
 * The handler gets the tip, the bar and the loading text; both texts are empty when the build
 * ends.
 */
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
  // The two reefs are pinned to the lower corners and follow the edges of the view, while the
  // other pictures are placed on the screen node directly.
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
  handler.textTip = screen.SpeechBubble("textTip", {}, {2.4f, -1.6f}, {17, 3.6f}, -7);
  screen.Image("wobba", "wobba_map", {-9.9f, -2.7f});
  handler.progress = screen.Progress("progress", {0, -6.9f}, 13, Hue::GOLD, false);
  handler.textLoading = screen.Text("textLoading", {}, {0, -8.3f}, kTitle);
}
